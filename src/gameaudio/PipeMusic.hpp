#pragma once
// The game's music, built from embedded layers: for the title screens (world
// 0) and each of the three regions (worlds 1 to 3) an ambience loop, a build
// intro that leads into a build loop, and three danger loops, which come and
// go with the tension each time the build loop starts a new pass. Two tunes
// end a level; the end of the tune is what ends the level.
//
// The six slots name the current world's layers; setWorldMusic points them.
// The tension of the regions is read from the running level through the
// source the play state sets; in the title screens it rises by 0.3 a pass.
//
// What the level end can rely on:
// - play(WIN) or play(LOSE) always brings a COMPLETE of that tune: at its end,
//   or, when the tune cannot play (refused, out of channels, no sound, failed
//   to load), on the next frame, carrying an instance that is not active.
// - stopMusic() leaves a running tune going silently, so its COMPLETE still
//   comes; setWorldMusic() stops the tunes outright, as a new world's music
//   means that no level is waiting for its end.
// - A danger layer is stopped at the end of its fade-out, so that it comes back
//   when it is wanted again; the same holds for every layer faded out by
//   fadeOutMusic(), and no danger layer enters while the build loop fades out.
// - A danger layer enters at the build loop's position, so that it stays on
//   the beat although the loop's pass is reported a frame late.
//
// One manager for the whole run: instance() makes it on the installed sound
// output at its first read.
#include "sound/SoundManager.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class ActiveSoundTrigger;
class IPipelineTensionSource;
class SoundEvent;

class PipeMusic : public SoundManager {
public:
    /// Frames of a danger layer's fade-in and of every fade-out.
    static constexpr int FADE_IN_TIME = 45;
    static constexpr int FADE_OUT_TIME = 60;
    static constexpr const char* WIN = "winsound";
    static constexpr const char* LOSE = "losesound";

    /// The current world's layers; "" until the first setWorldMusic.
    static inline std::string AMBIENCE;
    static inline std::string PIPE_PLACED_INTRO;
    static inline std::string PIPE_PLACED_LOOP;
    static inline std::string DANGER_LOW;
    static inline std::string DANGER_MEDIUM;
    static inline std::string DANGER_HIGH;

    /// The one manager of the run, made at the first read.
    [[nodiscard]] static PipeMusic& instance();
    /// The manager, or null; never makes one.
    [[nodiscard]] static PipeMusic* instanceIfAny();
    /// Empties the world's layer slots and lets the manager go (the end of the run).
    void destroy();
    /// Drops the manager and empties the slots; the next instance() is fresh (tests).
    static void resetInstance();

    /// A manager on `output` (by default the installed one) with the 26 embedded
    /// triggers; the game uses only instance().
    explicit PipeMusic(std::shared_ptr<SoundOutput> output = nullptr);

    /// Stops the current world's music and both tunes and points the slots at `world`'s
    /// layers. Any number but 0 to 3 changes nothing.
    void setWorldMusic(int world);
    /// Stops the six layers; a running tune goes on silently (see above).
    void stopMusic();
    /// Fades every playing layer out over FADE_OUT_TIME frames and stops it there; the
    /// tunes are left alone. Nothing while muted.
    void fadeOutMusic();
    /// The ambience, then the build loop once the countdown has started, else the build
    /// intro; then a tension update. The danger layers wait for a later pass.
    void startMusic();
    /// Recomputes the tension; changes no layer by itself. In the regions it stays as it
    /// was while no source is set.
    void updatePipelineTension();

    /// The running level, or null when none runs; the play state sets it when it builds a
    /// level and clears it at teardown. Held weakly.
    void setTensionSource(std::weak_ptr<const IPipelineTensionSource> source) { _tensionSource = std::move(source); }
    [[nodiscard]] double tension() const { return _tension; }
    [[nodiscard]] int worldSet() const { return _worldSet; }

    /// As the base; WIN and LOSE are watched so that their COMPLETE always comes.
    void play(const std::string& name, double pan = 0, double volume = 1) override;

private:
    struct EndTune;

    void soundCompleted(SoundEvent& event);
    void soundLooping(SoundEvent& event);
    void applyLayerRule();
    void fadeInLayer(const std::string& layer);
    void fadeOutAndStop(const std::string& name);
    void keepOnBeat(ActiveSoundTrigger& layer) const;
    [[nodiscard]] bool isAudible(const std::string& name) const;
    [[nodiscard]] bool isFadingOut(const std::string& name) const;
    void cancelFade(const std::string& fadeIn, const std::string& fadeOut) const;
    [[nodiscard]] std::shared_ptr<ActiveSoundTrigger> firstInstance(const std::string& name) const;

    void watchEndTune(const std::string& name, const std::shared_ptr<ActiveSoundTrigger>& started);
    void checkEndTune(const std::shared_ptr<EndTune>& tune);
    void unwatch(const std::shared_ptr<EndTune>& tune);

    double _tension = 0; // carried from world to world
    int _worldSet = 0;
    std::weak_ptr<const IPipelineTensionSource> _tensionSource;
    std::vector<std::shared_ptr<EndTune>> _endTunes;
    static inline ScopedInstance<PipeMusic, Scope::Run> _instance;
};

} // namespace zozizav
