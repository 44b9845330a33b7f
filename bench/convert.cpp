// Converting clips into sprite sheets at start-up: 100 clips of 30 frames of
// 65 x 65 with identical-frame merging, as the animation-cache screen does
// for the pipes and fills. Reported: items_per_second = clips per second.
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "vantorgame/AnimationUtils.hpp"
#include "vantorgame/AnimationConfig.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <memory>
#include <vector>

using namespace zozizav;

namespace {

// A pipe section that fills over 20 frames and then holds full for 10 (merged).
class FillingPipe : public platform::MovieClip {
public:
    // The first drawing is asked for in this body, when _variant is already set. From the base
    // constructor a virtual call would not yet reach this class's drawFrame.
    explicit FillingPipe(int variant) : platform::MovieClip(30), _variant(variant) { redrawFrame(); }

protected:
    void drawFrame(int frame) override
    {
        auto& g = graphics();
        g.clear();
        // Frame 5 gives 0.25, a fluid bar 13.25 wide; from frame 20 on the value stays at 1, so
        // the later frames draw exactly the same and can be merged. The divisor must stay a
        // floating-point number, or the fraction would be cut to 0 or 1.
        double fill = std::min(frame, 20) / 20.0;
        g.lineStyle(2, 0x222222);
        g.beginFill(0x8A8F99);
        g.drawRoundRect(4, 22, 57, 21, 8);
        g.endFill();
        g.lineStyle();
        g.beginGradientFill(platform::GradientType::Linear, {0x2E7D32, 0xA5D6A7}, {1, 1}, {0, 255},
                            platform::Graphics::gradientBox(57, 21, std::numbers::pi / 2, 4, 22));
        g.drawRect(6, 25, 53 * fill, 15);
        g.endFill();
        g.beginFill(0xFFFFFF, 0.4);
        // The highlight has 7 positions and the curve below 5 bends, so the variants give 35
        // different looks: variant 35 draws the same as variant 0.
        g.drawEllipse(8 + (_variant % 7), 26, 20, 5);
        g.endFill();
        g.lineStyle(1.5, 0x111111);
        g.moveTo(4, 32.5);
        g.curveTo(32, 28 + _variant % 5, 61, 32.5);
    }

private:
    int _variant;
};

// The definitions are built once outside the timing; each pass then converts the same 100 again.
void BM_ConvertHundredClips(benchmark::State& state)
{
    std::vector<std::shared_ptr<AnimationConfig>> definitions;
    for (int i = 0; i < 100; ++i) {
        auto d = std::make_shared<AnimationConfig>();
        d->type = "fill" + std::to_string(i);
        d->assetType = AssetTypes::MOVIECLIP_AS_BITMAP;
        d->frames = 30;
        d->frameWidth = 65;
        d->frameHeight = 65;
        d->optimizeFrames = true;
        // The index is captured by value because the factory can be called after this loop has
        // ended.
        d->assetClass = ArtResource::clip(d->type, [i] { return std::make_shared<FillingPipe>(i); });
        definitions.push_back(d);
    }
    std::size_t cells = 0;
    for (auto _ : state) {
        for (auto& d : definitions) {
            AnimationUtils::createSpriteSheetFromMovieClip(*d);
            // Counts the cells across the sheet's width, read after the conversion has set
            // spriteSheet: a sheet 1300 wide adds 20. The 65 must match frameWidth above.
            cells += std::size_t(d->spriteSheet->width() / 65);
        }
    }
    benchmark::DoNotOptimize(cells);
    state.SetItemsProcessed(state.iterations() * 100);
    // The cell count runs on over all passes, so it is divided by passes times clips. The 100 here
    // and in the line above must follow the number of definitions.
    state.counters["cells_per_clip"] = double(cells) / double(state.iterations() * 100);
}
BENCHMARK(BM_ConvertHundredClips)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
