// A scene clip's moving parts: a part whose frames repeat is drawn once for
// each frame of its cycle and shown from then on as it would be drawn, and
// drawn as it always is where the clip is scaled.
#include "art/screens/SceneClip.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace zozizav;

namespace {

constexpr int FRAMES = 9;
constexpr int CYCLE = 3;

struct Scene {
    int draws = 0;
    std::shared_ptr<SceneClip> clip;
};

/// A clip of one part: a ring and a dot that step round a cycle of three frames.
void make(Scene& scene, int repeatsEvery)
{
    SceneClip::Part part{[&scene](Canvas& c, int frame) {
                             ++scene.draws;
                             const int step = (frame - 1) % CYCLE;
                             c.line(2.5, 0x204080);
                             c.fill(0xE0A030, 0.8);
                             c.circle(30.3 + step * 11.7, 25.6, 9.2);
                             c.end();
                             c.noLine();
                             c.fill(0x30C060);
                             c.circle(12 + step * 5, 40.5, 3.3);
                             c.end();
                         },
                         repeatsEvery};
    scene.clip = std::make_shared<SceneClip>(FRAMES, nullptr, std::vector<SceneClip::Part>{part});
}

/// The holder drawn with its own transform.
std::shared_ptr<platform::BitmapData> picture(const platform::DisplayObject& holder)
{
    auto image = std::make_shared<platform::BitmapData>(120, 90, false, 0xFFFFFFFF);
    const platform::Matrix placed = holder.matrix();
    image->draw(holder, &placed);
    return image;
}

} // namespace

TEST(SceneClip, APartThatRepeatsIsDrawnOnceForEachFrameOfItsCycleAndLooksTheSame)
{
    Scene cached, drawn;
    make(cached, CYCLE);
    make(drawn, 0);
    auto holderA = std::make_shared<platform::Sprite>(), holderB = std::make_shared<platform::Sprite>();
    holderA->addChild(cached.clip);
    holderB->addChild(drawn.clip);
    for (int frame = 1; frame <= FRAMES; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        cached.clip->gotoAndStop(frame);
        drawn.clip->gotoAndStop(frame);
        // Drawn apart and laid over the picture, the part may round an edge pixel differently.
        EXPECT_TRUE(picture(*holderA)->compare(*picture(*holderB), 2).equal());
    }
    EXPECT_EQ(cached.draws, CYCLE);
    EXPECT_GE(drawn.draws, FRAMES);
}

TEST(SceneClip, WhereTheClipIsScaledARepeatingPartIsDrawnEveryFrame)
{
    Scene cached, drawn;
    make(cached, CYCLE);
    make(drawn, 0);
    auto holderA = std::make_shared<platform::Sprite>(), holderB = std::make_shared<platform::Sprite>();
    holderA->addChild(cached.clip);
    holderB->addChild(drawn.clip);
    holderA->setScale(1.5);
    holderB->setScale(1.5);
    // Placed at its scale: frame 1, drawn before, is drawn again.
    platform::Stage stage;
    const int unplaced = cached.draws;
    stage.addChild(holderA);
    stage.addChild(holderB);
    EXPECT_EQ(cached.draws, unplaced + 1);
    stage.removeChild(holderB.get());
    const int before = cached.draws;
    for (int frame = 1; frame <= FRAMES; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        cached.clip->gotoAndStop(frame);
        drawn.clip->gotoAndStop(frame);
        EXPECT_TRUE(picture(*holderA)->equals(*picture(*holderB)));
    }
    EXPECT_EQ(cached.draws - before, FRAMES - 1); // frame 1 was shown already
}
