#pragma once
// The disc's outline, shared by the filled bubble and the targeting aid's
// ring: glVertex3d of the 13 vertices of the unit 12-gon, inside a
// glBegin/glEnd of the caller's.
void emitDiscVertices();
// The same 13 vertices as the GL holds them after glVertex3d: each
// coordinate rounded to a float.
struct DiscVertex {
    float x;
    float y;
};
const DiscVertex* discVerticesAsFloats();
