# The web edition: the window and its actions on the DOM backend, linked into
# ladder.js + ladder.wasm, and the page's own files beside them in
# ${CMAKE_BINARY_DIR}/web: a folder any static web server can serve.
set(LADDER_WEB_DIR ${CMAKE_BINARY_DIR}/web)

add_subdirectory(vcl/dom)
ladder_edition(web vcl_dom app/web/startup_web.cpp)
target_compile_options(edition_web PRIVATE -Os)
target_compile_options(ladder_app PRIVATE -Os)
target_compile_options(vcl PRIVATE -Os)

add_executable(ladder_page app/web/main_web.cpp)
target_link_libraries(ladder_page PRIVATE edition_web)
ladder_strict_warnings(ladder_page)
target_compile_options(ladder_page PRIVATE -Os)
target_link_options(ladder_page PRIVATE -Os -lembind -sENVIRONMENT=web
                    -sEXPORTED_FUNCTIONS=_main,_ladderClick,_ladderLanguageChanged
                    -sINCOMING_MODULE_JS_API=onRuntimeInitialized)
set_target_properties(ladder_page PROPERTIES OUTPUT_NAME ladder SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${LADDER_WEB_DIR})

# The page, its style and script, and the icon.
configure_file(${PROJECT_SOURCE_DIR}/packaging/web/index.html ${LADDER_WEB_DIR}/index.html @ONLY)
foreach(file ladder.css page.js)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/web/${file} ${LADDER_WEB_DIR}/${file} COPYONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${LADDER_WEB_DIR}/LICENSE.txt COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/icons/ladder-48.png
               ${LADDER_WEB_DIR}/ladder-48.png COPYONLY)
