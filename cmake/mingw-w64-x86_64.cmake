# Cross-building for 64-bit Windows on Debian with mingw-w64: the compilers
# of its POSIX thread model, whose C++ library has the mutexes GoogleTest
# needs (the program links its threads library in, as it links the rest),
# and Wine to run what is built (the tests) on the build machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers and libraries for Windows only, never the build machine's; a
# package (freeglut's) from CMAKE_PREFIX_PATH too, which is built for
# Windows.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Wine's loader for 64-bit programs: on the PATH where the release puts it
# there, otherwise in Wine's own folder.
find_program(BUBBLE_WINE NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_DEFAULT_PATH)
if(NOT BUBBLE_WINE)
  find_program(BUBBLE_WINE NAMES wine64 wine)
endif()
