// The command line: what the game takes itself, what it hands to GLUT, and
// what it refuses, before anything is printed or any display opened.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// Results of one call in owned strings. The argument vectors that read() builds are gone once it
// returns, so a test compares these copies and does not follow pointers that may lead into them.
struct Read {
    CommandLine line;
    std::vector<std::string> glut;  // what glutInit is handed, without the null
    // Stays empty when no display was named, and also for any command other than Play.
    std::optional<std::string> display;
};

// Read as on X, whose GLUT takes all its options, unless said otherwise.
Read read(std::vector<std::string> args, Platform platform = Platform::X11) {
    // The program name takes the place of argv[0], so the tables list only what follows it.
    args.insert(args.begin(), "bubble-shooter");
    std::vector<char*> argv;
    // Pointers are taken only after the insert, which may move the strings. From here on args must
    // not change, or argv would dangle.
    for (auto& a : args) argv.push_back(a.data());
    // As for main, argv ends in a null that argc does not count: with {"--marks"}, argc is 2 and
    // argv holds three pointers.
    argv.push_back(nullptr);
    Read r{readCommandLine(static_cast<int>(args.size()), argv.data(), platform), {}, {}};
    // Only Play goes on to GLUT. For Help, Version and Refuse the copies stay empty, which is why
    // those rows expect an empty list.
    if (r.line.command == Command::Play) {
        EXPECT_FALSE(r.line.glutArguments.empty());
        EXPECT_EQ(r.line.glutArguments.back(), nullptr);
        // Stops before the closing null, from which no std::string may be built: for name, -sync,
        // null the size is 3 and i takes 0 and 1. Adding to i instead of subtracting from the
        // unsigned size keeps an empty list from wrapping round.
        for (std::size_t i = 0; i + 1 < r.line.glutArguments.size(); ++i)
            r.glut.emplace_back(r.line.glutArguments[i]);
        if (r.line.display) r.display = r.line.display;
    }
    return r;
}

