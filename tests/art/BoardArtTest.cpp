// What every picture of the board must show once rendered: a shape of its own
// rather than a box, colour and shading, smooth and inked edges, and frames
// that move.
#include "ArtProbe.hpp"

#include "art/ArtFamilies.hpp"
#include "art/board/BoardArt.hpp"
#include "art/kit/ArtFrames.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zozizav {
namespace {

enum class Look {
    Object,       // stands on the tile: shaped, smooth, inked
    Ground,       // fills its square
    ShapedGround, // water and roads: shaped and inked where they meet dry ground
    Overlay,      // drawn over a piece: shaped and smooth (gas, scaffolds)
    InkedOverlay, // an overlay with an inked outline (cracks)
};

struct Case {
    std::string id;
    Look look;
};

std::vector<Case> cases()
{
    std::vector<Case> out;
    for (const ArtFamilies::Entry& e : ArtFamilies::all()) {
        if (e.family != "board") {
            continue;
        }
        const std::string f = e.group, id = e.id;
        Look look = Look::Object;
        if (f == "background" || f == "ground" || id == "WATER_1") {
            look = Look::Ground;
        } else if (f == "water" || f == "road") {
            look = Look::ShapedGround;
        } else if (f == "fill" || f == "build") {
            look = Look::Overlay;
        } else if (f == "crack") {
            look = Look::InkedOverlay;
        }
        out.push_back({id, look});
    }
    for (const std::string& name : BoardArt::classOnly()) {
        out.push_back({name, Look::Object});
    }
    return out;
}

int framesOf(const std::string& id)
{
    const auto& defs = artprobe::definitions();
    if (const auto it = defs.find(id); it != defs.end() && it->second.frames > 0) {
        return it->second.frames;
    }
    return ArtFrames::frameCount(artprobe::art(id));
}

class BoardPicture : public ::testing::TestWithParam<Case> {};

TEST_P(BoardPicture, LooksDrawn)
{
    const Case& c = GetParam();
    const int frames = framesOf(c.id);
    // Overlays are judged where they show most: a full fill, a finished crack, a build halfway.
    const int probe = c.look == Look::Overlay && c.id.starts_with("pipeBuild") ? frames / 2
                      : (c.look == Look::Overlay || c.look == Look::InkedOverlay) ? frames - 1
                                                                                   : 0;
    const auto image = artprobe::frame(c.id, probe);

    EXPECT_GE(artprobe::distinctColours(*image), 6u) << "flat colour";
    if (c.look != Look::Ground) {
        EXPECT_GE(artprobe::emptyShareOfBounds(*image), 0.04) << "its silhouette is a box";
        EXPECT_GE(artprobe::smoothRimShare(*image), 0.5) << "hard, unsmoothed edges";
    }
    if (c.look == Look::Object || c.look == Look::ShapedGround || c.look == Look::InkedOverlay) {
        EXPECT_GE(artprobe::inkedRimShare(*image), 0.6) << "no dark outline round most of it";
    }
    if (frames > 1) {
        const int samples = std::min(frames, 6);
        auto previous = artprobe::frame(c.id, 0);
        for (int k = 1; k < samples; ++k) {
            const int index = int(std::lround(double(k) * (frames - 1) / (samples - 1)));
            auto next = artprobe::frame(c.id, index);
            EXPECT_GT(artprobe::differing(*previous, *next), 4u) << "frame " << index << " repeats the one before";
            previous = next;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Art, BoardPicture, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& param) { return param.param.id; });

} // namespace
} // namespace zozizav
