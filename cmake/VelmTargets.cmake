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
                         PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
