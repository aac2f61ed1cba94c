#include "app/command_line.h"

#include <cstring>
#include <ostream>

#include "app/scale.h"

#ifndef BUBBLE_VERSION
#error "BUBBLE_VERSION, the project's version, comes from the build"
#endif

// The help, in parts: how the scale is set, GLUT's options and the
// environment differ between the desktops. Literals joined by the compiler,
// so that the whole text is there before any other file's static
// initialisation reads it.
#define HELP_HEAD \
    "A bubble-shooter game in one window, played with the mouse or the keyboard.\n" \
    "\n" \
    "Options:\n" \
    "  --marks          a mark on every bubble that tells its colour without colour\n" \
    "  --scale N        everything N times as large, for dense screens: 1, 1.25,\n" \
    "                   1.5, 1.75, 2, ... up to what fits on the screen; by default\n"
#define X11_USAGE_LINE "Usage: bubble-shooter [OPTION]... [X-OPTION]...\n"
#define WINDOWS_USAGE_LINE "Usage: bubble-shooter [OPTION]... [GLUT-OPTION]...\n"
#define X11_SCALE_AND_OPTIONS \
    "                   the desktop's scale, GDK_SCALE or else Xft.dpi over 96 to a\n" \
    "                   quarter, the largest quarter that fits\n" \
    "  -h, --help       print this help and exit\n" \
    "  --version        print the version and exit\n" \
    "X options, handed to GLUT as it takes them:\n" \
    "  -display DISPLAY, -geometry WxH+X+Y, -iconic, -direct, -indirect,\n" \
    "  -gldebug, -sync\n"
#define WINDOWS_SCALE_AND_OPTIONS \
    "                   the scale Windows sets for the monitor (Settings, Display,\n" \
    "                   Scale) to a quarter, the largest quarter that fits\n" \
    "  -h, --help       print this help and exit\n" \
    "  --version        print the version and exit\n" \
    "GLUT options:\n" \
    "  -iconic          start minimised\n" \
    "  -gldebug         report OpenGL errors after every frame\n" \
    "  -geometry WxH+X+Y  taken, and changes nothing: the game sizes its window\n"
#define KEYS \
    "\n" \
    "Keys:\n" \
    "  mouse            aim; the left button fires\n" \
    "  Left, Right      turn the cannon 1 degree (0.1 degree while Shift is held, a\n" \
    "                   pixel or less: the aid's ring may stay in its cell for\n" \
    "                   several)\n" \
    "  Up               fire, once a press\n" \
    "  Down             point the cannon straight up\n" \
    "  f                full screen on and off (starts a new game)\n" \
    "  t                targeting aid on and off\n" \
    "  r                a new game\n" \
    "  q, Escape        quit\n" \
    "\n" \
    "Environment:\n"
#define X11_ENVIRONMENT \
    "  GDK_SCALE=N      the desktop's scale, where set (see --scale)\n"
#define DRAWING \
    "  BUBBLE_SHOOTER_DRAWING=damage|kept|straightforward\n" \
    "                   how frames are drawn, for bug reports; by default the game\n" \
    "                   chooses for the renderer\n"

#ifdef _WIN32
const Platform THIS_PLATFORM = Platform::Windows;
#define THIS_USAGE WINDOWS_USAGE_LINE HELP_HEAD WINDOWS_SCALE_AND_OPTIONS KEYS DRAWING
#else
const Platform THIS_PLATFORM = Platform::X11;
#define THIS_USAGE X11_USAGE_LINE HELP_HEAD X11_SCALE_AND_OPTIONS KEYS X11_ENVIRONMENT DRAWING
#endif

const char* usage(Platform platform) {
    return platform == Platform::Windows
               ? WINDOWS_USAGE_LINE HELP_HEAD WINDOWS_SCALE_AND_OPTIONS KEYS DRAWING
               : X11_USAGE_LINE HELP_HEAD X11_SCALE_AND_OPTIONS KEYS X11_ENVIRONMENT DRAWING;
}

