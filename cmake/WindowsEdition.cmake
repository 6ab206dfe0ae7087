# The Windows edition: the window and its actions on the Win32 backend, one
# static Ladder.exe (no DLLs beyond Windows' own) with its manifest and icon
# embedded; and, for the tests only, ladder_probe.exe: the same program with
# the step recorder's probe in place of the message loop.
enable_language(RC)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(icons ${PROJECT_SOURCE_DIR}/packaging/linux/icons)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/Ladder.ico
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/packaging/windows/make_ico.py
            ${CMAKE_BINARY_DIR}/Ladder.ico ${icons}/ladder-16.png ${icons}/ladder-32.png
            ${icons}/ladder-48.png
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/windows/make_ico.py)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Ladder.manifest
               ${CMAKE_BINARY_DIR}/Ladder.manifest COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Ladder.rc ${CMAKE_BINARY_DIR}/Ladder.rc @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt COPYONLY)
add_subdirectory(vcl/win32)
ladder_edition(windows vcl_win32 app/windows/startup_windows.cpp app/windows/zoom_windows.cpp)
# What runs once at the start or at a key press, never in an action, is built
# for size: the start-up and the command line, the control catalogue, the
# screen readers' names, the languages, the zoom, printing and the guide; and
# the working, the results, practice and the worksheet, and the actions,
# which run once a click; the toolkit layer with its backend, which waits
# on the student; and the model, whose few hundred operations a click take
# microseconds at any optimisation: every target of the program (Ladder
# itself below). Ladder.exe must stay within 600 KiB.
foreach(target ladder_app edition_windows vcl vcl_win32 ladder_model)
    target_compile_options(${target} PRIVATE -Os)
endforeach()

add_executable(Ladder WIN32
    app/windows/main_windows.cpp
    app/windows/command_line_windows.cpp
    app/windows/print_windows.cpp
    app/windows/guide_windows.cpp
    app/windows/working_windows.cpp
    ${CMAKE_BINARY_DIR}/Ladder.rc
    ${CMAKE_BINARY_DIR}/Ladder.ico
)
target_link_libraries(Ladder PRIVATE edition_windows shell32 comdlg32)
target_compile_options(Ladder PRIVATE -Os)
# Stripped, and without the library code nothing calls.
target_link_options(Ladder PRIVATE -municode -mwindows -s -Wl,--gc-sections)
ladder_strict_warnings(Ladder)

# The guide (F1), in every language with its pictures, in the folder guide
# beside the program.
ladder_guide(${CMAKE_BINARY_DIR}/guide)

# A zip for download: the program and its guide (nothing to install).
add_custom_target(windows_zip ALL
    COMMAND ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/Ladder-${PROJECT_VERSION}-windows.zip
            --format=zip Ladder.exe LICENSE.txt guide
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS Ladder ${guide_files})

# The test programs and the tests under Wine.
add_subdirectory(tests/windows)
