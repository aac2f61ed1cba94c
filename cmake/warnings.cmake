# The warnings every target of the game's own is built with: GCC's and
# Clang's, or Visual C++'s. A double that becomes an integer or a float
# unasked is a warning: the scale is a double in quarters everywhere, and a
# field left an int where it should be one rounds it without a word.
if(MSVC)
  set(BUBBLE_WARNINGS /W4)
else()
  set(BUBBLE_WARNINGS -Wall -Wextra -Wpedantic -Wfloat-conversion)
endif()
