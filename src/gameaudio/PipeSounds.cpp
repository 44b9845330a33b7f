#include "gameaudio/PipeSounds.hpp"

#include "reactions/Boss.hpp"
#include "sound/SoundEvent.hpp"

#include <cmath>
#include <cstdio>

namespace zozizav {

namespace {

constexpr const char* STARTING_PLACEMENT = "startingPlacement";
constexpr const char* BOSS_GRUNT = "bossGrunt";
constexpr int TOP_GRUNT = 3;
// At the top level only every fourth grunt sounds: the boss would otherwise grunt at every piece.
constexpr int TOP_GRUNT_EVERY = 4;
constexpr double BOSS_PAN = 1;

bool made = false;

std::unique_ptr<PipeSounds>& slot()
{
    // Made together with the first manager, whose constructor has already made the event
    // registry it subscribes to: at exit the manager goes first.
    static std::unique_ptr<PipeSounds> sounds = [] {
        auto first = std::make_unique<PipeSounds>();
        made = true;
        return first;
    }();
    return sounds;
}

} // namespace

PipeSounds& PipeSounds::instance()
{
    auto& sounds = slot();
    if (!sounds) {
        sounds = std::make_unique<PipeSounds>();
    }
    return *sounds;
}

void PipeSounds::resetInstance()
{
    if (made) {
        slot().reset();
    }
}

PipeSounds::PipeSounds(std::shared_ptr<SoundOutput> output) : SoundManager(std::move(output))
{
    addEventListener(ALL_SOUNDS_LOADED, this, &PipeSounds::allSoundsLoaded);
}

void PipeSounds::allSoundsLoaded(platform::Event& /*event*/)
{
    removeEventListener(ALL_SOUNDS_LOADED, this, &PipeSounds::allSoundsLoaded);
    setInstanceLimit("quickCompleteBonus", 6);
    setSoundAsInterruptableBySelf("extraCost");
    for (const char* id : {"cough", "protest1", "protest2", "protest3"}) {
        setSoundAsSingletonForSelf(id);
    }
    for (int level = 1; level <= 24; ++level) {
        char id[16];
        std::snprintf(id, sizeof id, "radio%02d", level);
        setSoundAsSingletonForSelf(id);
    }
    addEventListener(SoundEvent::COMPLETE, this, &PipeSounds::soundCompleted);
}

void PipeSounds::soundCompleted(SoundEvent& event)
{
    if (event.trigger() == STARTING_PLACEMENT) {
        gruntAfterPlacement();
    }
}

void PipeSounds::gruntAfterPlacement()
{
    if (!bossGruntAfterPlacement) {
        return;
    }
    bossGruntAfterPlacement = false;
    // Cut towards zero: money above 133 gives negative levels, which play only if listed.
    int level = static_cast<int>(std::trunc(TOP_GRUNT * Boss::getThreatPercent()));
    if (level == TOP_GRUNT) {
        if (_gruntCounter % TOP_GRUNT_EVERY == 0) {
            play(BOSS_GRUNT + std::to_string(level), BOSS_PAN);
        }
        ++_gruntCounter;
        return;
    }
    play(BOSS_GRUNT + std::to_string(level), BOSS_PAN);
}

} // namespace zozizav
