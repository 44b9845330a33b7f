/*
 * Keeps named triggers and the list of running instances, and decides which play requests become
 * sound. Sounds enter through addSound(), at once for embedded classes and by way of an ordered
 * load queue for files. play() applies the trigger's rules and maxChannels, then
 * playActiveSoundTrigger() wires the instance's events and puts it in _active. Those events come
 * back through soundComplete() and soundLooped() and go out again as SoundEvents. Stopping,
 * pausing and setting a volume by name act on one instance, found by firstInstance(); cross faders
 * work through these same calls.
 */
#include "sound/SoundManager.hpp"

#include "platform/formats/Xml.hpp"
#include "platform/system/Trace.hpp"
#include "sound/ActiveSoundTrigger.hpp"
#include "sound/CrossFader.hpp"
#include "sound/Sound.hpp"
#include "sound/SoundEvent.hpp"
#include "sound/SoundOutput.hpp"
#include "sound/SoundTrigger.hpp"

#include <algorithm>
#include <cctype>

namespace zozizav {

namespace {
bool isTrue(std::string text)
{
    // The lambda takes unsigned char because tolower() is undefined for negative values. "TRUE"
    // and "True" pass; "1", "yes" and an empty text do not.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true";
}
} // namespace

SoundManager::SoundManager(std::shared_ptr<SoundOutput> output)
    : _output(output ? std::move(output) : SoundOutput::installed())
{
}

SoundManager::~SoundManager()
{
    // Faders go first, as they hold a reference to this manager and would step on it.
    for (auto& [key, fader] : _crossFaders) {
        fader->destroy();
    }
    std::vector<std::shared_ptr<ActiveSoundTrigger>> active;
    active.swap(_active);
    for (auto& instance : active) {
        instance->destroy();
    }
}

void SoundManager::debugTrace(const std::string& line) const
{
    if (debug) {
        platform::trace(line);
    }
}

// ---- triggers and loading ---------------------------------------------------

void SoundManager::addSoundClass(const std::string& soundClass, const std::string& name, bool loops)
{
    addSound(Sound::embedded(_output, soundClass), name, loops);
}

void SoundManager::addSound(std::shared_ptr<Sound> sound, const std::string& name, bool loops)
{
    // The first sound under a name creates its trigger; later ones become further variants. The
    // loops flag of the last sound added applies to the whole trigger.
    auto& trigger = _triggers[name];
    if (!trigger) {
        trigger = std::make_shared<SoundTrigger>(name);
    }
    trigger->addSound(std::move(sound));
    trigger->isLoopingSound = loops;
}

void SoundManager::loadFromXML(const pugi::xml_node& sounds)
{
    auto elements = platform::Xml::descendants(sounds, "sound");
    for (const auto& element : elements) {
        loadSound(platform::Xml::attribute(element, "url"), platform::Xml::attribute(element, "id"),
                  isTrue(platform::Xml::attribute(element, "loops")));
    }
    _maxLoadCount = static_cast<int>(elements.size());
}

void SoundManager::loadSound(const std::string& url, const std::string& name, bool loops)
{
    if (url.empty()) {
        return;
    }
    ++_loadCount;
    auto record = std::make_shared<LoadRecord>(LoadRecord{url, name, loops, false, nullptr, {}});
    _loadQueue.push_back(record);
    // The callbacks capture this raw; _alive expires with the manager, so a load that finishes
    // later is ignored.
    std::weak_ptr<int> alive = _alive;
    _output->loader().load(
        url,
        [this, alive, record](std::shared_ptr<const platform::SoundBuffer> buffer) {
            if (alive.lock()) {
                record->done = true;
                record->buffer = std::move(buffer);
                loadFinished();
            }
        },
        [this, alive, record](const std::string& reason) {
            if (alive.lock()) {
                record->done = true;
                record->reason = reason;
                loadFinished();
            }
        });
}

void SoundManager::loadFinished()
{
    // A load that finishes early waits for every load asked before it.
    while (!_loadQueue.empty() && _loadQueue.front()->done) {
        // If A is asked before B but B finishes first, B waits, and A's finish delivers A, then B.
        // The record is popped before delivery because an ALL_SOUNDS_LOADED listener may ask for
        // new loads.
        std::shared_ptr<LoadRecord> record = _loadQueue.front();
        _loadQueue.pop_front();
        if (record->buffer) {
            soundLoaded(*record);
        } else {
            soundLoadError(*record);
        }
    }
}

void SoundManager::soundLoaded(const LoadRecord& record)
{
    addSound(Sound::loaded(_output, record.url, record.buffer), record.id, record.loops);
    decrementLoadCount();
}

// A failed file also counts down, so ALL_SOUNDS_LOADED still comes when some sounds are missing.
void SoundManager::soundLoadError(const LoadRecord& record)
{
    platform::trace("Failed to load external sound: " + record.reason);
    decrementLoadCount();
}

void SoundManager::decrementLoadCount()
{
    --_loadCount;
    if (_loadCount == 0) {
        platform::Event loaded(ALL_SOUNDS_LOADED);
        dispatchEvent(loaded);
    }
}

double SoundManager::percentLoaded() const
{
    if (_loadCount <= 0) {
        return 1;
    }
    // Loads asked outside a list (or beyond the last one) count in the total, so that the
    // share never divides by nothing nor goes below 0.
    int total = std::max(_maxLoadCount, _loadCount);
    // With a list of 4 and 1 load open this gives 3 / 4 = 0.75; with 5 open against a list of 4
    // the total is 5 and the share 0.
    return double(total - _loadCount) / double(total);
}

std::shared_ptr<SoundTrigger> SoundManager::getTrigger(const std::string& name) const
{
    auto found = _triggers.find(name);
    return found == _triggers.end() ? nullptr : found->second;
}

// ---- playing ------------------------------------------------------------------

std::shared_ptr<ActiveSoundTrigger> SoundManager::firstInstance(const std::string& name) const
{
    // _active is in start order, so this finds the oldest instance; with three of one name, stop()
    // ends the first and leaves two.
    for (const auto& instance : _active) {
        if (instance->trigger && instance->trigger->name == name) {
            return instance;
        }
    }
    return nullptr;
}

void SoundManager::play(const std::string& name, double pan, double volume)
{
    debugTrace("SoundManager.play() - " + name);
    auto trigger = getTrigger(name);
    if (!trigger) {
        debugTrace("  Trigger doesn't exist");
        return;
    }
    if (trigger->isSingleton && isPlaying(name)) {
        debugTrace("  Skipping sound, singleton and already playing");
        return;
    }
    // Comes before the limit check: with a limit of 1, stopping the old instance brings the count
    // to 0 and the new one may start.
    if (trigger->isInterruptableBySelf && isPlaying(name)) {
        stop(name);
    }
    if (trigger->instanceLimit > 0 && getNumActiveInstances(name) >= trigger->instanceLimit) {
        debugTrace("  Skipping sound, instance limit");
        return;
    }
    auto instance = std::make_shared<ActiveSoundTrigger>(trigger);
    // Pan and volume must be set before the start, because the channel takes both when it opens.
    instance->setPanning(pan);
    instance->setVolume(volume);
    if (static_cast<int>(_active.size()) < maxChannels) {
        debugTrace("  Playing sound");
        playActiveSoundTrigger(instance);
    } else {
        debugTrace("  Out of sound channels");
        dispatchSoundEvent(SoundEvent::OUT_OF_CHANNELS, instance);
    }
}

void SoundManager::playActiveSoundTrigger(const std::shared_ptr<ActiveSoundTrigger>& instance)
{
    // Weak, since the instance stores these listeners and a strong reference would keep it alive
    // through itself.
    std::weak_ptr<ActiveSoundTrigger> weak = instance;
    instance->addEventListener(ActiveSoundTrigger::SOUND_COMPLETE, [this, weak](platform::Event&) {
        soundComplete(weak.lock());
    });
    instance->addEventListener(ActiveSoundTrigger::SOUND_LOOPED, [this, weak](platform::Event&) {
        soundLooped(weak.lock());
    });
    // Muted before the channel opens, so that a start under a muted manager never sounds.
    instance->setMute(_mute);
    instance->play();
    // Listed before STARTED goes out, so that a listener can already find it by name, for instance
    // to stop it.
    _active.push_back(instance);
    dispatchSoundEvent(SoundEvent::STARTED, instance);
}

void SoundManager::soundComplete(const std::shared_ptr<ActiveSoundTrigger>& instance)
{
    if (!instance || instance->isDestroyed()) {
        return;
    }
    // This end means no follower was queued in time, so the pass is started by hand and reported
    // as LOOP, just like a gapless one.
    if (instance->trigger->isLoopingSound) {
        instance->playNextPass();
        soundLooped(instance);
        return;
    }
    instance->removeAllEventListeners();
    dispatchSoundEvent(SoundEvent::COMPLETE, instance);
    // A COMPLETE listener may have stopped the instance already.
    removeActive(instance);
    instance->destroy();
}

void SoundManager::soundLooped(const std::shared_ptr<ActiveSoundTrigger>& instance)
{
    if (!instance || instance->isDestroyed()) {
        return;
    }
    debugTrace("SoundManager.soundComplete() - Looping sound: " + instance->trigger->name);
    dispatchSoundEvent(SoundEvent::LOOP, instance);
}

void SoundManager::dispatchSoundEvent(const char* type, const std::shared_ptr<ActiveSoundTrigger>& instance)
{
    SoundEvent event(type);
    event.activeSound = instance;
    dispatchEvent(event);
}

void SoundManager::removeActive(const std::shared_ptr<ActiveSoundTrigger>& instance)
{
    auto it = std::find(_active.begin(), _active.end(), instance);
    if (it != _active.end()) {
        _active.erase(it);
    }
}

void SoundManager::stop(const std::string& name)
{
    auto instance = firstInstance(name);
    if (!instance) {
        return;
    }
    // Listeners go first and no COMPLETE is sent: a stopped sound does not count as a finished
    // one.
    instance->removeAllEventListeners();
    instance->destroy();
    removeActive(instance);
}

void SoundManager::setPause(const std::string& name, bool paused)
{
    if (auto instance = firstInstance(name)) {
        instance->setPause(paused);
    }
}

void SoundManager::setPauseAll(bool paused)
{
    for (const auto& instance : std::vector(_active)) {
        instance->setPause(paused);
    }
    // Fades halt along with their sounds; otherwise the ramp would run on while nothing is heard.
    for (auto& [key, fader] : _crossFaders) {
        fader->pause = paused;
    }
}

bool SoundManager::isPlaying(const std::string& name) const { return firstInstance(name) != nullptr; }

int SoundManager::getNumActiveInstances(const std::string& name) const
{
    return static_cast<int>(std::count_if(_active.begin(), _active.end(), [&name](const auto& instance) {
        return instance->trigger && instance->trigger->name == name;
    }));
}

void SoundManager::setVolumeOnActiveSound(const std::string& name, double volume)
{
    if (auto instance = firstInstance(name)) {
        instance->setVolume(volume);
    }
}

// The trigger must exist already, which for a file means after its load was delivered; before that
// the call has no effect. A limit of 0 or less means no limit.
void SoundManager::setInstanceLimit(const std::string& name, int limit)
{
    if (auto trigger = getTrigger(name)) {
        trigger->instanceLimit = limit;
    }
}

void SoundManager::setSoundAsInterruptableBySelf(const std::string& name)
{
    if (auto trigger = getTrigger(name)) {
        trigger->isInterruptableBySelf = true;
    }
}

void SoundManager::setSoundAsSingletonForSelf(const std::string& name)
{
    if (auto trigger = getTrigger(name)) {
        trigger->isSingleton = true;
    }
}

void SoundManager::crossFade(const std::string& fadeIn, const std::string& fadeOut, int frames)
{
    // Returns before the fader is made, because making it would already start the sounds.
    if (_mute) {
        return;
    }
    auto fader = std::make_shared<CrossFader>(fadeIn, fadeOut, frames, *this);
    // One fader per ordered pair: "a" in and "b" out is stored as "a_b", and a new fade of that
    // pair stops the old one. A finished fader stays stored until then.
    auto& stored = _crossFaders[fadeIn + "_" + fadeOut];
    if (stored) {
        stored->destroy();
    }
    stored = std::move(fader);
}

std::shared_ptr<CrossFader> SoundManager::getCrossFader(const std::string& fadeIn, const std::string& fadeOut) const
{
    auto found = _crossFaders.find(fadeIn + "_" + fadeOut);
    return found == _crossFaders.end() ? nullptr : found->second;
}

void SoundManager::setMute(bool mute)
{
    // Kept for instances started later. Volume changes made while muted are stored by the instance
    // and heard once it is unmuted.
    _mute = mute;
    for (const auto& instance : std::vector(_active)) {
        instance->setMute(mute);
    }
}

} // namespace zozizav
