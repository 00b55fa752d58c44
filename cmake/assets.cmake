# The target `assets` fills the folder ast/ beside the programs with pictures, fonts and sounds.
set(assetFolder ${CMAKE_BINARY_DIR}/ast)
# What an install copies: the folder itself, or the one it links to.
set(assetSource ${assetFolder})

# Debian's modules belong to its own Python, which need not be the first on the PATH.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
set(python ${PYTHON} -B)

if(KALDERMOOR_BAKED_ASSETS)
    file(REAL_PATH ${KALDERMOOR_BAKED_ASSETS} assetSource)
    file(CREATE_LINK ${KALDERMOOR_BAKED_ASSETS} ${assetFolder} SYMBOLIC)
    add_custom_target(assets)
    return()
endif()

set(bakeCache ${CMAKE_BINARY_DIR}/bake-cache)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS art/*.py tools/atlas/*.py)
# The research screen is drawn from the game's own tables.
set(technologyTables src/research/tech_places.cpp src/research/technologies_africa.cpp
                     src/research/technologies_east.cpp)
add_custom_command(
    OUTPUT pictures.stamp
    COMMAND ${python} ${CMAKE_SOURCE_DIR}/tools/bake_pictures.py ${assetFolder} --cache ${bakeCache}
    COMMAND ${CMAKE_COMMAND} -E touch pictures.stamp
    DEPENDS ${drawings} ${technologyTables} tools/bake_pictures.py
    COMMENT "Baking the pictures"
    USES_TERMINAL VERBATIM)

function(find_font variable file)
    find_file(${variable} ${file} REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS /usr/share/fonts
              PATH_SUFFIXES truetype/paratype opentype/roboto/slab opentype/noto)
endfunction()
find_font(GAME_FONT PTS75F.ttf)
find_font(TITLE_FONT RobotoSlab-Bold.otf)
find_font(CHINESE_FONT NotoSansCJK-Bold.ttc)

set(fonts ${assetFolder}/fonts/game.ttf ${assetFolder}/fonts/title.otf ${assetFolder}/fonts/chinese.otf)
file(GLOB_RECURSE texts CONFIGURE_DEPENDS src/text/*.inc)
add_custom_command(
    OUTPUT ${fonts}
    COMMAND ${python} ${CMAKE_SOURCE_DIR}/tools/bake_chinese_font.py ${CHINESE_FONT} ${assetFolder}/fonts/chinese.otf
            ${texts}
    COMMAND ${CMAKE_COMMAND} -E copy ${GAME_FONT} ${assetFolder}/fonts/game.ttf
    COMMAND ${CMAKE_COMMAND} -E copy ${TITLE_FONT} ${assetFolder}/fonts/title.otf
    DEPENDS ${texts} tools/bake_chinese_font.py
    COMMENT "Baking the fonts"
    VERBATIM)

find_file(SOUND_BANK FluidR3Mono_GM.sf3 REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS /usr/share/sounds/sf3)
file(GLOB_RECURSE scores CONFIGURE_DEPENDS audio/*.abc)
add_custom_command(
    OUTPUT sounds.stamp
    COMMAND ${python} ${CMAKE_SOURCE_DIR}/tools/bake_sounds.py ${assetFolder}/sounds --mp3-dir ${assetFolder}/mp3
            --sound-bank ${SOUND_BANK} --cache ${bakeCache}
    COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
    DEPENDS ${scores} tools/bake_sounds.py
    COMMENT "Baking the sounds"
    VERBATIM)

add_custom_target(assets DEPENDS pictures.stamp sounds.stamp ${fonts})
