find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer libutf8proc)

add_layer(platform_sdl platform/sdl)
target_link_libraries(platform_sdl PUBLIC platform PkgConfig::sdl)
# These loop over every pixel, and only -O3 vectorises them.
set_source_files_properties(src/platform/sdl/resample.cpp src/platform/sdl/text_raster.cpp
                            PROPERTIES COMPILE_OPTIONS -O3)

add_executable(kaldermoor src/desktop_main.cpp)
target_link_libraries(kaldermoor PRIVATE game platform_sdl)

# The programs need the assets only to run, so baking goes on beside compiling.
add_custom_target(playable ALL)
add_dependencies(playable kaldermoor kaldermoor-driver assets)

# One folder that runs from anywhere.
install(TARGETS kaldermoor DESTINATION .)
# The MP3 copies of the sounds, for browsers that cannot decode Ogg, and the music in pieces are the site's.
install(DIRECTORY ${assetSource}/ DESTINATION ast PATTERN mp3 EXCLUDE PATTERN *.pieces EXCLUDE)
install_licences(libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libutf8proc-dev)
