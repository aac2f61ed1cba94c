# The packager's flags first: the optimisation level and the hardening that
# the environment's CXXFLAGS and LDFLAGS (dpkg-buildflags on Debian) give
# stand as given, and the project adds only what they lack.

# CMake's Release flags (-O3) come after the packager's -O2 and would win.
if(CMAKE_CXX_FLAGS MATCHES "(^| )-O")
  foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
    string(REGEX REPLACE "(^| )-O[^ ]*" "" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
endif()

# What Debian builds its packages with against memory-corruption exploits:
# checked buffer functions, stack canaries, a read-only relocation table
# bound at start-up, position-independent code. The sanitizer and fuzzing
# builds check more than this themselves and leave it out.
if(NOT BUBBLE_SANITIZE AND NOT BUBBLE_FUZZ)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  set(given_compile " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}} ")
  set(given_link " ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${build_type}} ")
  # GCC's and clang's spelling; other compilers get none of it.
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # A second definition at another level warns on every file ("redefined").
    # The checked functions need the optimiser.
    if(NOT given_compile MATCHES "_FORTIFY_SOURCE")
      add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    if(NOT given_compile MATCHES " -f(no-)?stack-protector")
      add_compile_options(-fstack-protector-strong)
    endif()
  endif()
  # Options of the ELF linkers alone.
  if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    if(NOT given_link MATCHES "relro")
      add_link_options(LINKER:-z,relro)
    endif()
    if(NOT given_link MATCHES "-z,now|-z now|-znow")
      add_link_options(LINKER:-z,now)
    endif()
  endif()
endif()
