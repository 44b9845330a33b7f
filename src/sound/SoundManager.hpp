#pragma once
// Plays sounds by trigger name through the platform mixer. A trigger holds
// variants (one is picked at random per play) and four rules: looping,
// singleton, interruptible by itself and an instance limit. At most
// maxChannels (14) instances are active at once; paused and silent ones count.
// The manager pauses, resumes and mutes instances, ramps volumes between two
// triggers (crossFade), loads the mp3 files of a `sounds` list as variants,
// and reports starts, loops, ends and refused starts as SoundEvents.
//
// Everything runs on the game's thread. Load completions are taken in the
// order the loads were asked (the document order of the list), so variant
// order, looping flags and ALL_SOUNDS_LOADED repeat exactly whatever order the
// files finish in; channel ends come on the frame after the mixer saw them,
// in the order it saw them. Listeners may call back into the manager.
//
// The manager knows nothing of the game's pause flag: the shell calls
// setPauseAll when it changes.
#include "platform/events/EventDispatcher.hpp"
#include "platform/media/SoundBuffer.hpp"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace zozizav {

class ActiveSoundTrigger;
class CrossFader;
class Sound;
class SoundOutput;
class SoundTrigger;

class SoundManager : public platform::EventDispatcher {
public:
    /// Sent (a plain event) when the last pending load has finished or failed.
    static constexpr const char* ALL_SOUNDS_LOADED = "SoundManager_AllSoundsLoaded";

    /// Plays through `output` (by default the installed one).
    explicit SoundManager(std::shared_ptr<SoundOutput> output = nullptr);
    /// Stops every instance and every fade.
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    /// Most instances active at once.
    int maxChannels = 14;
    /// Writes diagnostic trace lines for every play.
    bool debug = false;

    /// Adds the embedded sound class (sounds/music/<class>.mp3, decoded from now on the
    /// loader's worker) as a variant of trigger `name`, creating it if needed; the trigger
    /// loops as `loops` says (the last call wins). A play before the decode is done starts
    /// when it is, and counts as playing meanwhile.
    virtual void addSoundClass(const std::string& soundClass, const std::string& name, bool loops = false);
    /// The same for a loaded sound.
    virtual void addSound(std::shared_ptr<Sound> sound, const std::string& name, bool loops = false);
    /// loadSound for every `sound` element below `sounds` (id, url, loops "true" in any
    /// letter case), in document order; elements without a URL count in percentLoaded.
    virtual void loadFromXML(const pugi::xml_node& sounds);
    /// Loads the mp3 file at `url` (relative to the application folder) as a variant of
    /// `name`; nothing for an empty URL.
    virtual void loadSound(const std::string& url, const std::string& name, bool loops = false);

    /// Starts one instance of the trigger under its rules; a refused play is silent, but for
    /// the channel cap, which sends OUT_OF_CHANNELS.
    virtual void play(const std::string& name, double pan = 0, double volume = 1);
    /// Stops the trigger's first instance without an event.
    virtual void stop(const std::string& name);
    /// Pauses or resumes the trigger's first instance only.
    virtual void setPause(const std::string& name, bool paused);
    /// Every instance and every stored fade.
    virtual void setPauseAll(bool paused);
    /// True while any instance of the trigger is active, paused or silent.
    [[nodiscard]] virtual bool isPlaying(const std::string& name) const;
    [[nodiscard]] virtual int getNumActiveInstances(const std::string& name) const;
    /// The trigger's first instance only.
    virtual void setVolumeOnActiveSound(const std::string& name, double volume);
    /// The rule setters change an existing trigger and ignore unknown names.
    virtual void setInstanceLimit(const std::string& name, int limit);
    virtual void setSoundAsInterruptableBySelf(const std::string& name);
    virtual void setSoundAsSingletonForSelf(const std::string& name);
    /// Ramps `fadeIn` up and `fadeOut` down over `frames` frames (at least 1), starting the
    /// sides not playing; replaces a running fade of the same pair. Nothing while muted.
    virtual void crossFade(const std::string& fadeIn, const std::string& fadeOut, int frames);

    [[nodiscard]] bool mute() const { return _mute; }
    /// Mutes or unmutes every active instance; later starts follow the flag.
    virtual void setMute(bool mute);
    /// 1 while no load is pending; otherwise the share of the listed sounds that are done.
    [[nodiscard]] double percentLoaded() const;

    [[nodiscard]] std::shared_ptr<SoundTrigger> getTrigger(const std::string& name) const;
    /// The active instances in the order they started.
    [[nodiscard]] const std::vector<std::shared_ptr<ActiveSoundTrigger>>& activeSounds() const { return _active; }
    /// The last fade made for the pair, or null.
    [[nodiscard]] std::shared_ptr<CrossFader> getCrossFader(const std::string& fadeIn,
                                                            const std::string& fadeOut) const;
    [[nodiscard]] SoundOutput& output() { return *_output; }

protected:
    /// A load asked for and not yet taken.
    struct LoadRecord {
        std::string url;
        std::string id;
        bool loops = false;
        bool done = false;
        std::shared_ptr<const platform::SoundBuffer> buffer; // null: failed
        std::string reason;
    };

    /// A load has finished: its sound joins its trigger.
    virtual void soundLoaded(const LoadRecord& record);
    /// A load has failed: a trace line, and the sound is dropped.
    virtual void soundLoadError(const LoadRecord& record);
    /// One pending load fewer; ALL_SOUNDS_LOADED when none is left.
    virtual void decrementLoadCount();
    /// Starts an instance that passed the checks.
    virtual void playActiveSoundTrigger(const std::shared_ptr<ActiveSoundTrigger>& instance);

private:
    [[nodiscard]] std::shared_ptr<ActiveSoundTrigger> firstInstance(const std::string& name) const;
    void loadFinished();
    void soundComplete(const std::shared_ptr<ActiveSoundTrigger>& instance);
    void soundLooped(const std::shared_ptr<ActiveSoundTrigger>& instance);
    void dispatchSoundEvent(const char* type, const std::shared_ptr<ActiveSoundTrigger>& instance);
    void removeActive(const std::shared_ptr<ActiveSoundTrigger>& instance);
    void debugTrace(const std::string& line) const;

    std::shared_ptr<SoundOutput> _output;
    bool _mute = false;
    std::deque<std::shared_ptr<LoadRecord>> _loadQueue; // in the order asked
    int _loadCount = 0;
    int _maxLoadCount = 0;
    std::map<std::string, std::shared_ptr<SoundTrigger>> _triggers;
    std::vector<std::shared_ptr<ActiveSoundTrigger>> _active;
    std::map<std::string, std::shared_ptr<CrossFader>> _crossFaders;
    std::shared_ptr<int> _alive = std::make_shared<int>(0); // outlived by load callbacks that check it
};

} // namespace zozizav
