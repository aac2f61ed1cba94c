#pragma once
// The one bubble shape, a filled 12-gon, with its colour's mark when asked.
#include "game/board.h"
#include "render/picture/twelve_gon.h"

// Cell::drawDisc of `cell` with its centre at (x, y).
void drawDiscAt(const Cell& cell, double x, double y, bool marks);
