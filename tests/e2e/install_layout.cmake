# Installs the build into a scratch prefix and checks that the program, its
# guide (a page for every language's text in packaging/guide/text, the style
# sheet and every picture, where the program looks for it from its own
# folder), desktop entry, icon and AppStream metadata land in the standard
# places.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
file(GLOB guide RELATIVE "${SOURCE_DIR}/packaging/guide" "${SOURCE_DIR}/packaging/guide/*.css"
     "${SOURCE_DIR}/packaging/guide/*.png")
file(GLOB pages RELATIVE "${SOURCE_DIR}/packaging/guide/text" "${SOURCE_DIR}/packaging/guide/text/*.html")
list(APPEND guide ${pages})
list(TRANSFORM guide PREPEND share/laddercircuit/guide/)
foreach(path
        bin/Ladder
        share/laddercircuit/guide/en.html
        ${guide}
        share/applications/net.laddercircuit.Ladder.desktop
        share/icons/hicolor/scalable/apps/net.laddercircuit.Ladder.svg
        share/metainfo/net.laddercircuit.Ladder.metainfo.xml
        share/man/man1/Ladder.1.gz
        share/doc/ladder-circuit/copyright
        share/doc/ladder-circuit/changelog.gz)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
