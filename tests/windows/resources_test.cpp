// What the Windows program carries for Windows to read, looked up as
// Windows looks it up, in the built program: that it is a windowed program,
// the manifest that makes it aware of each monitor's DPI, the icon that
// freeglut gives its window and Explorer shows, and the version. Under Wine
// the first two change nothing a test of the running game could see (Wine
// hands a program of either kind the streams it was started with, and tells
// it the DPI whatever its manifest says), so they are read here.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        program = LoadLibraryExA(BUBBLE_GAME_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(program, nullptr) << "cannot read " << BUBBLE_GAME_EXE;
    }
    void TearDown() override {
        if (program) FreeLibrary(program);
    }

    // A resource's bytes; empty where the program has none.
    std::string resource(LPCSTR name, LPCSTR type) const {
        const HRSRC found = FindResourceA(program, name, type);
        if (found == nullptr) return "";
        const HGLOBAL loaded = LoadResource(program, found);
        const char* bytes = static_cast<const char*>(LockResource(loaded));
        return bytes ? std::string(bytes, SizeofResource(program, found)) : "";
    }

    HMODULE program = nullptr;
};

// Explorer opens a console window for a console program, none for a
// windowed one.
TEST(Program, IsAWindowedProgram) {
    std::ifstream file(BUBBLE_GAME_EXE, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), sizeof(IMAGE_DOS_HEADER));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data());
    ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
    ASSERT_GE(bytes.size(), dos->e_lfanew + sizeof(IMAGE_NT_HEADERS64));
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(bytes.data() + dos->e_lfanew);
    ASSERT_EQ(nt->Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(nt->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC);  // PE32+
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST_F(Resources, TheManifestMakesItAwareOfEachMonitorsDpi) {
    const std::string manifest = resource(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos) << manifest;
}

TEST_F(Resources, TheIconFreeglutGivesTheWindowHasEverySize) {
    // The icon group: a header of three words, then an entry of 14 bytes
    // for each image, its width first (0 for 256).
    const std::string group = resource("GLUT_ICON", MAKEINTRESOURCEA(14));
    ASSERT_GE(group.size(), 6u) << "no icon GLUT_ICON";
    const int count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5]) << 8;
    std::vector<int> sizes;
    for (int i = 0; i < count && 6 + 14 * (i + 1) <= static_cast<int>(group.size()); ++i) {
        const int width = static_cast<unsigned char>(group[6 + 14 * i]);
        sizes.push_back(width == 0 ? 256 : width);
    }
    EXPECT_EQ(sizes, std::vector<int>({BUBBLE_WINDOWS_ICON_SIZES}));
    // What Windows picks for a window's large icon loads.
    const HICON icon = static_cast<HICON>(LoadImageA(program, "GLUT_ICON", IMAGE_ICON, 32, 32, 0));
    EXPECT_NE(icon, nullptr);
    if (icon) DestroyIcon(icon);
}

TEST_F(Resources, TheVersionIsTheGamesWithItsNameAndCopyright) {
    const std::string info = resource(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(16));
    ASSERT_FALSE(info.empty()) << "no version resource";
    std::vector<char> copy(info.begin(), info.end());
    const auto value = [&](const char* name) -> std::string {
        void* text = nullptr;
        UINT length = 0;
        const std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueA(copy.data(), path.c_str(), &text, &length) || text == nullptr) return "";
        return std::string(static_cast<const char*>(text));
    };
    EXPECT_EQ(value("ProductName"), "Bubble Shooter");
    EXPECT_EQ(value("ProductVersion"), BUBBLE_VERSION);
    EXPECT_EQ(value("FileVersion"), BUBBLE_VERSION);
    EXPECT_EQ(value("OriginalFilename"), "bubble-shooter.exe");
    EXPECT_NE(value("LegalCopyright").find("the Bubble Shooter developers"), std::string::npos);
    void* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(copy.data(), "\\", &fixed, &length));
    const auto* numbers = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    const std::string dotted = std::to_string(HIWORD(numbers->dwProductVersionMS)) + "." +
                               std::to_string(LOWORD(numbers->dwProductVersionMS)) + "." +
                               std::to_string(HIWORD(numbers->dwProductVersionLS));
    EXPECT_EQ(dotted, BUBBLE_VERSION);
}

}  // namespace
