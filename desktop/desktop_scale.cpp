/*
 * Converts between scale text, DPI and quarter steps. readScale splits its text at the first
 * point, giving the halves to readWhole and readQuarters, and desktopScale tries it on GDK_SCALE
 * before falling back to the DPI, rounded by nearestQuarter. The functions share no state;
 * unusable text yields an empty optional, or 1 from desktopScale.
 */
#include "desktop/desktop_scale.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
// A whole number from 1 to MOST_SCALE in decimal digits alone.
std::optional<int> readWhole(const char* text, std::size_t length) {
    if (length == 0) return std::nullopt;
    long value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Checked at every digit, so value never passes 10009 and a long run of digits cannot
        // overflow it.
        if (value > MOST_SCALE) return std::nullopt;
    }
    if (value < 1) return std::nullopt;
    return static_cast<int>(value);
}

// The quarters a fraction's digits after the point stand for; nothing for
// any fraction that is no whole number of quarters.
std::optional<int> readQuarters(const char* digits) {
    std::string fraction = digits;
    if (fraction.empty()) return std::nullopt;
    for (const char c : fraction)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // Only zeros stood here, as in "2.00"; "2." was refused before the stripping could make the
    // two look alike.
    if (fraction.empty()) return 0;
    if (fraction == "25") return 1;
    if (fraction == "5") return 2;
    if (fraction == "75") return 3;
    return std::nullopt;
}
}  // namespace

std::optional<double> readScale(const char* text) {
    if (text == nullptr) return std::nullopt;
    const char* point = std::strchr(text, '.');
    const std::size_t wholeLength = point != nullptr ? static_cast<std::size_t>(point - text) : std::strlen(text);
    const auto whole = readWhole(text, wholeLength);
    if (!whole) return std::nullopt;
    if (point == nullptr) return static_cast<double>(*whole);
    const auto quarters = readQuarters(point + 1);
    if (!quarters) return std::nullopt;
    const int total = *whole * QUARTERS + *quarters;
    // The whole part alone can pass where the sum does not: "1000.25" makes 4001 quarters, over
    // 4000.
    if (total > MOST_SCALE * QUARTERS) return std::nullopt;
    return static_cast<double>(total) / QUARTERS;
}

std::string scaleText(double scale) {
    const long quarters = std::lround(scale * QUARTERS);
    std::string text = std::to_string(quarters / QUARTERS);
    const char* const fractions[QUARTERS] = {"", ".25", ".5", ".75"};
    // The remainder indexes the table, so scale must not be negative; 1.75 is 7 quarters, giving
    // "1" and ".75".
    return text + fractions[quarters % QUARTERS];
}

double nearestQuarter(double scale) {
    const double quarters = std::floor(scale * QUARTERS + 0.5);
    return std::clamp(quarters, 1.0 * QUARTERS, 1.0 * MOST_SCALE * QUARTERS) / QUARTERS;
}

double desktopScale(const char* gdkScale, const char* xftDpi) {
    // Any point, even in "2.0", sends the choice on to the DPI.
    if (gdkScale != nullptr && std::strchr(gdkScale, '.') == nullptr)
        if (const auto scale = readScale(gdkScale)) return *scale;
    if (xftDpi == nullptr) return 1;
    char* end = nullptr;
    const double dpi = std::strtod(xftDpi, &end);
    while (end != xftDpi && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // strtod also accepts "inf" and "nan", hence the isfinite test.
    if (end == xftDpi || *end != '\0' || !std::isfinite(dpi) || dpi <= 0) return 1;
    // 110 DPI is about 4.58 quarters, which rounds to 5: 1.25.
    return nearestQuarter(dpi / 96);
}
