#pragma once
// A test's own connection to an X server: it finds a window by its title,
// reads the window's geometry, properties and pixels, drives real input
// through the XTest extension (pointer, buttons, keys) as a user would, and
// asks a window manager for what its pagers and taskbars may ask.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

typedef struct _XDisplay Display;
typedef unsigned long XWindow;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};
std::string toString(const Rgb& c);
// Whether a pixel shows a colour: the renderer's rounding of fractions such
// as 0.25 to 8 bits is its own, so each component may be one or two off.
bool looksLike(const Rgb& seen, const Rgb& colour);
// The 8-bit colour a window shows for a GL colour of three components 0 to 1.
Rgb rgbOf(const float colour[3]);

struct Rect {
    int x = 0;  // of the top-left corner, relative to the screen
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// A copy of a window's pixels, row 0 at the top as X has it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, or OFF_SCREEN
    static constexpr std::uint32_t OFF_SCREEN = 0xFF000000;
    // The pixels a unit of the game's scene takes across and up.
    double unit = 1;

    bool empty() const { return pixels.empty(); }
    // (-1, -1, -1) outside the image or off the screen.
    Rgb at(int x, int y) const;
    // The pixel under a point of the game's scene: origin bottom-left, y up,
    // `unit` pixels a unit.
    Rgb scene(double x, double y) const;
};

class XClient {
public:
    // Connects to `display`; throws std::runtime_error when it cannot, or
    // when the server lacks XTest.
    explicit XClient(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    Display* display() const { return dpy_; }
    Rect screen() const;
    XWindow root() const;

    // A viewable window with this title, or 0 when there is none: a child of
    // the root, or with a window manager one inside the frame it put around it.
    XWindow findWindow(const std::string& title);
    // A window property of 32-bit items of any type (cardinals, atoms,
    // windows); empty when the window has no such property.
    std::vector<unsigned long> property(XWindow window, const std::string& name);
    // The atom of a name (created if it did not exist yet).
    unsigned long atom(const std::string& name);
    // Sends the window manager a request about `window`, as a pager or a
    // taskbar does: a client message to the root window.
    void askWindowManager(XWindow window, const std::string& message,
                          const std::array<long, 5>& data);
    // The window's drawing area on the screen; a zero rect once it is gone.
    Rect geometry(XWindow window);
    // The window's pixels; empty when the window is gone or not viewable.
    // The part of the window off the screen reads as (-1, -1, -1).
    Image capture(XWindow window);
    // Sets the X resources of the display, as xrdb does: the
    // RESOURCE_MANAGER property of the root window, which programs read
    // when they open the display.
    void setResources(const std::string& resources);
    // Asks the server to resize the window, as a user dragging its edge would
    // through a window manager.
    void resize(XWindow window, int width, int height);
    // Gives the window the keyboard focus, as a click on it through a window
    // manager would, wherever the pointer is.
    void focus(XWindow window);

    // Input, on the screen's coordinates or the window's own.
    void movePointer(int x, int y);
    void movePointerIn(XWindow window, int x, int y);
    void pressButton(int button);
    void releaseButton(int button);
    void click(int button);
    // Types one character as a key press and release, with Shift for the
    // upper-case letters.
    void type(char c);
    // A press and release of the key of this keysym, with Shift held when asked.
    void pressKeysym(unsigned long keysym, bool shift = false);
    // The key held down, and let go; the server repeats a held key as it
    // repeats a user's.
    void holdKeysym(unsigned long keysym);
    void releaseKeysym(unsigned long keysym);

    // Waits until the server has handled every request sent so far.
    void sync();

    // What the window tells the desktop about itself: WM_CLASS's instance
    // and class names (empty when it has none), and the values of a 32-bit
    // CARDINAL property (empty when it is unset or of another type).
    std::pair<std::string, std::string> windowClass(XWindow window);
    std::vector<unsigned long> cardinals(XWindow window, const std::string& property);
    // A text property of any type (STRING, UTF8_STRING); empty when unset.
    std::string text(XWindow window, const std::string& property);

private:
    // The items of a 32-bit property of this type (AnyPropertyType for any).
    std::vector<unsigned long> items32(XWindow window, const std::string& property, unsigned long type);

    Display* dpy_ = nullptr;
};