const char* const USAGE = THIS_USAGE;

namespace {
const char* const HINT = "Try 'bubble-shooter --help'.";

// GLUT's own options, exactly as freeglut's glutInit reads them: matched
// whole, in one pass from left to right, the first two taking the next
// argument as their value whatever it looks like. A value missing at the end
// is left to GLUT to report.
// On Windows freeglut reads -geometry, -iconic and -gldebug as on X, but
// -direct, -indirect and -sync do nothing there, and -display, which names
// an X display, had it look for a display device of that name and warn on
// standard error: those four are refused there like any unknown option.
bool glutOptionWithValue(const char* arg, Platform platform) {
    return (std::strcmp(arg, "-display") == 0 && platform == Platform::X11) || std::strcmp(arg, "-geometry") == 0;
}

bool glutOption(const char* arg, Platform platform) {
    for (const char* name : {"-iconic", "-gldebug"})
        if (std::strcmp(arg, name) == 0) return true;
    if (platform != Platform::X11) return false;
    for (const char* name : {"-direct", "-indirect", "-sync"})
        if (std::strcmp(arg, name) == 0) return true;
    return false;
}

// Starts from a fresh CommandLine, so glutArguments is empty, without even the closing null
// pointer: a refused result must not reach glutInit.
CommandLine refuse(const std::string& what, const char* arg) {
    CommandLine refused;
    refused.command = Command::Refuse;
    refused.refusal = "bubble-shooter: " + what + " '" + arg + "'";
    return refused;
}

// --scale, with its value in the next argument or after "=" in this one.
const char* const SCALE = "--scale";
const std::size_t SCALE_LENGTH = std::strlen(SCALE);

bool scaleOption(const char* arg) {
    // The character after the name must end the argument or be "=", so "--scaled" does not match
    // and ends as an unknown option.
    return std::strncmp(arg, SCALE, SCALE_LENGTH) == 0 &&
           (arg[SCALE_LENGTH] == '\0' || arg[SCALE_LENGTH] == '=');
}
}  // namespace

CommandLine readCommandLine(int argc, char** argv, Platform platform) {
    CommandLine line;
    if (argc > 0) line.glutArguments.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (scaleOption(arg)) {
            const char* value = arg[SCALE_LENGTH] == '=' ? arg + SCALE_LENGTH + 1 : nullptr;
            if (value == nullptr) {
                if (i + 1 == argc) return refuse("value missing for option", arg);
                value = argv[++i];
            }
            line.scale = readScale(value);
            if (!line.scale) return refuse("invalid scale", value);
            continue;
        }
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            line.command = Command::Help;
            break;
        }
        if (std::strcmp(arg, "--version") == 0) {
            line.command = Command::Version;
            break;
        }
        if (std::strcmp(arg, "--marks") == 0) {
            line.colourMarks = true;
        } else if (glutOptionWithValue(arg, platform)) {
            line.glutArguments.push_back(argv[i]);
            if (i + 1 < argc) {
                line.glutArguments.push_back(argv[++i]);
                if (std::strcmp(arg, "-display") == 0) line.display = argv[i];
            }
        } else if (glutOption(arg, platform)) {
            line.glutArguments.push_back(argv[i]);
        } else {
            return refuse(arg[0] == '-' ? "unknown option" : "unexpected argument", arg);
        }
    }
    line.glutArguments.push_back(nullptr);
    return line;
}

int answer(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    switch (commandLine.command) {
        case Command::Help:
            out << USAGE << std::flush;
            return 0;
        case Command::Version:
            out << "bubble-shooter " BUBBLE_VERSION << std::endl;
            return 0;
        case Command::Refuse:
            err << commandLine.refusal << '\n' << HINT << std::endl;
            // Status 2 and standard error set a refusal apart from help and version, which succeed
            // on standard output.
            return 2;
        case Command::Play:
            break;
    }
    return 0;
}
