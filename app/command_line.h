#pragma once
// The game's own few options, read before the banner and before GLUT opens
// a display, and the arguments left over for GLUT.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

enum class Command { Play, Help, Version, Refuse };

struct CommandLine {
    Command command = Command::Play;
    bool colourMarks = false;
    // --scale: the pixels a scene unit takes, in place of the desktop's.
    std::optional<double> scale;
    // The value of GLUT's -display, when given: the display GLUT opens.
    const char* display = nullptr;
    // For Play, to hand to glutInit: the program's name, then GLUT's own
    // options with their values, in their order, and a null pointer after
    // the last.
    std::vector<char*> glutArguments;
    // For Refuse: the line that names the argument refused.
    std::string refusal;
};

// The desktops the program is built for, which differ in the GLUT options
// that do anything and in how the desktop's scale is set.
enum class Platform { X11, Windows };
// The one this build runs on.
extern const Platform THIS_PLATFORM;

// Reads the arguments from left to right; the first of --help, --version or
// an argument neither the game nor GLUT takes decides, and what follows it is
// not looked at. GLUT's options are those that do something on the platform.
CommandLine readCommandLine(int argc, char** argv, Platform platform = THIS_PLATFORM);

// Answers a command other than Play: prints what it asks for, or the
// refusal and the hint, and gives the exit status.
int answer(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

// What --help prints on a platform, and on this one.
const char* usage(Platform platform);
extern const char* const USAGE;
