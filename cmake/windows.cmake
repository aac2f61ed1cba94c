# The game for Windows: freeglut as CMake finds a package of it (the static
# library that scripts/windows.sh builds from Debian's source package, or
# one from a package manager), the desktop's Windows answers, and the
# program's icon, manifest and version as its resources. A cross build runs
# its tests under the emulator the toolchain file found.

enable_language(RC)
find_package(FreeGLUT CONFIG REQUIRED)
# The rest of the build links GLUT::GLUT, as on Linux.
add_library(GLUT::GLUT INTERFACE IMPORTED)
if(TARGET FreeGLUT::freeglut_static)
  target_link_libraries(GLUT::GLUT INTERFACE FreeGLUT::freeglut_static)
else()
  target_link_libraries(GLUT::GLUT INTERFACE FreeGLUT::freeglut)
endif()

if(MINGW)
  # The C++ runtime inside the program, so that it needs no DLL but
  # Windows' own; and so the library of the stack protector and the checked
  # functions (cmake/flags.cmake), which mingw-w64 keeps apart.
  add_link_options(-static)
  link_libraries(ssp)
endif()

if(CMAKE_CROSSCOMPILING)
  # Under Wine in a prefix of the build's own, created at the first run,
  # without the Mono and Gecko that a new prefix offers to fetch.
  if(NOT BUBBLE_WINE)
    message(FATAL_ERROR "Wine was not found: it runs the Windows build's tests")
  endif()
  get_filename_component(wine_dir ${BUBBLE_WINE} DIRECTORY)
  find_program(BUBBLE_WINESERVER NAMES wineserver64 wineserver PATHS ${wine_dir} /usr/lib/wine REQUIRED)
  set(BUBBLE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows/in_prefix.sh ${BUBBLE_WINE_PREFIX}
      ${BUBBLE_WINE} ${BUBBLE_WINESERVER})

  # What runs the game under Wine in a prefix of its own, for the
  # end-to-end tests of a build for this machine (scripts/test hands them
  # this file) and for the soak (the README): made with or without the
  # tests, so that it is there right after scripts/package --windows.
  set(BUBBLE_GAME_EXE ${CMAKE_BINARY_DIR}/bubble-shooter.exe)
  set(BUBBLE_WINE_PREFIXES ${CMAKE_BINARY_DIR}/wine-prefixes)
  configure_file(tests/windows/under_wine.sh.in ${CMAKE_BINARY_DIR}/bubble-shooter-under-wine
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
    @ONLY)
endif()

add_library(bubble_desktop STATIC desktop/windows/desktop.cpp desktop/windows/pointer_moves.cpp)
target_link_libraries(bubble_desktop PUBLIC bubble_desktop_base OpenGL::GL)

# bubble_windows_program(TARGET): the game's program as Windows shows it.
function(bubble_windows_program target)
  # A windowed program: no console window opens for it from Explorer.
  # desktop/windows/console.cpp finds the console of a command line.
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  target_sources(${target} PRIVATE desktop/windows/console.cpp)

  bubble_icon_files(icons ${BUBBLE_WINDOWS_ICON_SIZES})
  set(ico ${CMAKE_CURRENT_BINARY_DIR}/bubble-shooter.ico)
  add_custom_command(OUTPUT ${ico}
    COMMAND icon_file ${ico} ${icons}
    DEPENDS icon_file ${icons}
    COMMENT "Packing the program's icon"
    VERBATIM)
  set(BUBBLE_ICO ${ico})
  set(BUBBLE_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/bubble-shooter.manifest)
  # The licence's own line.
  file(STRINGS LICENSE BUBBLE_COPYRIGHT REGEX "^Copyright" LIMIT_COUNT 1)
  string(APPEND BUBBLE_COPYRIGHT "; MIT licence")
  configure_file(data/windows/bubble-shooter.manifest.in ${BUBBLE_MANIFEST} @ONLY)
  configure_file(data/windows/bubble-shooter.rc.in ${CMAKE_CURRENT_BINARY_DIR}/bubble-shooter.rc @ONLY)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/bubble-shooter.rc PROPERTIES
    OBJECT_DEPENDS "${ico};${BUBBLE_MANIFEST}")
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/bubble-shooter.rc)
  if(MINGW)
    # The linker's map says which members of each static library went into
    # the program: the notices the zip carries are gathered from it.
    target_link_options(${target} PRIVATE -Wl,-Map=${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  endif()
endfunction()
