// The end screen's lines, where they stand.
#include "render/picture/end_screen.h"

void listEndScreen(double width, double height, std::vector<TextLine>& lines) {
    const char* const texts[3] = {
        "Can't even win a lousy bubble shooter game?",
        "I honestly have no sympathy for you.",
        "Hit 'r' to restart",
    };
    // 25 x H / H, as the rules compute it, on purpose: it is 25 for every
    // height that reaches the display, and written so that it stays so.
    const double step = 25 * height / height;
    double y = height / 2;
    lines.clear();
    for (const char* text : texts) {
        lines.push_back({text, width / 2, y});
        y -= step;
    }
}
