// The drawing chosen for a renderer, and BUBBLE_SHOOTER_DRAWING over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/render.h"
#include "tests/render/gl_window.h"

// Real GL_RENDERER strings: partial presents where a frame costs what it
// touches, Mesa's CPU renderers; the kept drawing, with a swap paced to the
// display, everywhere else.
TEST(DrawingChoice, EachRendererGetsItsDrawing) {
    struct Case {
        // Null stands for no current context, which the last row covers; it must still give a
        // drawing.
        const char* renderer;
        FrameDrawing drawing;
    };
    const std::vector<Case> cases = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", FrameDrawing::Damage},
        {"llvmpipe (LLVM 12.0.0, 128 bits)", FrameDrawing::Damage},
        {"softpipe", FrameDrawing::Damage},
        {"Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)", FrameDrawing::Damage},
        {"Gallium 0.4 on softpipe", FrameDrawing::Damage},
        {"Software Rasterizer", FrameDrawing::Damage},
        // Mesa's GPU drivers, whose names may hold "LLVM" but not llvmpipe.
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", FrameDrawing::Kept},
        {"Mesa DRI Intel(R) HD Graphics 4000 (IVB GT2)", FrameDrawing::Kept},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", FrameDrawing::Kept},
        {"NV136", FrameDrawing::Kept},
        {"Mali-G52 (Panfrost)", FrameDrawing::Kept},
        // Other vendors' drivers.
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", FrameDrawing::Kept},
        {"AMD Radeon Pro 5500M OpenGL Engine", FrameDrawing::Kept},
        {"Apple M1", FrameDrawing::Kept},
        // Virtual machines' GPUs.
        {"virgl", FrameDrawing::Kept},
        {"SVGA3D; build: RELEASE;  LLVM;", FrameDrawing::Kept},
        {"D3D12 (NVIDIA GeForce RTX 3060)", FrameDrawing::Kept},
        // No current context.
        {nullptr, FrameDrawing::Kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.renderer == nullptr ? "no renderer" : c.renderer);
        // Capturing starts before the call and ends at GetCapturedStderr. GoogleTest allows one
        // stderr capture at a time, so each pass must end its own; the EXPECT between them lets
        // the pass go on after a wrong drawing, where an ASSERT would leave the capture open.
        testing::internal::CaptureStderr();
        // A null setting leaves the choice to the renderer and prints nothing, unlike the empty
        // string, which the next test expects to be reported.
        EXPECT_EQ(chooseDrawing(c.renderer, nullptr), c.drawing);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(DrawingChoice, TheSettingOverridesTheRendererAndAnythingElseIsNamed) {
    struct Case {
        // Neither pointer may be null in this table: the trace in the loop appends both to a
        // std::string.
        const char* setting;
        const char* renderer;
        FrameDrawing drawing;
        // All that stderr receives, final newline included; empty when the setting is one of the
        // three names.
        std::string reported;
    };
    // By the renderer alone, cpu gets Damage and gpu gets Kept. Pairing "damage" with gpu and
    // "kept" with cpu therefore shows that the setting wins, as the renderer would give the
    // opposite.
    const char* const cpu = "llvmpipe (LLVM 15.0.6, 256 bits)";
    const char* const gpu = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
    // Names match by exact case: "Damage" is reported, and its row ends in Damage only because
    // llvmpipe suggests it.
    const std::vector<Case> cases = {
        {"damage", gpu, FrameDrawing::Damage, ""},
        {"kept", cpu, FrameDrawing::Kept, ""},
        {"straightforward", cpu, FrameDrawing::Straightforward, ""},
        {"straightforward", gpu, FrameDrawing::Straightforward, ""},
        {"Damage", cpu, FrameDrawing::Damage,
         "BUBBLE_SHOOTER_DRAWING is \"Damage\", none of damage, kept, straightforward: drawing as this "
         "renderer suggests, damage\n"},
        {"", gpu, FrameDrawing::Kept,
         "BUBBLE_SHOOTER_DRAWING is \"\", none of damage, kept, straightforward: drawing as this "
         "renderer suggests, kept\n"},
        {"fast", gpu, FrameDrawing::Kept,
         "BUBBLE_SHOOTER_DRAWING is \"fast\", none of damage, kept, straightforward: drawing as this "
         "renderer suggests, kept\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.setting + "\" on " + c.renderer);
        testing::internal::CaptureStderr();
        EXPECT_EQ(chooseDrawing(c.renderer, c.setting), c.drawing);
        // The whole text is compared, so a change to the message's wording must be made in the
        // table too.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.reported);
    }
}
