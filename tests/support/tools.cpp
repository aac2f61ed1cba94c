// Finding the optional programs that some tests run, on PATH as execlp and
// popen find them.
#include "tests/support/tools.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

std::string missingTool(const std::string& program, const std::string& package) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (access(((dir.empty() ? "." : dir) + "/" + program).c_str(), X_OK) == 0) return "";
    return "needs " + program + " (Debian package " + package + "), which is not on PATH";
}

bool testToolsRequired() {
    const char* required = std::getenv("BUBBLE_REQUIRE_TEST_TOOLS");
    return required && std::string(required) == "1";
}
