# The game's icons, data/icons/SIZExSIZE/bubble-shooter.png, drawn by
# tools/make_icons at each of these sizes and installed for the desktop's
# menus; the window on X, the Windows program and the page carry some of them.
set(BUBBLE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(BUBBLE_WINDOW_ICON_SIZES 16 32 48 64)
set(BUBBLE_WINDOWS_ICON_SIZES 16 24 32 48 64 256)
set(BUBBLE_PAGE_ICON_SIZES 32 48 64 128 256)

# The icon files of those sizes: bubble_icon_files(VARIABLE SIZE...).
function(bubble_icon_files variable)
  set(files)
  foreach(size ${ARGN})
    list(APPEND files ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../data/icons/${size}x${size}/bubble-shooter.png)
  endforeach()
  set(${variable} ${files} PARENT_SCOPE)
endfunction()
