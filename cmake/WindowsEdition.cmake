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
# screen readers' names, the languages, the zoom, printing and the guide. The
# actions, the model and the toolkit layer keep their full optimisation.
set_source_files_properties(app/windows/main_windows.cpp app/windows/startup_windows.cpp
                            app/windows/command_line_windows.cpp app/windows/zoom_windows.cpp
                            app/windows/print_windows.cpp app/windows/guide_windows.cpp
                            app/startup.cpp app/start_values.cpp app/catalogue.cpp
                            app/command_line.cpp
                            app/accessibility.cpp app/i18n.cpp ${LADDER_CATALOGUES} app/zoom.cpp
                            PROPERTIES COMPILE_OPTIONS -Os)

add_executable(Ladder WIN32
    app/windows/main_windows.cpp
    app/windows/command_line_windows.cpp
    app/windows/print_windows.cpp
    app/windows/guide_windows.cpp
    ${CMAKE_BINARY_DIR}/Ladder.rc
    ${CMAKE_BINARY_DIR}/Ladder.ico
)
target_link_libraries(Ladder PRIVATE edition_windows shell32 comdlg32)
# Stripped, and without the library code nothing calls.
target_link_options(Ladder PRIVATE -municode -mwindows -s -Wl,--gc-sections)
ladder_strict_warnings(Ladder)

# The test program: a console program (its probe talks over standard input
# and output), never shipped; with the program's manifest, so that it is as
# aware of the monitor's dpi and draws with the same common controls.
add_executable(ladder_probe tests/windows/probe_windows.cpp tests/crosscheck/probe.cpp
                            ${CMAKE_BINARY_DIR}/Ladder.rc ${CMAKE_BINARY_DIR}/Ladder.ico)
target_link_libraries(ladder_probe PRIVATE edition_windows)
ladder_strict_warnings(ladder_probe)

# A screen reader's questions from another process, for the tests: every
# control's accessible object as MSAA gives it.
add_executable(msaa_client tests/windows/msaa_client.cpp)
target_compile_definitions(msaa_client PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                               _WIN32_WINNT=0x0A00)
target_link_libraries(msaa_client PRIVATE oleacc ole32 oleaut32 uuid)
target_include_directories(msaa_client PRIVATE ${PROJECT_SOURCE_DIR})
ladder_strict_warnings(msaa_client)

# A printer for the print test: Wine's PostScript driver writing to a file.
add_executable(test_printer tests/windows/test_printer.cpp)
target_compile_definitions(test_printer PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_options(test_printer PRIVATE -municode)
target_link_libraries(test_printer PRIVATE winspool)
ladder_strict_warnings(test_printer)

# The guide (F1), in every language with its pictures, in the folder guide
# beside the program.
ladder_guide(${CMAKE_BINARY_DIR}/guide)

# A zip for download: the program and its guide (nothing to install).
add_custom_target(windows_zip ALL
    COMMAND ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/Ladder-${PROJECT_VERSION}-windows.zip
            --format=zip Ladder.exe LICENSE.txt guide
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS Ladder ${guide_files})

# Under Wine, on an X display (scripts/test-windows.sh sets both up): the
# same steps as the desktop window, and real pointer clicks.
set(LADDER_DESKTOP_RUNNER ${PROJECT_SOURCE_DIR}/build/tests/desktop_runner
    CACHE FILEPATH "The desktop edition's step runner, to compare with")
add_test(NAME windows_crosscheck
         COMMAND node crosscheck_windows.js ${LADDER_DESKTOP_RUNNER} $<TARGET_FILE:ladder_probe>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/windows)
add_test(NAME windows_screen_reader_hears_every_control
         COMMAND node accessibility_windows.js ${LADDER_DESKTOP_RUNNER}
                 $<TARGET_FILE:ladder_probe> $<TARGET_FILE:msaa_client>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/windows)
add_test(NAME windows_captions_fit
         COMMAND node fit.js windows $<TARGET_FILE:ladder_probe>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/crosscheck)
# The same at 150% (a screen large enough for it) and fitted to a 1366 x 768
# screen, each on a screen and a Wine server of its own.
foreach(screen 2560x1440/144 1366x768/96)
    string(REPLACE "/" ";" screen_dpi ${screen})
    list(GET screen_dpi 0 size)
    list(GET screen_dpi 1 dpi)
    add_test(NAME windows_captions_fit_on_${size}_at_${dpi}_dpi
             COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/windows/wine_screens.py
                     --screen ${size} --dpi ${dpi} -- node fit.js windows $<TARGET_FILE:ladder_probe>
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/crosscheck)
endforeach()
add_test(NAME windows_first_start_in_the_users_language
         COMMAND node first_start.js windows $<TARGET_FILE:ladder_probe>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/crosscheck)
add_test(NAME windows_pointer_clicks
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/e2e/xvfb_window_test.py
                 $<TARGET_FILE:Ladder> --windows)
# Fitting the screen and zooming: Ladder.exe on 1600 x 900 and 1366 x 768
# screens, driven with real key presses and mouse-wheel clicks.
add_test(NAME windows_fits_the_screen_and_zooms
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/windows/zoom_windows_test.py
                 $<TARGET_FILE:Ladder>)
# The display scaled as Windows scales it (125%, 150%, 200%; 150% on 1366 x
# 768): the window's size and picture, the zoom keys on top of the scale, and
# a change of scale while it runs.
add_test(NAME windows_scales_with_the_display
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/windows/scale_windows_test.py
                 $<TARGET_FILE:Ladder> $<TARGET_FILE:ladder_probe>)
# Ctrl+P and F1 pressed for real: the print dialog, a printed page, the guide.
add_test(NAME windows_prints_and_opens_the_guide
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/windows/keys_windows_test.py
                 $<TARGET_FILE:Ladder> $<TARGET_FILE:test_printer>)
# The command line from a shell: --help (word for word the desktop program's),
# --version, mistakes, start values.
add_test(NAME windows_command_line
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/windows/command_line_windows_test.py
                 $<TARGET_FILE:Ladder> $<TARGET_FILE:msaa_client> ${PROJECT_VERSION}
                 ${PROJECT_SOURCE_DIR}/build/Ladder)
# The program's size and the DLLs it needs.
add_test(NAME windows_program_size
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:Ladder> -DOBJDUMP=${CMAKE_OBJDUMP}
                 -P ${PROJECT_SOURCE_DIR}/tests/windows/program_size.cmake)
