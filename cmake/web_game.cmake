# The game in a browser, built with emscripten into a static page in
# page/ of the build: index.html, the program's .js and .wasm, a web app
# manifest, a service worker and the icons. The shell's page side
# (desktop/web/, app/web/) stands in for GLUT, X and the desktop's GL; the
# frame's list is drawn with WebGL 1 (render/webgl/).

set(BUBBLE_PAGE ${PROJECT_BINARY_DIR}/page)

# The WebGL drawing of the list, and the list's making.
include(render/webgl/webgl.cmake)

add_library(bubble_page_desktop STATIC
  desktop/web/desktop.cpp
  desktop/web/page.cpp)
target_link_libraries(bubble_page_desktop PUBLIC bubble_desktop_base)
target_compile_options(bubble_page_desktop PRIVATE ${BUBBLE_WARNINGS})

add_executable(bubble-shooter
  app/web/main.cpp
  app/web/window.cpp
  app/web/input.cpp
  app/web/diagnostics.cpp
  render/render_web.cpp)
target_link_libraries(bubble-shooter PRIVATE bubble_play bubble_webgl bubble_page_desktop)
target_compile_options(bubble-shooter PRIVATE ${BUBBLE_WARNINGS})
set_target_properties(bubble-shooter PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${BUBBLE_PAGE})
target_link_options(bubble-shooter PRIVATE
  # A page, loaded by index.html, not run under node.
  -sENVIRONMENT=web
  # WebGL 1 (GLES 2) alone, through emscripten's own mapping.
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  # The game reads no files.
  -sFILESYSTEM=0
  # exit and emscripten_force_exit run the at-exit handlers, the game's
  # destructor among them, and tell the page (Module.onExit).
  -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1
  # The page reports a failure in words of its own, on itself and the console.
  -sASSERTIONS=0)

# emscripten's optimiser runs under node with Debian's acorn, which a node
# other than Debian's does not look for in Debian's module folder.
set_property(TARGET bubble-shooter PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The window's title is the page's, read from the one place that sets it.
file(READ ${PROJECT_SOURCE_DIR}/app/banner.cpp banner_source)
string(REGEX MATCH "WINDOW_TITLE = \"([^\"]*)\"" title_match "${banner_source}")
set(BUBBLE_TITLE "${CMAKE_MATCH_1}")
if(BUBBLE_TITLE STREQUAL "")
  message(FATAL_ERROR "no WINDOW_TITLE in app/banner.cpp")
endif()
# The name and the description the desktop entry gives the game.
file(READ ${PROJECT_SOURCE_DIR}/data/org.example.bubble_shooter.desktop desktop_entry)
string(REGEX MATCH "\nName=([^\n]*)" name_match "${desktop_entry}")
set(BUBBLE_NAME "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nComment=([^\n]*)" comment_match "${desktop_entry}")
set(BUBBLE_COMMENT "${CMAKE_MATCH_1}")

# The page's icons: the installed icons, by size.
include(cmake/icons.cmake)
set(page_icons "")
set(manifest_icons "")
foreach(size IN LISTS BUBBLE_PAGE_ICON_SIZES)
  configure_file(${PROJECT_SOURCE_DIR}/data/icons/${size}x${size}/bubble-shooter.png
    ${BUBBLE_PAGE}/icons/${size}.png COPYONLY)
  list(APPEND page_icons "icons/${size}.png")
  if(NOT manifest_icons STREQUAL "")
    string(APPEND manifest_icons ",\n")
  endif()
  string(APPEND manifest_icons "    {\"src\": \"icons/${size}.png\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\"}")
endforeach()

# What the service worker keeps for playing offline: everything the page
# loads. Its cache is named after the version, so that a new release's
# worker fetches every file afresh and drops the old ones.
# The folder's own address is the page's, as a server gives it.
set(page_files "" index.html bubble-shooter.js bubble-shooter.wasm manifest.webmanifest ${page_icons})
list(TRANSFORM page_files PREPEND "\"./" OUTPUT_VARIABLE quoted)
list(TRANSFORM quoted APPEND "\"")
list(JOIN quoted ", " BUBBLE_PAGE_FILES)
configure_file(data/web/index.html.in ${BUBBLE_PAGE}/index.html @ONLY)
configure_file(data/web/manifest.webmanifest.in ${BUBBLE_PAGE}/manifest.webmanifest @ONLY)
configure_file(data/web/sw.js.in ${BUBBLE_PAGE}/sw.js @ONLY)
configure_file(LICENSE ${BUBBLE_PAGE}/LICENSE COPYONLY)
# The licences of what the page carries: the end screen's font, from
# freeglut; emscripten's runtime and the libraries it compiles in, as Debian
# lists them.
add_custom_command(OUTPUT ${BUBBLE_PAGE}/LICENSE-freeglut
  COMMAND ${CMAKE_COMMAND} -E copy ${BUBBLE_FONT_LICENSE} ${BUBBLE_PAGE}/LICENSE-freeglut
  DEPENDS ${BUBBLE_FONT_LICENSE}
  VERBATIM)
add_custom_target(page_licences ALL DEPENDS ${BUBBLE_PAGE}/LICENSE-freeglut)
if(EXISTS /usr/share/doc/emscripten/copyright)
  configure_file(/usr/share/doc/emscripten/copyright ${BUBBLE_PAGE}/LICENSE-emscripten COPYONLY)
endif()
