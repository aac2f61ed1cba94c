#pragma once
// How the X server repeats a held key to the game.

// Asks the X server to repeat a held key as presses alone, with no release
// between them, for this program's connection; call it once the window is
// created. Returns whether the server does so: then every key release GLUT
// hands on is the player's own.
bool askForRepeatsAsPresses();
