# The Windows edition: the shared window and actions on the Win32 backend,
# one static Ladder.exe (no DLLs beyond Windows' own) with its manifest and
# icon embedded.
enable_language(RC)
add_executable(Ladder WIN32
    ${LADDER_SHARED_SOURCES}
    app/vcl/win32/native_win32.cpp
    app/windows/startup_windows.cpp
    app/windows/main_windows.cpp
    packaging/windows/Ladder.rc
)
target_include_directories(Ladder PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/app/vcl/win32)
target_compile_definitions(Ladder PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                          _WIN32_WINNT=0x0A00)
target_link_libraries(Ladder PRIVATE ladder_model comctl32 shell32)
target_link_options(Ladder PRIVATE -municode -mwindows -s)
ladder_strict_warnings(Ladder)
