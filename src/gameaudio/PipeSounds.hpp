#pragma once
// The game's sound-effects manager: every effect and the radio segments play
// by id on this one manager, whose triggers are the files of the `sounds`
// list of config.xml. Once the last of them has loaded it fixes the play
// rules of a few ids, and from then on it follows the end of each
// "startingPlacement" with a grunt of the boss when the placement left the
// money in the red.
//
// One manager for the whole run: instance() makes it on the installed sound
// output at its first read.
#include "settings/GameSettings.hpp"
#include "sound/SoundManager.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>
#include <string>

namespace zozizav {

class SoundEvent;

class PipeSounds : public SoundManager {
public:
    /// The countdown ids of the current level ("30Seconds" and "15Seconds", and so on),
    /// set by GameSettings::setCountdownTime; empty until a level of the table is built.
    static inline std::string& COUNTER_START = GameSettings::countdownStartSound;
    static inline std::string& COUNTER_HALF_WARNING = GameSettings::countdownHalfWarningSound;

    /// The one manager of the run, made at the first read.
    [[nodiscard]] static PipeSounds& instance();
    /// The manager, or null; never makes one.
    [[nodiscard]] static PipeSounds* instanceIfAny();
    /// Drops the manager; the next instance() makes a fresh one (tests).
    static void resetInstance();
    /// Puts `sounds` in place of the run's manager (a recording one in tests).
    static void setInstance(std::shared_ptr<PipeSounds> sounds);

    /// A manager on `output` (by default the installed one); the game uses only instance().
    explicit PipeSounds(std::shared_ptr<SoundOutput> output = nullptr);

    /// Set by a placement that leaves the money below 0; the end of the next
    /// "startingPlacement", whichever instance that is, decides the grunt and clears it.
    bool bossGruntAfterPlacement = false;

private:
    void allSoundsLoaded(platform::Event& event);
    void soundCompleted(SoundEvent& event);
    void gruntAfterPlacement();

    int _gruntCounter = 0; // times the grunt came out at the top level, played or not
    static inline ScopedInstance<PipeSounds, Scope::Run> _instance;
};

} // namespace zozizav
