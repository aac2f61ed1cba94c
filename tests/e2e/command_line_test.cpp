// The command line of the real program: what it answers before it opens a
// display, and GLUT's own options, which still reach GLUT.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "tests/e2e/game_window.h"

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// A display no X server serves: a program that tried to open it would fail
// there, and say so. The tests' own servers take the lowest free numbers.
std::string absentDisplay() {
    for (int n = 4000;; ++n)
        if (!exists("/tmp/.X11-unix/X" + std::to_string(n)) && !exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return ":" + std::to_string(n);
}

struct Invocation {
    const char* name;
    std::vector<std::string> args;  // "ABSENT" stands for the absent display
    int status;
    std::string out;
    std::string err;  // "ABSENT" as above
};

void PrintTo(const Invocation& r, std::ostream* os) { *os << r.name; }

std::string withAbsent(std::string s, const std::string& display) {
    for (auto at = s.find("ABSENT"); at != std::string::npos; at = s.find("ABSENT"))
        s.replace(at, 6, display);
    return s;
}

class CommandLineRun : public ::testing::TestWithParam<Invocation> {};

TEST_P(CommandLineRun, PrintsExactlyThisAndEndsWithThisStatus) {
    const Invocation& run = GetParam();
    // Under Wine every Windows program, even one that opens no window, has a
    // desktop, which Wine shows on an X server: the Windows build answers on
    // a real one (and -display, which names an X display, is not its).
    std::unique_ptr<XvfbServer> xvfb;
    if (gameIsForWindows()) xvfb = std::make_unique<XvfbServer>();
    const std::string display = xvfb ? xvfb->display() : absentDisplay();
    std::vector<std::string> args;
    for (const auto& a : run.args) args.push_back(withAbsent(a, display));
    // DISPLAY names the absent display too: whatever opened a display would
    // fail and say so.
    Program program(gameProgram(), display, args);
    const auto status = program.waitForExit(DEADLINE);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, run.status);
    EXPECT_EQ(program.out(), run.out);
    EXPECT_EQ(program.err(), withAbsent(run.err, display));
}

Platform gamePlatform() { return gameIsForWindows() ? Platform::Windows : Platform::X11; }

const std::string GLUT_CANNOT_OPEN =
    std::string("freeglut (") + gameProgram() + "): failed to open display 'ABSENT'\n";

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRun,
    ::testing::Values(
        Invocation{"help", {"--help"}, 0, usage(gamePlatform()), ""},
        Invocation{"short_help", {"-h"}, 0, usage(gamePlatform()), ""},
        Invocation{"version", {"--version"}, 0, "bubble-shooter " BUBBLE_VERSION "\n", ""},
        Invocation{"unknown_option", {"--bogus"}, 2, "",
            "bubble-shooter: unknown option '--bogus'\nTry 'bubble-shooter --help'.\n"},
        Invocation{"scale_that_is_no_quarter_step", {"--marks", "--scale", "1.3"}, 2, "",
            "bubble-shooter: invalid scale '1.3'\nTry 'bubble-shooter --help'.\n"},
        // GLUT's -display still opens the display it names, after the
        // banner, as the game always has; here it reports what GLUT reports.
        Invocation{"display_that_does_not_exist", {"-display", "ABSENT"}, 1, banner(), GLUT_CANNOT_OPEN},
        Invocation{"marks_then_display", {"--marks", "-display", "ABSENT"}, 1, banner(), GLUT_CANNOT_OPEN}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
