// The game's standard streams on Windows. It is a windowed program, so that
// started from Explorer or a shortcut no console window opens for it, not
// even for a moment. Started from a console, it writes to that console: its
// banner on standard output, its diagnostics on standard error. A stream
// handed over already (to a file, a pipe, a test) stays as it was.
#include <windows.h>

#include <cstdio>

namespace {
bool handedOver(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Before main, so that --help and --version, which answer before anything
// else, find the streams ready; the C++ streams write through these.
struct ParentConsole {
    ParentConsole() {
        const bool out = handedOver(STD_OUTPUT_HANDLE);
        const bool err = handedOver(STD_ERROR_HANDLE);
        if (out && err) return;
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;  // none: Explorer
        if (!out) std::freopen("CONOUT$", "w", stdout);
        if (!err) std::freopen("CONOUT$", "w", stderr);
    }
} parentConsole;
}  // namespace
