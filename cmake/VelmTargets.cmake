# Helpers shared by every library, program and test of the project.

# Warnings for our own code only; third-party headers come in as SYSTEM. With VELM_WERROR they
# are errors.
function(velm_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
        $<$<BOOL:${VELM_WERROR}>:-Werror>)
endfunction()

# velm_library(name SOURCES ... [DEPS ...])
function(velm_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    velm_warnings(${name})
endfunction()

# velm_program(name SOURCES ... [DEPS ...])
function(velm_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    velm_warnings(${name})
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# velm_test(name SOURCES ... [DEPS ...] [LABELS ...])
# One GoogleTest executable; its cases are registered with CTest one by one.
function(velm_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main
                                          Threads::Threads)
    target_compile_definitions(${name} PRIVATE
        VELM_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
        VELM_BINARY_DIR="${PROJECT_BINARY_DIR}")
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    velm_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS "${ARG_LABELS}"
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data-home")
endfunction()

# velm_tests_in_dir(DEPS ...): every *_test.cpp in the current source folder becomes one
# test executable named <folder>_<file>.
function(velm_tests_in_dir)
    cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    foreach(test ${tests})
        get_filename_component(base ${test} NAME_WE)
        velm_test(${folder}_${base} SOURCES ${test} ${support} DEPS ${ARG_DEPS}
                  LABELS ${folder} ${ARG_LABELS})
    endforeach()
endfunction()

# velm_fuzz_test(fuzzer [SEED_DIR ...])
# A brief run of a libFuzzer target as a test (label "fuzz", scripts/fuzz): VELM_FUZZ_SECONDS
# from the seeds on, new inputs kept in a corpus folder of the build, never in the seed folders;
# an input that fails is left beside the fuzzer as crash-*.
set(VELM_FUZZ_SECONDS 30 CACHE STRING "Time each fuzzer runs in its test")
function(velm_fuzz_test fuzzer)
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${fuzzer}-corpus)
    file(MAKE_DIRECTORY ${corpus})
    add_test(NAME ${fuzzer}
             COMMAND ${fuzzer} -max_total_time=${VELM_FUZZ_SECONDS} -max_len=65536
                     -rss_limit_mb=4096 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/ ${corpus}
                     ${ARGN})
    set_tests_properties(${fuzzer} PROPERTIES LABELS fuzz TIMEOUT 300
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()
