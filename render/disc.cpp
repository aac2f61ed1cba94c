// The one bubble shape: a filled regular 12-gon of radius BUBBLE_RADIUS.
#include <GL/gl.h>

#include <cmath>

#include "render/disc_vertices.h"
#include "render/marks.h"
#include "render/render.h"

const float Palette[7][3] = {
    {0.5f, 0.5f, 0.5f},  // grey, the shots indicator
    {1.0f, 0.0f, 0.0f},  // red
    {0.0f, 1.0f, 0.0f},  // green
    {0.0f, 0.0f, 1.0f},  // blue
    {0.0f, 1.0f, 1.0f},  // cyan
    {1.0f, 0.0f, 1.0f},  // magenta
    {1.0f, 1.0f, 0.0f},  // yellow
};

namespace {
// The 13 vertices of the unit 12-gon, the last repeating the first, from
// the same expressions as the straightforward drawing, so the same doubles.
struct UnitVertices {
    double x[13];
    double y[13];
    UnitVertices() {
        for (int j = 0; j <= 12; ++j) {
            const double a = j * 6.283185307179586 / 12;
            x[j] = std::cos(a);
            y[j] = std::sin(a);
        }
    }
};
const UnitVertices unit;

struct FloatVertices {
    DiscVertex v[13];
    FloatVertices() {
        for (int j = 0; j <= 12; ++j) v[j] = {static_cast<float>(unit.x[j]), static_cast<float>(unit.y[j])};
    }
};
const FloatVertices unitFloats;
}  // namespace

const DiscVertex* discVerticesAsFloats() { return unitFloats.v; }

void emitDiscVertices() {
    if (frameDrawing() != FrameDrawing::Straightforward) {
        for (int j = 0; j <= 12; ++j) glVertex3d(unit.x[j], unit.y[j], 0);
        return;
    }
    for (int j = 0; j <= 12; ++j) {
        const double a = j * 6.283185307179586 / 12;
        glVertex3d(std::cos(a), std::sin(a), 0);
    }
}

void Cell::drawDisc() const {
    glColor3fv(Palette[colour]);
    glPushMatrix();
    glScaled(BUBBLE_RADIUS, BUBBLE_RADIUS, 1);
    glBegin(GL_POLYGON);
    emitDiscVertices();
    glEnd();
    glPopMatrix();
    if (colourMarks()) drawColourMark(colour);
}
