/*
 * Keeps one switch for the whole program, off until set.
 */
#include "render/marks.h"

namespace {
bool marksOn = false;
}  // namespace

void setColourMarks(bool on) { marksOn = on; }
bool colourMarks() { return marksOn; }