// One table row per command line. Rows that expect a refusal give its whole text, so the wording
// and the quoted argument are fixed too.
TEST(CommandLine, ReadsOptionsAndHandsGlutItsOwn) {
    const std::vector<std::string> justTheName{"bubble-shooter"};
    const struct {
        const char* name;
        std::vector<std::string> args;
        Command command;
        // Options read before the one that ends the program still count: --marks --version -h
        // expects Version with the marks on.
        bool marks;
        std::vector<std::string> glut;  // for Play
        std::string refusal;            // for Refuse
        // No value means that no scale was given, which differs from an explicit --scale=1. Being
        // last and defaulted, this field and the next can be left out of a row.
        std::optional<double> scale = std::nullopt;
        const char* display = nullptr;
    } cases[] = {
        {"nothing", {}, Command::Play, false, justTheName, ""},
        {"marks", {"--marks"}, Command::Play, true, justTheName, ""},
        {"marks twice", {"--marks", "--marks"}, Command::Play, true, justTheName, ""},
        {"help", {"--help"}, Command::Help, false, {}, ""},
        {"short help", {"-h"}, Command::Help, false, {}, ""},
        {"version", {"--version"}, Command::Version, false, {}, ""},
        {"GLUT's options and their values, in order, ours taken out",
         {"-display", ":5", "--marks", "-geometry", "300x400+0+0", "-iconic", "-direct", "-indirect",
          "-gldebug", "-sync"},
         Command::Play, true,
         {"bubble-shooter", "-display", ":5", "-geometry", "300x400+0+0", "-iconic", "-direct",
          "-indirect", "-gldebug", "-sync"},
         "", std::nullopt, ":5"},
        {"scale", {"--scale", "2"}, Command::Play, false, justTheName, "", 2},
        {"scale with =", {"--scale=3"}, Command::Play, false, justTheName, "", 3},
        {"the last scale", {"--scale", "2", "--marks", "--scale=1"}, Command::Play, true, justTheName, "", 1},
        {"scale among GLUT's", {"-display", ":5", "--scale", "2", "-sync"}, Command::Play, false,
         {"bubble-shooter", "-display", ":5", "-sync"}, "", 2, ":5"},
        {"scale 0", {"--scale", "0"}, Command::Refuse, false, {}, "bubble-shooter: invalid scale '0'"},
        {"a negative scale", {"--scale", "-2"}, Command::Refuse, false, {}, "bubble-shooter: invalid scale '-2'"},
        {"a quarter step", {"--scale=1.5"}, Command::Play, false, justTheName, "", 1.5},
        {"a fraction no quarter", {"--scale=1.3"}, Command::Refuse, false, {}, "bubble-shooter: invalid scale '1.3'"},
        {"a word", {"--scale", "big"}, Command::Refuse, false, {}, "bubble-shooter: invalid scale 'big'"},
        {"an empty scale", {"--scale="}, Command::Refuse, false, {}, "bubble-shooter: invalid scale ''"},
        {"more than any screen holds", {"--scale", "1001"}, Command::Refuse, false, {},
         "bubble-shooter: invalid scale '1001'"},
        {"a scale missing", {"--marks", "--scale"}, Command::Refuse, false, {},
         "bubble-shooter: value missing for option '--scale'"},
        // The next argument is the value, whatever it looks like.
        {"an option for a scale", {"--scale", "--help"}, Command::Refuse, false, {},
         "bubble-shooter: invalid scale '--help'"},
        {"scale run into its value", {"--scale2"}, Command::Refuse, false, {},
         "bubble-shooter: unknown option '--scale2'"},
        // GLUT takes the next argument as the value, whatever it looks like.
        {"a value that looks like an option", {"-display", "--help"}, Command::Play, false,
         {"bubble-shooter", "-display", "--help"}, "", std::nullopt, "--help"},
        // GLUT reports a value missing at the end itself.
        {"a value missing", {"--marks", "-geometry"}, Command::Play, true,
         {"bubble-shooter", "-geometry"}, ""},
        {"an unknown option", {"--bogus"}, Command::Refuse, false, {},
         "bubble-shooter: unknown option '--bogus'"},
        {"a short unknown option", {"-x"}, Command::Refuse, false, {},
         "bubble-shooter: unknown option '-x'"},
        {"one of ours with a value", {"--marks=yes"}, Command::Refuse, false, {},
         "bubble-shooter: unknown option '--marks=yes'"},
        {"GLUT's spelt with two dashes", {"--display", ":5"}, Command::Refuse, false, {},
         "bubble-shooter: unknown option '--display'"},
        {"an argument that is no option", {"board"}, Command::Refuse, false, {},
         "bubble-shooter: unexpected argument 'board'"},
        {"an empty argument", {""}, Command::Refuse, false, {}, "bubble-shooter: unexpected argument ''"},
        // The first that ends the program decides.
        {"help before an unknown option", {"--help", "--bogus"}, Command::Help, false, {}, ""},
        {"an unknown option before help", {"--bogus", "--help"}, Command::Refuse, false, {},
         "bubble-shooter: unknown option '--bogus'"},
        {"version before help", {"--marks", "--version", "-h"}, Command::Version, true, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = read(c.args);
        EXPECT_EQ(r.line.command, c.command);
        // A refused line is held only to its message and its empty GLUT list. The row "--marks
        // --scale" lists false for the marks, but that value is not compared.
        if (c.command != Command::Refuse) {
            EXPECT_EQ(r.line.colourMarks, c.marks);
            // Exact comparison works here because 1, 1.5, 2 and 3 have exact binary forms.
            EXPECT_EQ(r.line.scale, c.scale);
            // The null test comes first because a std::string cannot be made from a null pointer.
            // Comparing strings checks the text and not the address.
            EXPECT_EQ(r.display, c.display ? std::optional<std::string>(c.display) : std::nullopt);
        }
        EXPECT_EQ(r.glut, c.glut);
        // Checked for every command, so an accepted line must leave the refusal empty.
        EXPECT_EQ(r.line.refusal, c.refusal);
    }
}

// The same reader with the platform given. In the second row -iconic is accepted, yet the -direct
// after it still refuses the whole line, so nothing reaches the GLUT list.
TEST(CommandLine, OnWindowsHandsGlutOnlyTheOptionsThatDoSomethingThere) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> glut;  // for Play
        std::string refusal;
    } cases[] = {
        {{"-iconic", "--marks", "-gldebug", "-geometry", "300x400+0+0"},
         {"bubble-shooter", "-iconic", "-gldebug", "-geometry", "300x400+0+0"}, ""},
        {{"-display", ":5"}, {}, "bubble-shooter: unknown option '-display'"},
        {{"-iconic", "-direct"}, {}, "bubble-shooter: unknown option '-direct'"},
        {{"-indirect"}, {}, "bubble-shooter: unknown option '-indirect'"},
        {{"-sync"}, {}, "bubble-shooter: unknown option '-sync'"},
    };
    for (const auto& c : cases) {
        // Rows have no name here and are traced by their first argument, so a row needs at least
        // one.
        SCOPED_TRACE(c.args.front());
        const Read r = read(c.args, Platform::Windows);
        // The expected command follows from the refusal text: empty means Play, anything else
        // Refuse.
        EXPECT_EQ(r.line.command, c.refusal.empty() ? Command::Play : Command::Refuse);
        EXPECT_EQ(r.glut, c.glut);
        EXPECT_EQ(r.line.refusal, c.refusal);
        EXPECT_EQ(r.display, std::nullopt);
    }
}

