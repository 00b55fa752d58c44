# The browser's build. The target `site` fills a folder that any static host can serve.
set(KALDERMOOR_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "The folder of the finished site")

# The library's folder alone: the headers beside it are for this machine, not for WebAssembly.
find_path(JSON_HEADERS nlohmann/json.hpp REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS /usr/include /usr/local/include)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json)
file(CREATE_LINK ${JSON_HEADERS}/nlohmann ${CMAKE_BINARY_DIR}/json/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${CMAKE_BINARY_DIR}/json)

add_layer(platform_web platform/web)
target_link_libraries(platform_web PUBLIC platform)

add_executable(kaldermoor src/web_main.cpp)
# Whole, because only the page refers to the bindings.
target_link_libraries(kaldermoor PRIVATE game -Wl,--whole-archive platform_web -Wl,--no-whole-archive)
target_link_options(kaldermoor PRIVATE --bind --no-entry -sMODULARIZE -sEXPORT_ES6 -sENVIRONMENT=web -sFILESYSTEM=0
                    -sALLOW_MEMORY_GROWTH)
# Debian keeps the linker's JavaScript parser here, where only Debian's own node looks.
set_target_properties(kaldermoor PROPERTIES CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")

set(CMAKE_INSTALL_MESSAGE NEVER)
install_licences(emscripten)

add_custom_target(site ALL
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${CMAKE_BINARY_DIR}
    COMMAND ${python} ${CMAKE_SOURCE_DIR}/tools/build_site.py ${CMAKE_BINARY_DIR} ${KALDERMOOR_SITE}
    COMMENT "Putting the site together"
    VERBATIM)
add_dependencies(site kaldermoor assets)
