set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "The kind of build" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Fused multiplications would round differently on each device, and games must replay alike.
add_compile_options(-ffp-contract=off -Wall -Wextra)
if(KALDERMOOR_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
# GCC 12 sees overlapping copies in plain string concatenation.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(EMSCRIPTEN)
    # Without this nothing can be caught, and a damaged save would end the game.
    add_compile_options(-fexceptions)
    add_link_options(-fexceptions)
    # Every byte is downloaded before the first screen.
    set(CMAKE_CXX_FLAGS_RELEASE "-Oz")
endif()

if(KALDERMOOR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # The instrumented code misleads GCC's analysis of initialisation; the plain build keeps that warning.
    add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
                        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(${sanitizers})
endif()
if(KALDERMOOR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(KALDERMOOR_TIDY)
    set(CMAKE_CXX_CLANG_TIDY clang-tidy --quiet --extra-arg=-Wno-unknown-warning-option
        --extra-arg=-fno-caret-diagnostics)
endif()
