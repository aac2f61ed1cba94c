# The warnings every target of the game's own is built with: GCC's and
# Clang's, or Visual C++'s.
if(MSVC)
  set(BUBBLE_WARNINGS /W4)
else()
  set(BUBBLE_WARNINGS -Wall -Wextra -Wpedantic)
endif()
