enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# The windowless platform and what plays on it.
file(GLOB supportSources CONFIGURE_DEPENDS tests/support/*.cpp)
list(FILTER supportSources EXCLUDE REGEX "_test\\.cpp$")
add_library(support STATIC ${supportSources})
target_include_directories(support PUBLIC tests)
target_link_libraries(support PUBLIC game platform_sdl)

add_executable(kaldermoor-driver tools/driver/main.cpp tools/driver/commands.cpp)
target_link_libraries(kaldermoor-driver PRIVATE support)

add_executable(kaldermoor-turns tools/benchmark/turns.cpp)
target_link_libraries(kaldermoor-turns PRIVATE support)
add_executable(kaldermoor-floor tools/benchmark/floor.cpp)
pkg_check_modules(bareSdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
target_link_libraries(kaldermoor-floor PRIVATE PkgConfig::bareSdl)
add_custom_target(benchmark COMMAND ${python} ${CMAKE_SOURCE_DIR}/tools/benchmark/measure.py ${CMAKE_BINARY_DIR}
                  USES_TERMINAL)
add_dependencies(benchmark playable kaldermoor-turns kaldermoor-floor)
# The phone site beside its own floor in Chromium, then its memory in Chromium, Firefox and WebKit beside the desktop
# game's. It measures build/site, which build_site makes, with the browser tests' packages (npm --prefix tests/web ci).
find_program(node NAMES node nodejs)
add_custom_target(benchmark-site COMMAND ${node} ${CMAKE_SOURCE_DIR}/tools/benchmark/site.mjs ${CMAKE_BINARY_DIR}
                  USES_TERMINAL)
add_dependencies(benchmark-site kaldermoor-turns kaldermoor kaldermoor-floor)

# Any compiler checks the fuzzers; only Clang can link them, which tools/fuzz/run does.
add_library(fuzzers OBJECT tools/fuzz/markup.cpp tools/fuzz/record.cpp)
target_link_libraries(fuzzers PRIVATE support)
if(KALDERMOOR_FUZZ)
    foreach(subject markup record)
        add_executable(fuzz-${subject} tools/fuzz/${subject}.cpp)
        target_link_libraries(fuzz-${subject} PRIVATE support -fsanitize=fuzzer)
    endforeach()
endif()

file(GLOB_RECURSE testSources CONFIGURE_DEPENDS tests/*.cpp)
list(REMOVE_ITEM testSources ${supportSources})
# What is loaded into the finished programs stays out.
list(FILTER testSources EXCLUDE REGEX "/tests/programs/")
add_executable(kaldermoor-tests ${testSources})
target_link_libraries(kaldermoor-tests PRIVATE support GTest::gmock_main)
# Optimising or analysing the assertions would take far longer than running them.
set_target_properties(kaldermoor-tests PROPERTIES CXX_CLANG_TIDY "")
target_compile_options(kaldermoor-tests PRIVATE -O0)
gtest_discover_tests(kaldermoor-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1200)

# These try the bakers, and the finished programs from outside.
if(NOT KALDERMOOR_SANITIZE)
    add_library(locks-refused MODULE tests/programs/locks_refused.cpp)
    target_link_libraries(locks-refused PRIVATE ${CMAKE_DL_LIBS})
    add_library(lock-gaps MODULE tests/programs/lock_gaps.cpp)
    target_link_libraries(lock-gaps PRIVATE ${CMAKE_DL_LIBS})
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS tests/test_*.py)
    foreach(script ${scripts})
        cmake_path(GET script STEM name)
        add_test(NAME ${name} COMMAND ${python} ${script})
        set_tests_properties(${name} PROPERTIES TIMEOUT 1200 ENVIRONMENT KALDERMOOR_BUILD=${CMAKE_BINARY_DIR})
    endforeach()
endif()
