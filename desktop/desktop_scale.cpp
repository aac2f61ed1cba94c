#include "desktop/desktop_scale.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

std::optional<int> readScale(const char* text) {
    if (text == nullptr || *text == '\0') return std::nullopt;
    long value = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (!std::isdigit(static_cast<unsigned char>(*c))) return std::nullopt;
        value = value * 10 + (*c - '0');
        if (value > MOST_SCALE) return std::nullopt;
    }
    if (value < 1) return std::nullopt;
    return static_cast<int>(value);
}

int desktopScale(const char* gdkScale, const char* xftDpi) {
    if (const auto scale = readScale(gdkScale)) return *scale;
    if (xftDpi == nullptr) return 1;
    char* end = nullptr;
    const double dpi = std::strtod(xftDpi, &end);
    while (end != xftDpi && std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (end == xftDpi || *end != '\0' || !std::isfinite(dpi) || dpi <= 0) return 1;
    return static_cast<int>(std::clamp(std::floor(dpi / 96 + 0.5), 1.0, static_cast<double>(MOST_SCALE)));
}
