// The game in a browser: the banner on the console, the canvas as the
// window, the page's events as input, and the browser's frame callback as
// the loop. A busy idle loop would hang the page, so each frame the browser
// asks for runs the idle callback's clock and update, then the display.
#include <emscripten/emscripten.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/banner.h"
#include "app/command_line.h"
#include "app/fatal_error.h"
#include "app/play.h"
#include "app/shell.h"
#include "app/web/web_shell.h"
#include "desktop/web/page.h"
#include "render/render_web.h"

namespace {
void onFrame() {
    fitCanvasToPage();
    advanceGame();
    onDisplay(FrameRecord{game, windowWidth, windowHeight, colourMarks, pixelsPerUnit});
}

// The address's options as the command line's: ?scale=N is --scale N and
// ?marks is --marks; an address says nothing else to the game.
CommandLine readAddress() {
    std::vector<std::string> words{"bubble-shooter"};
    std::string value;
    if (pageOption("scale", value)) {
        words.push_back("--scale");
        words.push_back(value);
    }
    if (pageOption("marks", value)) words.push_back("--marks");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    CommandLine commandLine = readCommandLine(static_cast<int>(words.size()), argv.data());
    // Its GLUT arguments point into words; there is no GLUT to hand them to.
    commandLine.glutArguments.clear();
    return commandLine;
}
}  // namespace

int main() {
    const CommandLine commandLine = readAddress();
    if (commandLine.command != Command::Play) endProcess(answer(commandLine, std::cout, std::cerr));
    askedScale = commandLine.scale;
    colourMarks = commandLine.colourMarks;
    std::cout << BANNER << std::endl;
    if (!makeDrawingContext()) fatalError("This browser gives the page no WebGL");
    if (!startDrawing()) fatalError("This browser's WebGL lacks what the drawing needs");
    listenToPage();
    game.reset();
    fitCanvasToPage();
    checkGLErrors("after initialization");
    // 0: at the browser's own rate, from its frame callback.
    emscripten_set_main_loop(onFrame, 0, 1);
    return 0;
}
