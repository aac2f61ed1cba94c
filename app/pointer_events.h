#pragma once
// Which pointer events the game's window receives from the X server.

// Leaves the window of the current GL context with the core pointer events
// only, the ones the game reads; call it right after glutCreateWindow.
void useCorePointerEvents();
