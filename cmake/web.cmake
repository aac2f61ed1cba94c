# The browser's builds (emscripten): the page (cmake/web_game.cmake), and
# the model's tests and the differential driver, run under node as the
# Windows build's run under Wine, reading and writing the build machine's
# files directly. No desktop GL, GLUT or X here.
option(BUBBLE_WEB_PAGE "Build the game's page (needs BUBBLE_FREEGLUT_SOURCE)" ON)
if(BUBBLE_WEB_PAGE)
  include(cmake/web_game.cmake)
endif()

find_program(BUBBLE_NODE NAMES node nodejs REQUIRED)
# The WebAssembly objects' symbols, read by emscripten's own nm: binutils'
# reads none of them, and LLVM's unversioned one comes with no package that
# emscripten brings.
find_program(BUBBLE_WASM_NM NAMES emnm REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BUBBLE_NODE})
# The WebAssembly compiled as the program starts, not fetched: emscripten
# 3.1.6 fetches it wherever fetch exists, which node 18 on has, and node's
# fetch takes no file path.
set(BUBBLE_NODE_PROGRAM -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
    -sWASM_ASYNC_COMPILATION=0)

if(BUBBLE_TESTS)
  enable_testing()
  add_subdirectory(tests)
endif()
