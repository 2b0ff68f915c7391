// One busy frame: 2,000 textured, transformed quads on the GPU layer and 50
// text fields on the classic tree at 1280 × 800, drawn through SDL's
// software renderer and through the null renderer.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/display/TextField.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/gpu/Mesh.hpp"
#include "platform/screen/Display.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/GpuScene.hpp"

using namespace platform;

namespace {
// Builds one fixed scene outside the timed loop, then in each iteration turns a tenth of the
// images and draws a frame. Both backends get the same scene and the same sequence of angles, so
// their difference comes from the renderer behind the display.
void frame(benchmark::State& state, screen::Backend backend) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(1280, 800, backend));
    testsupport::GpuScene scene(d);
    auto& root = scene.root();
    auto page = std::make_shared<display::BitmapData>(256, 256, true, 0);
    // Opaque ARGB gradient with red from x and green from y: pixel (1, 2) is 0xFF010280.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) page->setPixel32(x, y, 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8 | 0x80);
    auto tex = gpu::Texture::fromBitmapData(page);
    std::vector<gpu::TexturePtr> regions;
    // Sixteen 45-pixel cells on a 64-pixel grid, all cut from one texture: i = 6 starts at (128,
    // 64).
    for (int i = 0; i < 16; ++i)
        regions.push_back(gpu::Texture::fromTexture(tex, display::Rectangle{double(i % 4) * 64, double(i / 4) * 64, 45, 45}));
    std::vector<std::shared_ptr<gpu::Image>> images;
    for (int i = 0; i < 2000; ++i) {
        auto img = std::make_shared<gpu::Image>(regions[size_t(i) % regions.size()]);
        // Multiplying and wrapping scatters the quads the same way on every run: i = 100 lands at
        // (1220, 740).
        img->setX(double((i * 37) % 1240));
        img->setY(double((i * 53) % 760));
        // Half of 45, so rotation and scaling turn about the quad's centre.
        img->setPivotX(22.5), img->setPivotY(22.5);
        img->setRotationRadians(i * 0.1);
        img->setScale(0.5 + (i % 7) * 0.1);
        // Alpha runs from 0.6 to 0.9, so no quad is opaque and each needs blending.
        img->setAlpha(0.6 + (i % 4) * 0.1);
        root.addChild(img);
        images.push_back(img);
    }
    for (int i = 0; i < 50; ++i) {
        auto tf = std::make_shared<display::TextField>();
        tf->setDefaultTextFormat(display::TextFormat("_sans", 16, 0xFFFFFF, i % 2 == 0));
        tf->setAutoSize("left");
        tf->setText("Score " + std::to_string(i * 1234));
        tf->setX(double((i % 10) * 120));
        tf->setY(double((i / 10) * 150 + 20));
        d.stage()->addChild(tf);
    }
    // One frame before timing keeps first-draw work out of the measurement.
    d.renderFrame(true);
    double t = 0;
    for (auto _ : state) {
        t += 1;
        // The angle depends on t, so these 200 images differ from frame to frame while the other
        // 1800 stay still.
        for (size_t i = 0; i < images.size(); i += 10) images[i]->setRotationRadians(t * 0.05 + double(i));
        d.renderFrame(true);
        benchmark::ClobberMemory();
    }
}
}  // namespace

static void BM_FrameSoftware(benchmark::State& s) { frame(s, screen::Backend::Software); }
static void BM_FrameNull(benchmark::State& s) { frame(s, screen::Backend::Null); }
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameNull)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
