// Draws the game's icon with the game's own bubble, Cell::drawDisc, so the
// menu shows what the window shows: four bubbles of a board, two by two.
// Each size is drawn many times larger than it is kept and averaged down,
// which gives smooth edges to a shape that the game draws with hard ones;
// drawn once on black and once on white, a pixel that differs between the
// two is background, which gives the icon its transparency.
//
// Usage (on an X display at least 1024 x 1024): make_icons OUTDIR
// writes OUTDIR/<size>.pam, RGB with alpha, for each icon size.
#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/board.h"

namespace {

// The sizes cmake/icons.cmake lists.
const int ICON_SIZES[] = {BUBBLE_ICON_SIZES};
const int CANVAS = 1024;  // the largest drawing; every size is drawn at CANVAS / size times
const int BLOCK = 2;      // bubbles a side
const int COLOURS[BLOCK][BLOCK] = {{1, 6}, {3, 2}};  // red, yellow over blue, green

std::string outDir;

// The block of bubbles, laid out as on the board: one per CELL_SIZE cell.
void drawBubbles() {
    for (int row = 0; row < BLOCK; ++row) {
        for (int col = 0; col < BLOCK; ++col) {
            Cell cell;
            cell.colour = COLOURS[row][col];
            glPushMatrix();
            glTranslated(CELL_SIZE * (col + 0.5), CELL_SIZE * (BLOCK - row - 0.5), 0);
            cell.drawDisc();
            glPopMatrix();
        }
    }
}

// The bubbles drawn pixels x pixels on a grey background; rows bottom up.
std::vector<unsigned char> drawOn(float grey, int pixels) {
    glViewport(0, 0, pixels, pixels);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, BLOCK * CELL_SIZE, 0, BLOCK * CELL_SIZE);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(grey, grey, grey, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawBubbles();
    glFinish();
    std::vector<unsigned char> rgb(static_cast<size_t>(pixels) * pixels * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, pixels, pixels, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

void writeIcon(int size) {
    const int scale = CANVAS / size;
    const int pixels = size * scale;
    const std::vector<unsigned char> black = drawOn(0, pixels);
    const std::vector<unsigned char> white = drawOn(1, pixels);

    std::vector<unsigned char> rgba;
    for (int y = size - 1; y >= 0; --y) {  // the file runs top down
        for (int x = 0; x < size; ++x) {
            long covered = 0;
            long sum[3] = {0, 0, 0};
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    const size_t at = (static_cast<size_t>(y * scale + dy) * pixels + x * scale + dx) * 3;
                    if (black[at] != white[at] || black[at + 1] != white[at + 1] || black[at + 2] != white[at + 2])
                        continue;
                    ++covered;
                    for (int c = 0; c < 3; ++c) sum[c] += black[at + c];
                }
            }
            for (int c = 0; c < 3; ++c)
                rgba.push_back(covered ? static_cast<unsigned char>((sum[c] + covered / 2) / covered) : 0);
            const long all = static_cast<long>(scale) * scale;
            rgba.push_back(static_cast<unsigned char>((covered * 255 + all / 2) / all));
        }
    }

    const std::string path = outDir + "/" + std::to_string(size) + ".pam";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fprintf(file, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", size, size);
    std::fwrite(rgba.data(), 1, rgba.size(), file);
    if (std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

// Drawing waits for the window to be shown, then makes every icon and ends.
void onDisplay() {
    for (int size : ICON_SIZES) writeIcon(size);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        std::fprintf(stderr, "OpenGL error: %s\n", reinterpret_cast<const char*>(gluErrorString(error)));
        std::exit(1);
    }
    std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    outDir = argv[1];
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(CANVAS, CANVAS);
    glutCreateWindow("bubble-shooter icons");
    glutDisplayFunc(onDisplay);
    glutMainLoop();
    return 1;
}
