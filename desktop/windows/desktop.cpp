// What the game asks of its desktop, answered on Windows: the screen, its
// work area and a window's frame at the DPI of the monitor the window opens
// on; the rest GLUT and Windows already do as the game wants.
#include <windows.h>

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop/desktop.h"
#include "desktop/desktop_scale.h"

namespace {
// A function of a DLL that older Windows lack, looked up by name.
template <typename Function>
Function lookUp(HMODULE module, const char* name) {
    // Through a function of no arguments, which converts to any other.
    using Any = void (*)();
    return module != nullptr ? reinterpret_cast<Function>(reinterpret_cast<Any>(GetProcAddress(module, name)))
                             : nullptr;
}

// The style freeglut gives a top-level window.
constexpr DWORD WINDOW_STYLE = WS_OVERLAPPEDWINDOW;

// The DPI of the monitor that holds the start-up window's corner. The
// program is DPI-aware per monitor (its manifest), so Windows tells each
// monitor's own DPI and never stretches the window's pixels.
// GetDpiForMonitor came with Windows 8.1; before it, and where it fails, the
// desktop's DPI serves.
UINT startMonitorDpi(const ScreenArea& window) {
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
        const auto getDpi = lookUp<GetDpiForMonitorFunction>(shcore, "GetDpiForMonitor");
        UINT x = 0, y = 0;
        const HMONITOR monitor = MonitorFromPoint(POINT{window.x, window.y}, MONITOR_DEFAULTTOPRIMARY);
        // 0: the effective DPI, the one the user's scale setting gives.
        const bool told = getDpi != nullptr && getDpi(monitor, 0, &x, &y) == S_OK && x > 0;
        FreeLibrary(shcore);
        if (told) return x;
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

// The frame Windows puts around a window of freeglut's style at that DPI.
FrameExtents frameAt(UINT dpi) {
    RECT rect{0, 0, 0, 0};
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    const auto adjustForDpi = lookUp<AdjustForDpi>(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi");
    if (!(adjustForDpi != nullptr && adjustForDpi(&rect, WINDOW_STYLE, FALSE, 0, dpi)))
        AdjustWindowRectEx(&rect, WINDOW_STYLE, FALSE, 0);
    FrameExtents frame;
    frame.left = -rect.left;
    frame.top = -rect.top;
    frame.right = rect.right;
    frame.bottom = rect.bottom;
    return frame;
}
}  // namespace

DesktopFacts readDesktop(const char*, const ScreenArea& startWindow) {
    DesktopFacts desktop;
    desktop.screenWidth = GetSystemMetrics(SM_CXSCREEN);
    desktop.screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const UINT dpi = startMonitorDpi(startWindow);
    // To the nearest quarter, as the X resource Xft.dpi is: 125 to 175 % are
    // 1.25 to 1.75.
    desktop.scale = desktopScale(nullptr, std::to_string(dpi).c_str());
    RECT work{0, 0, 0, 0};
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) && work.right > work.left && work.bottom > work.top) {
        desktop.hasWorkArea = true;
        desktop.workArea = ScreenArea{work.left, work.top, work.right - work.left, work.bottom - work.top};
    }
    desktop.frame = frameAt(dpi);
    return desktop;
}

void mendVanishedWindowManager() {
    // Windows has no window manager that could vanish. But freeglut takes
    // the X variable DISPLAY, where it is set, for the name of the display
    // device to measure the screen by, on Windows too, and warns on
    // standard error when no device has that name: Wine hands the Unix
    // environment's DISPLAY to every program (and needs it there: its X
    // driver connects to that display), as do the Unix-like shells of
    // Windows that run an X server. So it is taken out of the C runtime's
    // table of the environment alone, which getenv reads, and Windows' own
    // environment keeps it. (-display itself, X's option, is refused on
    // Windows with the other options that do nothing there.)
    char** entry = _environ;
    while (entry != nullptr && *entry != nullptr && _strnicmp(*entry, "DISPLAY=", 8) != 0) ++entry;
    if (entry == nullptr || *entry == nullptr) return;
    for (; *entry != nullptr; ++entry) entry[0] = entry[1];
}

void releaseDesktop() {}

// The window's icon is the program's icon resource GLUT_ICON, which
// freeglut gives the class of its windows, and its title is
// glutCreateWindow's; task bars group the windows of one program by
// themselves.
void identifyWindow() {}

// Windows repeats a held key as key-downs alone, each marked as a repeat,
// and sends the key-up once, when the key is let go.
bool askForRepeatsAsPresses() { return true; }

// freeglut takes the window to full screen itself, on the monitor that
// holds most of it, from that monitor's corner; but in two steps: it takes
// the frame away first, and then sizes the window to the monitor when it
// next goes over the window's pending changes. The first step alone gave
// the game a reshape to the window's outer size, and so a game more than
// on Linux. The shell's requests for the corner and a size, made with
// glutFullScreen, are in the first pass: freeglut puts the monitor's
// corner and size in their place and does both steps in one.
bool windowManagerDoesFullScreen() { return false; }

// WGL has no way to present a part of a window: the damage drawing hands
// the frame to the kept one, which swaps.
PartialPresent partialPresent() { return nullptr; }

const void* currentGlContext() { return wglGetCurrentContext(); }
