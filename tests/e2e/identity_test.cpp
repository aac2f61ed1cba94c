// What the window tells the desktop: whose it is (WM_CLASS, as the desktop
// entry's StartupWMClass names it, and as a window manager sees it), which
// process shows it, and the game's icon, pixel for pixel the icon files that
// are installed.
#include <cstdio>
#include <map>
#include <sstream>

#include "tests/e2e/game_window.h"
#include "tools/png_pixels.h"

namespace {

const int WINDOW_ICON_SIZES[] = {16, 32, 48, 64};

std::string iconFile(int size) {
    return std::string(BUBBLE_ICON_DIR) + "/" + std::to_string(size) + "x" + std::to_string(size) +
           "/bubble-shooter.png";
}

// The same file read by netpbm's pngtopam, as ARGB.
PngPixels readByNetpbm(const std::string& path) {
    PngPixels image;
    FILE* pipe = popen(("pngtopam -alphapam '" + path + "'").c_str(), "r");
    if (!pipe) return image;
    std::string pam;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) pam.append(buffer, n);
    pclose(pipe);
    const size_t end = pam.find("ENDHDR\n");
    if (end == std::string::npos) return image;
    std::istringstream header(pam.substr(0, end));
    int depth = 0, maxval = 0;
    for (std::string key; header >> key;) {
        if (key == "WIDTH") header >> image.width;
        if (key == "HEIGHT") header >> image.height;
        if (key == "DEPTH") header >> depth;
        if (key == "MAXVAL") header >> maxval;
    }
    const size_t count = static_cast<size_t>(image.width) * image.height;
    if (depth != 4 || maxval != 255 || pam.size() - end - 7 != count * 4) return PngPixels{};
    const auto* p = reinterpret_cast<const unsigned char*>(pam.data() + end + 7);
    for (size_t i = 0; i < count; ++i, p += 4)
        image.argb.push_back(std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
    return image;
}

// _NET_WM_ICON is any number of icons, each its width, its height, then
// width x height ARGB pixels; a size listed twice or a short tail is a fault.
::testing::AssertionResult splitIcons(const std::vector<unsigned long>& values,
                                      std::map<int, std::vector<std::uint32_t>>& icons) {
    for (size_t at = 0; at < values.size();) {
        if (values.size() - at < 2) return ::testing::AssertionFailure() << "a lone value at the end, " << at;
        const unsigned long width = values[at], height = values[at + 1];
        if (width != height || width == 0 || width > 1024)
            return ::testing::AssertionFailure() << "an icon of " << width << " x " << height << " at " << at;
        at += 2;
        if (values.size() - at < width * height)
            return ::testing::AssertionFailure() << "the " << width << " px icon is cut short";
        if (icons.count(static_cast<int>(width)))
            return ::testing::AssertionFailure() << "two icons of " << width << " px";
        icons[static_cast<int>(width)].assign(values.begin() + at, values.begin() + at + width * height);
        at += width * height;
    }
    return ::testing::AssertionSuccess();
}

using WindowIdentity = GameWindowTest;

TEST_F(WindowIdentity, NamesTheGameAndItsProcess) {
    EXPECT_EQ(x->windowClass(window), (std::pair<std::string, std::string>{"bubble-shooter", "Bubble-shooter"}));
    EXPECT_EQ(x->cardinals(window, "_NET_WM_PID"), std::vector<unsigned long>{static_cast<unsigned long>(program->pid())});
    // Nothing of it reaches the console.
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

TEST_F(WindowIdentity, ShowsTheInstalledIconAtEachSize) {
    std::map<int, std::vector<std::uint32_t>> icons;
    ASSERT_TRUE(splitIcons(x->cardinals(window, "_NET_WM_ICON"), icons));
    std::vector<int> sizes;
    for (const auto& icon : icons) sizes.push_back(icon.first);
    EXPECT_EQ(sizes, std::vector<int>(std::begin(WINDOW_ICON_SIZES), std::end(WINDOW_ICON_SIZES)));

    for (const int size : WINDOW_ICON_SIZES) {
        SCOPED_TRACE(iconFile(size));
        const PngPixels file = readPng(iconFile(size));
        ASSERT_EQ(file.width, size);
        ASSERT_EQ(file.height, size);

        const auto shown = icons.find(size);
        if (shown == icons.end()) continue;  // reported above
        std::ostringstream first;
        for (size_t i = 0; i < file.argb.size() && first.str().empty(); ++i)
            if (shown->second[i] != file.argb[i])
                first << "pixel (" << i % size << ", " << i / size << "): " << std::hex << shown->second[i]
                      << " shown, " << file.argb[i] << " in the file";
        EXPECT_EQ(first.str(), "");
    }
}

// The reader the build embeds the icon with, checked against another: a
// misread file would otherwise show the same wrong pixels in the window and
// in the file.
TEST(WindowIconFiles, ReadAsNetpbmReadsThem) {
    NEED_TOOL("pngtopam", "netpbm");
    for (const int size : WINDOW_ICON_SIZES) {
        SCOPED_TRACE(iconFile(size));
        const PngPixels file = readPng(iconFile(size));
        ASSERT_EQ(file.width, size);
        ASSERT_TRUE(file.argb == readByNetpbm(iconFile(size)).argb) << "pngtopam reads other pixels";
    }
}

// A window manager reads WM_CLASS when it takes a window on, and may never
// look again; openbox keeps what it read as _OB_APP_NAME and _OB_APP_CLASS.
class WindowIdentityUnderWindowManager : public GameWindowTest {
protected:
    WindowIdentityUnderWindowManager() : GameWindowTest(Desktop::WindowManager) {}
};

TEST_F(WindowIdentityUnderWindowManager, TheWindowManagerTakesTheWindowOnWithItsClass) {
    EXPECT_EQ(x->text(window, "_OB_APP_NAME"), "bubble-shooter");
    EXPECT_EQ(x->text(window, "_OB_APP_CLASS"), "Bubble-shooter");
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

}  // namespace
