# One place for the warning set every target of the project builds with.
# CI turns warnings into errors (LADDER_WERROR); a user's build only warns.
option(LADDER_WERROR "Treat warnings as errors" OFF)

function(ladder_strict_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${LADDER_WERROR}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                                 -Wnon-virtual-dtor -Wold-style-cast
                                                 -Wconversion -Wsign-conversion
                                                 $<$<BOOL:${LADDER_WERROR}>:-Werror>)
        if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            # GCC 12's known false alarm on std::string's copy in MinGW's
            # optimised builds (GCC bug 105329).
            target_compile_options(${target} PRIVATE -Wno-restrict)
        endif()
    endif()
endfunction()

# A test program: built from its sources with the project's warnings, linked
# with the given libraries, and its GoogleTest cases registered with CTest.
#   ladder_add_test(NAME model_tests SOURCES a.cpp b.cpp LIBRARIES ladder_model GTest::gtest_main
#                   ENVIRONMENT QT_QPA_PLATFORM=offscreen)
function(ladder_add_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES})
    ladder_strict_warnings(${ARG_NAME})
    # Under Wine the tests are listed when they run, in the prefix the test
    # script has prepared, not while building.
    set(mode POST_BUILD)
    if(WIN32)
        set(mode PRE_TEST)
    endif()
    if(ARG_ENVIRONMENT)
        gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${mode}
                             PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    else()
        gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${mode})
    endif()
endfunction()
