#pragma once
// A frame as the game's rules draw it: the scene in play, the end screen once
// lost.

// The whole frame, cleared first: white and the scene in play, black and
// the end screen once lost. Everything but the swap.
void drawFrame();
// A frame of play; nothing once the game is lost.
void drawScene();
// The pieces over the board, as drawScene draws them after the board.
void drawSceneOverBoard();
// Three lines of yellow text centred on the window.
void drawEndScreen();
// A line of bitmap text centred on x with its baseline at y.
void drawCentredText(const char* text, double x, double y);
