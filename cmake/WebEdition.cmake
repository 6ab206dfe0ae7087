# The web edition: the window and its actions on the DOM backend, linked into
# ladder.js + ladder.wasm, and the page's own files beside them in
# ${CMAKE_BINARY_DIR}/web: a folder any static web server can serve, and that
# also runs opened from disk (ladder-file.js).
set(LADDER_WEB_DIR ${CMAKE_BINARY_DIR}/web)

add_subdirectory(vcl/dom)
ladder_edition(web vcl_dom app/web/startup_web.cpp app/web/working_web.cpp)
target_compile_options(edition_web PRIVATE -Oz)
target_compile_options(ladder_app PRIVATE -Oz)
target_compile_options(vcl PRIVATE -Oz)
target_compile_options(vcl_dom PRIVATE -Oz)
target_compile_options(ladder_model PRIVATE -Oz)
foreach(target edition_web ladder_app vcl vcl_dom ladder_model)
    target_compile_options(${target} PRIVATE -flto)
endforeach()

# (emmalloc: the smaller allocator; the program allocates little. No code
# made at run time, and the browser's own text decoder. The optimiser runs
# its passes over the WebAssembly until they change nothing more.)
set(LADDER_PAGE_LINK_OPTIONS -Oz -flto -sMALLOC=emmalloc -lembind -sDYNAMIC_EXECUTION=0
    -sTEXTDECODER=2 -sSUPPORT_ERRNO=0 -sBINARYEN_EXTRA_PASSES=--converge
    -sEXPORTED_FUNCTIONS=_main,_ladderClick,_ladderLanguageChanged,_ladderResults,_ladderPractice
    -sINCOMING_MODULE_JS_API=onRuntimeInitialized,onAbort)
add_executable(ladder_page app/web/main_web.cpp)
target_link_libraries(ladder_page PRIVATE edition_web)
ladder_strict_warnings(ladder_page)
target_compile_options(ladder_page PRIVATE -Oz -flto)
target_link_options(ladder_page PRIVATE ${LADDER_PAGE_LINK_OPTIONS} -sENVIRONMENT=web)
set_target_properties(ladder_page PROPERTIES OUTPUT_NAME ladder SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${LADDER_WEB_DIR})
# Its script with short names and compressed (the page loads it on every
# first visit), by Debian's Terser (node-terser), as the page's own scripts.
find_program(NODE node REQUIRED)
find_path(LADDER_NODE_MODULES terser/package.json PATHS /usr/share/nodejs NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_custom_command(TARGET ladder_page POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${LADDER_NODE_MODULES}
            ${NODE} ${PROJECT_SOURCE_DIR}/packaging/web/shorten_names.js $<TARGET_FILE:ladder_page>
    COMMENT "Shortening the page's program")

# The same program with its WebAssembly inside the script: what the page
# loads when opened from a folder, where browsers fetch no file beside it;
# and, run in Node.js at build time, what draws the window's start state
# into the page (make_page.js).
add_executable(ladder_page_file app/web/main_web.cpp)
target_link_libraries(ladder_page_file PRIVATE edition_web)
target_link_options(ladder_page_file PRIVATE ${LADDER_PAGE_LINK_OPTIONS} -sENVIRONMENT=web,node
                    -sSINGLE_FILE=1)
set_target_properties(ladder_page_file PROPERTIES OUTPUT_NAME ladder-file SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${LADDER_WEB_DIR})

# The page's manifest and icons (its style goes inside the page, and its
# script is written without its comments, with the page).
foreach(file manifest.webmanifest)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/web/${file} ${LADDER_WEB_DIR}/${file} COPYONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${LADDER_WEB_DIR}/LICENSE.txt COPYONLY)
foreach(size 48 192 512)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/icons/ladder-${size}.png
                   ${LADDER_WEB_DIR}/ladder-${size}.png COPYONLY)
endforeach()

# The guide, in every language, with its pictures.
ladder_guide(${LADDER_WEB_DIR}/guide)

# The page itself, with the window's start state in every language, and the
# service worker that keeps all of it for use offline.
file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS LADDER_LANGUAGES REGEX "^[^#]")
configure_file(${PROJECT_SOURCE_DIR}/packaging/web/index.html ${CMAKE_BINARY_DIR}/index.in.html @ONLY)
set(page_inputs manifest.webmanifest LICENSE.txt ladder-48.png ladder-192.png ladder-512.png)
list(TRANSFORM page_inputs PREPEND ${LADDER_WEB_DIR}/)
list(APPEND page_inputs ${PROJECT_SOURCE_DIR}/packaging/web/page.js)
add_custom_command(OUTPUT ${LADDER_WEB_DIR}/index.html ${LADDER_WEB_DIR}/service-worker.js
                          ${LADDER_WEB_DIR}/page.js
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${LADDER_NODE_MODULES}
            ${NODE} ${PROJECT_SOURCE_DIR}/packaging/web/make_page.js
            $<TARGET_FILE:ladder_page_file> ${CMAKE_BINARY_DIR}/index.in.html ${LADDER_WEB_DIR}
            ${PROJECT_VERSION} ${LADDER_CATALOGUE_TEXTS} en ${LADDER_LANGUAGES}
    DEPENDS ladder_page ladder_page_file ${PROJECT_SOURCE_DIR}/packaging/web/make_page.js
            ${LADDER_CATALOGUE_TEXTS}
            ${PROJECT_SOURCE_DIR}/packaging/web/service-worker.js ${CMAKE_BINARY_DIR}/index.in.html
            ${PROJECT_SOURCE_DIR}/packaging/web/ladder.css
            ${page_inputs}
    COMMENT "Writing the page with the window's start state")
add_custom_target(web_page ALL DEPENDS ${LADDER_WEB_DIR}/index.html)
