#pragma once
// The window's icon at each size it is offered in, as _NET_WM_ICON wants it:
// for each size its width and height, then its pixels in ARGB, rows from the
// top. The build makes the table from the installed icon files.
#include <cstddef>
#include <cstdint>

extern const std::uint32_t WINDOW_ICON[];
extern const std::size_t WINDOW_ICON_LENGTH;
