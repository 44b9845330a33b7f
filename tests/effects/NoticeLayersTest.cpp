#include "art/actors/ActorArt.hpp"
#include "effects/EffectAnimations.hpp"
#include "effects/NoticeLayers.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "vantorgame/Scopes.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zozizav;

namespace {

std::shared_ptr<platform::BitmapData> drawn(const platform::DisplayObject& notice)
{
    auto image = std::make_shared<platform::BitmapData>(1024, 400, true, 0);
    image->draw(notice);
    return image;
}

// The layered notice must look like the live clip it stands in for: a layer out of place,
// turned the wrong way or squashed about the wrong point shows as thousands of pixels.
TEST(NoticeLayers, LookLikeTheLiveClipsFrameByFrame)
{
    // While a notice flies in, unfolds or flies off, its image is scaled and its strokes
    // with it, where the live clip keeps them as thick: a seam along the edges differs.
    // Standing, it is the live clip to the pixel, bar the ticket's sway in steps.
    constexpr std::size_t MOVING = 8000;
    constexpr std::size_t STANDING = 1000;
    struct Case {
        const std::string& id;
        int frame;
        std::size_t limit;
    };
    const std::string& F = EffectAnimations::FINE;
    const std::string& I = EffectAnimations::INJUNCTION;
    const Case cases[] = {
        {F, 0, MOVING},        {F, 4, MOVING},        {F, 11, MOVING},       {F, 12, STANDING},
        {F, 20, STANDING},     {F, 33, STANDING},     {F, 45, STANDING},     {F, 50, MOVING},
        {F, 59, MOVING},       {I, 0, MOVING},        {I, 3, MOVING},        {I, 9, STANDING},
        {I, 10, STANDING},     {I, 13, STANDING},     {I, 90, STANDING},     {I, 127, STANDING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " frame " + std::to_string(c.frame));
        const ArtResource* art = ActorArt::find(c.id);
        ASSERT_NE(art, nullptr);
        auto clip = art->makeClip();
        auto layers = NoticeLayers::make(c.id);
        ASSERT_NE(layers, nullptr);
        clip->gotoAndStop(c.frame + 1);
        layers->show(c.frame);
        const auto difference = drawn(*clip)->compare(*drawn(*layers), 48);
        EXPECT_TRUE(difference.sameSize);
        EXPECT_LT(difference.differingPixels, c.limit);
    }
    EXPECT_EQ(NoticeLayers::make("bomb"), nullptr) << "only the two notices have layers";
    Scopes::end(Scope::Run);
}

} // namespace
