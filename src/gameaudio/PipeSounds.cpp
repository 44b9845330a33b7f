/*
 * Sets the play rules of some sound effects once all sounds have loaded, and answers the end of a
 * placement sound with a grunt of the boss. The COMPLETE listener is added only after loading, so
 * no grunt can come before that. A placement raises bossGruntAfterPlacement, and the next
 * "startingPlacement" to end uses it up.
 */
#include "gameaudio/PipeSounds.hpp"

#include "settings/SessionInfo.hpp"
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

} // namespace

PipeSounds& PipeSounds::instance() { return *_instance.instance(); }

PipeSounds* PipeSounds::instanceIfAny() { return _instance.ifAnyRaw(); }

void PipeSounds::resetInstance() { _instance.release(_instance.ifAnyRaw()); }

void PipeSounds::setInstance(std::shared_ptr<PipeSounds> sounds) { _instance.install(std::move(sounds)); }

PipeSounds::PipeSounds(std::shared_ptr<SoundOutput> output) : SoundManager(std::move(output))
{
    addEventListener(ALL_SOUNDS_LOADED, this, &PipeSounds::allSoundsLoaded);
}

void PipeSounds::allSoundsLoaded(platform::Event& /*event*/)
{
    // Removed at its first call; a second run would add the COMPLETE listener again.
    removeEventListener(ALL_SOUNDS_LOADED, this, &PipeSounds::allSoundsLoaded);
    setInstanceLimit("quickCompleteBonus", 6);
    setSoundAsInterruptableBySelf("extraCost");
    for (const char* id : {"cough", "protest1", "protest2", "protest3"}) {
        setSoundAsSingletonForSelf(id);
    }
    // The number is padded to two digits, giving "radio01" to "radio24".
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
    // Cleared whatever the level, so one placement brings at most one grunt.
    bossGruntAfterPlacement = false;
    // Cut towards zero: money above 133 gives negative levels, which play only if listed.
    int level = static_cast<int>(std::trunc(TOP_GRUNT * SessionInfo::moneyThreatPercent()));
    // A threat of 0.7 gives 2.1, cut to level 2, which plays each time; a threat of 1 gives the
    // top level.
    if (level == TOP_GRUNT) {
        // The count starts at 0, so the first top-level grunt sounds, then the fifth and the
        // ninth.
        if (_gruntCounter % TOP_GRUNT_EVERY == 0) {
            play(BOSS_GRUNT + std::to_string(level), BOSS_PAN);
        }
        ++_gruntCounter;
        return;
    }
    play(BOSS_GRUNT + std::to_string(level), BOSS_PAN);
}

} // namespace zozizav
