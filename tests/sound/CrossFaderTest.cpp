/*
 * Tests fades between two sounds of one manager. The fixture adds two long looping sounds, and a
 * fade started through the manager moves one step with each frame the host runs, so the tests step
 * the host and compare the volumes of the first active instances. The fader is fetched from the
 * manager by the pair of names, to listen for its end or see whether it still steps.
 */
#include "kit/SoundKit.hpp"
#include "sound/CrossFader.hpp"

using namespace zozizav;
using soundkit::SoundTest;

namespace {

class CrossFade : public SoundTest {
protected:
    CrossFade()
    {
        add("in", soundkit::constant(5000, 100), true);
        add("out", soundkit::constant(5000, 100), true);
    }
    [[nodiscard]] std::pair<double, double> volumes() const
    {
        auto in = first("in");
        auto out = first("out");
        return {in ? in->volume() : -1, out ? out->volume() : -1};
    }
    /// The first instances' volumes (-1 for a side without one), to rounding.
    void expectVolumes(double in, double out) const
    {
        auto [actualIn, actualOut] = volumes();
        EXPECT_DOUBLE_EQ(actualIn, in);
        EXPECT_DOUBLE_EQ(actualOut, out);
    }
};

} // namespace

TEST_F(CrossFade, RampsBothSidesFrameByFrameAndStopsNothing)
{
    int completes = 0;
    manager->crossFade("in", "out", 4);
    manager->getCrossFader("in", "out")->addEventListener(CrossFader::FADE_COMPLETE,
                                                          [&](platform::Event&) { ++completes; });
    // Sides not playing start at once: the fade-in side silent, the fade-out side full.
    expectVolumes(0.0, 1.0);
    // Four frames give steps of 1/4, and the two volumes add up to 1 on each of them.
    const std::pair<double, double> steps[] = {{0.25, 0.75}, {0.5, 0.5}, {0.75, 0.25}, {1.0, 0.0}};
    for (const auto& expected : steps) {
        host.step(1);
        expectVolumes(expected.first, expected.second);
    }
    EXPECT_EQ(completes, 1);
    host.step(3);
    expectVolumes(1.0, 0.0);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(manager->isPlaying("out")); // faded out, still active
}

TEST_F(CrossFade, ASecondFadeOfThePairTakesOverFromItsFirstStep)
{
    manager->crossFade("in", "out", 10);
    host.step(6);
    expectVolumes(0.6, 0.4);
    auto old = manager->getCrossFader("in", "out");
    manager->crossFade("in", "out", 10);
    EXPECT_FALSE(old->isStepping());
    host.step(1);
    // One step of ten from the start gives 0.1 and 0.9; had the old fade been continued, this
    // would be 0.7 and 0.3.
    expectVolumes(0.1, 0.9);
}

TEST_F(CrossFade, PauseAllFreezesTheFadeWithTheInstances)
{
    manager->crossFade("in", "out", 4);
    host.step(1);
    manager->setPauseAll(true);
    host.step(5);
    expectVolumes(0.25, 0.75);
    manager->setPauseAll(false);
    host.step(1);
    expectVolumes(0.5, 0.5);
}

TEST_F(CrossFade, FadeToNothingAndShortFades)
{
    manager->play("out");
    manager->crossFade(CrossFader::FADE_TO_NOTHING, "out", 0); // fewer than 1 frame: one step
    host.step(1);
    // No instance plays on the silent side, so volumes() reports -1 for it.
    expectVolumes(-1.0, 0.0);
    EXPECT_TRUE(manager->isPlaying("out"));
    EXPECT_FALSE(manager->getCrossFader(CrossFader::FADE_TO_NOTHING, "out")->isStepping());
}

TEST_F(CrossFade, MutedManagerStartsNoFadeAndAFadedVolumeAppliesOnUnmute)
{
    manager->setMute(true);
    manager->crossFade("in", "out", 4);
    EXPECT_FALSE(manager->isPlaying("in"));
    EXPECT_EQ(manager->getCrossFader("in", "out"), nullptr);

    manager->setMute(false);
    manager->crossFade("in", CrossFader::FADE_TO_NOTHING, 4);
    host.step(2);
    manager->setMute(true);
    host.step(1);
    // Muted: the ramp goes on, silently.
    EXPECT_EQ(render(5), std::vector<std::int16_t>(40, 0));
    manager->setMute(false);
    // Two steps before the mute and one during it bring the fade to 3/4, and 100 * 0.75 is 75. The
    // 5 ms rendered are 40 samples at 8 per ms.
    EXPECT_EQ(render(5), std::vector<std::int16_t>(40, 75));
}
