# The guide (F1, the page's "How to use"): one page a language, each made
# from the one page template (packaging/guide/page.html.in: the head and the
# links to the other languages) and the language's text
# (packaging/guide/text/LANG.html, opening with its <h1>, which is also the
# page's title), with the style sheet and the pictures, into `destination`.
# Made when CMake configures, and again whenever a text or the template
# changes.
#   ladder_guide(${CMAKE_BINARY_DIR}/guide)
function(ladder_guide destination)
    set(guide ${PROJECT_SOURCE_DIR}/packaging/guide)
    file(GLOB texts CONFIGURE_DEPENDS ${guide}/text/*.html)
    foreach(text ${texts})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${text})
        get_filename_component(language ${text} NAME_WE)
        string(REPLACE "_" "-" LANG_TAG ${language})
        file(READ ${text} BODY)
        string(REGEX MATCH "<h1>([^<]*)</h1>" heading "${BODY}")
        set(TITLE "${CMAKE_MATCH_1}")
        configure_file(${guide}/page.html.in ${destination}/${language}.html @ONLY)
    endforeach()
    file(GLOB files CONFIGURE_DEPENDS ${guide}/*.css ${guide}/*.png)
    foreach(file ${files})
        get_filename_component(name ${file} NAME)
        configure_file(${file} ${destination}/${name} COPYONLY)
    endforeach()
endfunction()
