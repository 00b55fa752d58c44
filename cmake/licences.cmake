# Installs the licences of what every build ships, and of the named Debian packages, into licences/.
function(install_licences)
    install(FILES docs/third-party.md DESTINATION licences)
    foreach(package fonts-paratype fonts-roboto-slab fonts-noto-cjk fluidr3mono-gm-soundfont nlohmann-json3-dev ${ARGN})
        file(REAL_PATH /usr/share/doc/${package}/copyright licence)
        install(FILES ${licence} DESTINATION licences RENAME ${package}.txt)
    endforeach()
    # The title font names this licence without giving its text.
    install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION licences RENAME Apache-2.0.txt)
endfunction()
