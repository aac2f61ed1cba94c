// The process-wide state of the shell. The game is constructed here during
// static initialisation, before main, for the start-up window size; its
// destructor runs from the at-exit handlers, on status 0 and 1 alike.
#include "app/shell.h"

int windowWidth = 400;
int windowHeight = 600;
double pixelsPerUnit = 1;

Game game(400.0, 600.0);

bool colourMarks = false;

bool fullScreen = false;
bool firstFrame = true;
std::int32_t lastStampMs = 0;
bool repeatsAsPresses = false;
