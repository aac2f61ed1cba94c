// The game's sine, cosine and arctangent of the arguments on standard input,
// one a line ("sin X", "cos X", "atan2 Y X", doubles in any form strtod
// reads), each answer a line in hexadecimal: tools/trig-accuracy checks
// them against a reference of many more digits.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/trig.h"

int main() {
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        char* rest = nullptr;
        double result = 0.0;
        if (std::strncmp(line, "sin ", 4) == 0) {
            result = trig::sin(std::strtod(line + 4, &rest));
        } else if (std::strncmp(line, "cos ", 4) == 0) {
            result = trig::cos(std::strtod(line + 4, &rest));
        } else if (std::strncmp(line, "atan2 ", 6) == 0) {
            const double y = std::strtod(line + 6, &rest);
            result = trig::atan2(y, std::strtod(rest, &rest));
        } else {
            std::fprintf(stderr, "trig_values: not understood: %s", line);
            return 2;
        }
        std::printf("%a\n", result);
    }
    return 0;
}
