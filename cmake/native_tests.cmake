# Native unit tests of the core, the fuzz targets and the end-to-end tests under Wine.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
file(GLOB TEST_SOURCES CONFIGURE_DEPENDS tests/unit/*.cpp)

# The archives of outside ZIP writers (zip, 7z, bsdtar, jar, python3) are
# tested in a program of their own, labelled zip_writers, so that
# `ctest -LE zip_writers` runs the self-contained tests on a machine without them.
set(ZIP_WRITER_TEST_SOURCES ${PROJECT_SOURCE_DIR}/tests/unit/pak_writers_test.cpp)
list(REMOVE_ITEM TEST_SOURCES ${ZIP_WRITER_TEST_SOURCES})

function(brennock_test_program name)
    add_executable(${name} ${ARGN} ${SUPPORT_SOURCES})
    target_include_directories(${name} PRIVATE tests)
    target_link_libraries(${name} PRIVATE brennock_core GTest::gtest GTest::gtest_main)
endfunction()

brennock_test_program(brennock_tests ${TEST_SOURCES})
target_compile_definitions(brennock_tests PRIVATE
                           BRENNOCK_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
gtest_discover_tests(brennock_tests DISCOVERY_TIMEOUT 60)
brennock_test_program(brennock_zip_writer_tests ${ZIP_WRITER_TEST_SOURCES})
gtest_discover_tests(brennock_zip_writer_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES LABELS zip_writers)

if(BRENNOCK_FUZZ)
    file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS tests/fuzz/*.cpp)
    foreach(source ${FUZZ_SOURCES})
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source} ${SUPPORT_SOURCES})
        target_include_directories(${name} PRIVATE tests)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(${name} PRIVATE brennock_core)
    endforeach()
endif()

# End-to-end tests: the real exe under Wine and Xvfb, one ctest test per module.
if(BRENNOCK_WIN32_DIR)
    find_program(PYTHON3 NAMES python3 REQUIRED)
    file(GLOB E2E_TESTS CONFIGURE_DEPENDS tests/e2e/test_*.py)
    foreach(script ${E2E_TESTS})
        get_filename_component(name ${script} NAME_WE)
        add_test(NAME e2e.${name}
                 COMMAND ${PYTHON3} -m unittest -v ${name}
                 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/e2e)
        set_tests_properties(e2e.${name} PROPERTIES
            ENVIRONMENT "BRENNOCK_WIN32_DIR=${BRENNOCK_WIN32_DIR};BRENNOCK_E2E_OUT=${CMAKE_BINARY_DIR}/e2e"
            RESOURCE_LOCK wine TIMEOUT 300)
    endforeach()
endif()

# Benchmarks, run by hand (bench/run_pak_bench.sh); not tests.
add_subdirectory(bench)
