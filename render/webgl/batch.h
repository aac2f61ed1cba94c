#pragma once
// The frame's list as triangles for WebGL: the one part of the browser's
// drawing that reads the list. Each shape is made as the desktop's OpenGL
// 1.x makes it: a filled 12-gon as GL_POLYGON draws it, a fan of triangles
// from its first corner; the barrel's rectangle as two; a wide line as the
// parallelogram GL's wide lines cover; a glyph as a quad of its texels.
#include <vector>

#include "render/picture/frame.h"
#include "render/picture/geometry.h"

// A corner of a triangle: in window pixels from the lower-left corner, its
// place on the texture (u below 0 for none), and its colour. Where there is
// a texture, the texel times the colour is drawn, and nothing where the
// texel is clear.
struct Vertex {
    float x, y;
    float u, v;
    unsigned char rgba[4];
};

// The triangles of everything the list draws that reaches into `box`
// (window units), in the list's order, appended to `out`: once lost the end
// screen's lines, in play the board and the pieces over it.
void batchFrame(const FrameList& list, const Box& box, std::vector<Vertex>& out);
// In play, the board alone (the floor line and the bubbles), and the pieces
// alone.
void batchBoard(const FrameList& list, const Box& box, std::vector<Vertex>& out);
void batchPieces(const FrameList& list, const Box& box, std::vector<Vertex>& out);
// A box that everything in a frame reaches into.
Box everything();
