# shellcheck shell=bash
# Sourced by ./play and ./check, from the project's root: the Debian packages they need, and how to get them.

game_packages=(
    g++ cmake ninja-build pkgconf ccache
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libutf8proc-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev
    python3 python3-pil librsvg2-bin webp
    abcmidi fluidsynth fluidr3mono-gm-soundfont sox vorbis-tools lame
    fonts-paratype fonts-roboto-slab fonts-noto-cjk libharfbuzz-bin
)
# The X server for the window tests, with the fonts that its message windows are drawn in.
check_packages=(clang-format clang-tidy flake8 xvfb xfonts-base x11-utils xdotool strace)
phone_packages=(emscripten python3-fonttools)
# Firefox and WebKitGTK (its MiniBrowser, driven over WebDriver under Xvfb) play the site too.
phone_check_packages=(chromium nodejs firefox-esr webkit2gtk-driver)
# A Node.js from elsewhere brings its own npm, and conflicts with Debian's.
command -v npm >/dev/null || phone_check_packages+=(npm)

# Installs those of the named packages that are missing. Without apt it can only list them.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. The build needs what Debian calls: $*" >&2
        return
    fi
    local missing
    mapfile -t missing < <(comm -23 <(printf '%s\n' "$@" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; return 1; }
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [OPTION]...: once it is configured, the folder keeps itself up to date.
configure() {
    local folder=$1
    shift
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "$@"
}

# build_site [OPTION]...: fills build/site, with the assets of the configured folder build.
build_site() {
    cmake --build build --target assets
    emcmake cmake -S . -B build/web -G Ninja --log-level=WARNING -DKALDERMOOR_BAKED_ASSETS="$PWD/build/ast" \
        -DKALDERMOOR_SITE="$PWD/build/site" "$@"
    cmake --build build/web
}