// Calls the reader directly, since read() puts a program name in front of every line.
TEST(CommandLine, WithoutEvenAProgramNameGlutGetsNothing) {
    char* none[] = {nullptr};
    const CommandLine line = readCommandLine(0, none);
    EXPECT_EQ(line.command, Command::Play);
    // An assertion that stops the test, because the next line indexes the list. Even without a
    // name the list keeps its closing null.
    ASSERT_EQ(line.glutArguments.size(), 1u);
    EXPECT_EQ(line.glutArguments[0], nullptr);
}

// Both streams are compared whole, so text sent to the wrong one fails twice. Requests that are
// met give status 0 on out, a refusal gives 2 on err.
TEST(CommandLine, AnswersWhatItIsAskedOnTheRightStreamWithTheRightStatus) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string out, err;
    } cases[] = {
        {"help", {"--help"}, 0, USAGE, ""},
        {"version", {"--version"}, 0, "bubble-shooter " BUBBLE_VERSION "\n", ""},
        {"an unknown option", {"--bogus"}, 2, "",
         "bubble-shooter: unknown option '--bogus'\nTry 'bubble-shooter --help'.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New streams for each row, or the text of earlier rows would pile up.
        std::ostringstream out, err;
        EXPECT_EQ(answer(read(c.args).line, out, err), c.status);
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
}

// Checks the help text both ways: words that must occur and words of the other platform that must
// not.
TEST(CommandLine, TheHelpNamesEveryOptionKeyAndVariableOfItsPlatformAndNoOther) {
    const struct {
        Platform platform;
        // These are searched for as plain substrings, so the leading dash matters: "direct" would
        // be found inside "-indirect", but "-direct" is not.
        std::vector<const char*> named, unnamed;
    } platforms[] = {
        {Platform::X11,
         {"GDK_SCALE", "Xft.dpi", "-display", "-geometry", "-iconic", "-direct", "-indirect", "-gldebug", "-sync"},
         {"Windows"}},
        {Platform::Windows,
         {"scale Windows sets", "-geometry", "-iconic", "-gldebug"},
         {"GDK_SCALE", "Xft.dpi", "-display", "-direct", "-indirect", "-sync", "X options"}},
    };
    for (const auto& p : platforms) {
        const std::string help = usage(p.platform);
        SCOPED_TRACE(help);
        // Words common to both platforms. The blanks around the single letters and the comma in
        // "-h," keep them from matching inside other words, as "-h" would in "--help".
        for (const char* word : {"--marks", "--scale N", "--help", "-h,", "--version", "Left, Right", "Shift", "Up",
                                 "  f ", "  t ", "  r ", "q, Escape",
                                 "BUBBLE_SHOOTER_DRAWING=damage|kept|straightforward"})
            EXPECT_NE(help.find(word), std::string::npos) << word;
        for (const char* word : p.named) EXPECT_NE(help.find(word), std::string::npos) << word;
        for (const char* word : p.unnamed) EXPECT_EQ(help.find(word), std::string::npos) << word;
        // Short enough for a terminal of 80 columns.
        std::istringstream lines(help);
        // getline drops the newline, so a line of 79 characters passes and one of 80 fails. The
        // size counts bytes, so a character outside ASCII would count more than once.
        for (std::string l; std::getline(lines, l);) EXPECT_LE(l.size(), 79u) << l;
    }
}

}  // namespace
