# The browser's drawing (render/webgl/), included by the web build: the
# frame's list, made as on the desktop, drawn with WebGL. The end screen's
# font is made at build time from freeglut's own font data, in its Debian
# source package's unpacked folder BUBBLE_FREEGLUT_SOURCE (scripts/web.sh
# fetches it); BUBBLE_FONT_LICENSE names the notice that ships with it.
set(BUBBLE_FREEGLUT_SOURCE "" CACHE PATH "freeglut's unpacked source package, for the end screen's font")
set(font_data "${BUBBLE_FREEGLUT_SOURCE}/src/fg_font_data.c")
if(NOT EXISTS "${font_data}")
  message(FATAL_ERROR "The web build needs freeglut's font data: set BUBBLE_FREEGLUT_SOURCE to its unpacked "
                      "source package (no ${font_data})")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(BUBBLE_FONT_LICENSE "${CMAKE_CURRENT_BINARY_DIR}/FREEGLUT-FONT-LICENSE")
add_custom_command(OUTPUT end_screen_font.cpp "${BUBBLE_FONT_LICENSE}"
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/render/webgl/extract_font.py
          "${font_data}" Helvetica18 ${CMAKE_CURRENT_BINARY_DIR}/end_screen_font.cpp "${BUBBLE_FONT_LICENSE}"
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/render/webgl/extract_font.py "${font_data}"
  COMMENT "Extracting the end screen's font from freeglut's font data"
  VERBATIM)

add_library(bubble_webgl STATIC
  render/webgl/batch.cpp
  render/webgl/glyphs.cpp
  render/webgl/webgl.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/end_screen_font.cpp)
target_include_directories(bubble_webgl PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(bubble_webgl PUBLIC bubble_picture)
target_compile_options(bubble_webgl PRIVATE ${BUBBLE_WARNINGS})
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/end_screen_font.cpp PROPERTIES COMPILE_OPTIONS -w)

# The page's frame benchmark (bench/web/run.py runs it; scripts/bench --web
# builds it): the drawing on the frame benchmark's kinds of frame.
add_executable(frame_page EXCLUDE_FROM_ALL bench/web/frame_page.cpp bench/frame_kinds.cpp)
target_link_libraries(frame_page PRIVATE bubble_webgl bubble_play)
target_compile_options(frame_page PRIVATE ${BUBBLE_WARNINGS})
set_target_properties(frame_page PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench/web)
target_link_options(frame_page PRIVATE -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1 -sFILESYSTEM=0
  -sALLOW_MEMORY_GROWTH=1)
set_property(TARGET frame_page PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
configure_file(bench/web/index.html ${PROJECT_BINARY_DIR}/bench/web/index.html COPYONLY)
