/*
 * Plays one world's layered music and moves its danger layers with the tension. setWorldMusic
 * fills six shared name slots and startMusic starts the ambience and a build layer; from there
 * sound events drive the course. The intro's COMPLETE starts the build loop, and each LOOP of the
 * build loop recomputes the tension and fades danger layers in or out, each fade being a
 * cross-fade against nothing. The two end tunes take a path of their own, with a check on each
 * frame that sends a COMPLETE when the tune itself cannot. setWorldMusic has to run before
 * startMusic, since the slots are empty until then.
 */
#include "gameaudio/PipeMusic.hpp"

#include "gameaudio/IPipelineTensionSource.hpp"
#include "sound/ActiveSoundTrigger.hpp"
#include "sound/CrossFader.hpp"
#include "sound/Sound.hpp"
#include "sound/SoundChannel.hpp"
#include "sound/SoundEvent.hpp"
#include "sound/SoundTrigger.hpp"

#include <algorithm>
#include <array>

namespace zozizav {

namespace {

constexpr std::size_t SLOTS = 6;
// Slots 3, 4 and 5 pair with danger thresholds 0, 1 and 2, so a danger layer's slot is this plus
// its threshold index.
constexpr std::size_t FIRST_DANGER_SLOT = 3;

// The two names can differ, as in "w1_layer1_build" and "w1_layer_1_build". The slots, and so
// every later play, stop and fade, use the trigger; the sound class is needed only to register it.
struct Layer {
    const char* trigger;
    const char* soundClass;
};

// Per world, in slot order: ambience, build intro, build loop, danger low, medium, high.
constexpr std::array<std::array<Layer, SLOTS>, 4> WORLDS = {{
    {{{"menu_layer0", "menu_layer0"},
      {"menu_layer1_build", "menu_layer1_build"},
      {"menu_layer1_loop", "menu_layer1_loop"},
      {"menu_layer2", "menu_layer2"},
      {"menu_layer3", "menu_layer3"},
      {"menu_layer4", "menu_layer4"}}},
    {{{"w1_layer_0_loop", "w1_layer_0_loop"},
      {"w1_layer1_build", "w1_layer_1_build"},
      {"w1_layer1_loop", "w1_layer_1_loop"},
      {"w1_layer_danger1", "w1_layer_2_danger1"},
      {"w1_layer_danger2", "w1_layer_3_danger2"},
      {"w1_layer_danger3", "w1_layer_4_danger3"}}},
    {{{"w2_layer_0_loop", "w2_layer_0_loop"},
      {"w2_layer1_build", "w2_layer_1_build"},
      {"w2_layer1_loop", "w2_layer_1_loop"},
      {"w2_layer_2_loop", "w2_layer_2_danger1"},
      {"w2_layer_3_loop", "w2_layer_3_danger2"},
      {"w2_layer_4_loop", "w2_layer_4_danger3"}}},
    {{{"w3_layer_0_loop", "w3_layer_0_loop"},
      {"w3_layer1_build", "w3_layer_1_build"},
      {"w3_layer1_loop", "w3_layer_1_loop"},
      {"w3_layer_2_loop", "w3_layer_2_danger1"},
      {"w3_layer_3_loop", "w3_layer_3_danger2"},
      {"w3_layer_4_loop", "w3_layer_4_danger3"}}},
}};
// Only the build intro plays once.
constexpr std::array<bool, SLOTS> SLOT_LOOPS = {true, false, true, true, true, true};

// startMusic takes a step too. From a tension of 0 it gives 0.3, the build loop's first LOOP gives
// 0.6 and brings in low and medium together, and the second gives 0.9 and adds high.
constexpr double WORLD_0_TENSION_STEP = 0.3;
// Above each of these the next danger layer is wanted.
constexpr std::array<double, 3> DANGER_THRESHOLDS = {0.0, 0.5, 0.8};

// Pointers, so that setWorldMusic can write the names through them. The order must match the
// columns of WORLDS and SLOT_LOOPS.
std::array<std::string*, SLOTS> slots()
{
    return {&PipeMusic::AMBIENCE,   &PipeMusic::PIPE_PLACED_INTRO, &PipeMusic::PIPE_PLACED_LOOP,
            &PipeMusic::DANGER_LOW, &PipeMusic::DANGER_MEDIUM,     &PipeMusic::DANGER_HIGH};
}

} // namespace

/// A tune asked to play, watched until its COMPLETE has come.
struct PipeMusic::EndTune {
    std::string name;
    // False when the play brought no new instance; the next frame's check then sends the COMPLETE.
    bool started = false;
    // Weak, so that the watch does not keep an ended tune alive; an expired one counts as ended.
    std::weak_ptr<ActiveSoundTrigger> instance;
    platform::ListenerId listener = 0;
};

PipeMusic& PipeMusic::instance() { return *_instance.instance(); }

PipeMusic* PipeMusic::instanceIfAny() { return _instance.ifAnyRaw(); }

void PipeMusic::resetInstance()
{
    if (auto* music = _instance.ifAnyRaw()) {
        music->destroy();
    }
    _instance.release(_instance.ifAnyRaw());
    // The slots are static and outlive the manager, so they are emptied even when there was none
    // to destroy.
    for (std::string* name : slots()) {
        name->clear();
    }
}

void PipeMusic::destroy()
{
    for (std::string* name : slots()) {
        name->clear();
    }
    // Kept last, because this object may not outlive its release.
    _instance.release(this);
}

PipeMusic::PipeMusic(std::shared_ptr<SoundOutput> output) : SoundManager(std::move(output))
{
    // The layers of all worlds are registered up front, 4 times 6 triggers, so that a change of
    // world only has to swap the names in the slots.
    for (std::size_t world : {1u, 2u, 3u, 0u}) {
        for (std::size_t i = 0; i < SLOTS; ++i) {
            addSoundClass(WORLDS[world][i].soundClass, WORLDS[world][i].trigger, SLOT_LOOPS[i]);
        }
        for (const Layer& layer : WORLDS[world]) {
            setSoundAsSingletonForSelf(layer.trigger);
        }
    }
    addSoundClass(WIN, WIN);
    addSoundClass(LOSE, LOSE);
    addEventListener(SoundEvent::COMPLETE, this, &PipeMusic::soundCompleted);
    addEventListener(SoundEvent::LOOP, this, &PipeMusic::soundLooping);
    // Fades and watched tunes subscribe to the frames later; touched now, the frame list is
    // made before the one manager and so outlives it at exit.
    removeEventListener(addEventListener(platform::Event::ENTER_FRAME, [](platform::Event&) {}));
}

// ---- worlds and the music's course -----------------------------------------------

void PipeMusic::setWorldMusic(int world)
{
    if (world < 0 || world >= static_cast<int>(WORLDS.size())) {
        return;
    }
    // Has to come before the slots change: it finds the layers by their slot names, and the old
    // world's would otherwise play on with no slot naming them.
    stopMusic();
    for (const char* tune : {WIN, LOSE}) {
        // Repeated until none is left, so it does not matter how many instances a single stop
        // ends.
        while (isPlaying(tune)) {
            stop(tune);
        }
    }
    // Walks a copy, because unwatch erases from _endTunes.
    for (const auto& tune : std::vector(_endTunes)) {
        unwatch(tune);
    }
    _worldSet = world;
    auto names = slots();
    for (std::size_t i = 0; i < SLOTS; ++i) {
        *names[i] = WORLDS[static_cast<std::size_t>(world)][i].trigger;
    }
}

void PipeMusic::stopMusic()
{
    for (const std::string* name : slots()) {
        // A fade left stepping would act on the layer's next start.
        cancelFade(*name, CrossFader::FADE_TO_NOTHING);
        // The call above takes back a fade-in, this one a fade-out; a layer may have either.
        cancelFade(CrossFader::FADE_TO_NOTHING, *name);
        stop(*name);
    }
    // Stopped, a tune would never send the COMPLETE that the level end waits for.
    for (const auto& instance : activeSounds()) {
        if (instance->trigger && (instance->trigger->name == WIN || instance->trigger->name == LOSE)) {
            instance->setVolume(0);
        }
    }
}

void PipeMusic::fadeOutMusic()
{
    if (mute()) {
        return;
    }
    for (const std::string* name : slots()) {
        if (!name->empty() && isPlaying(*name)) {
            fadeOutAndStop(*name);
        }
    }
}

void PipeMusic::startMusic()
{
    play(AMBIENCE);
    auto source = _tensionSource.lock();
    // Without a live source the countdown counts as not started, so the intro plays.
    play(source && source->isCountDownStarted() ? PIPE_PLACED_LOOP : PIPE_PLACED_INTRO);
    updatePipelineTension();
}

void PipeMusic::updatePipelineTension()
{
    // The title screens have no chain to measure, so the tension just climbs. It has no upper
    // limit; once past 0.8 all three danger layers stay wanted.
    if (_worldSet == 0) {
        _tension += WORLD_0_TENSION_STEP;
        return;
    }
    auto source = _tensionSource.lock();
    if (!source) {
        return;
    }
    int chain = source->getChainLength();
    // A finished chain calms the music: at tension 0 no danger layer is wanted on the next pass.
    // The same test keeps a chain of 0 out of the division below.
    if (source->isChainComplete() || chain <= 0) {
        _tension = 0;
        return;
    }
    // With 3 of 5 tiles filled this is 0.6, enough for low and medium. With 4 of 5 it is 0.8,
    // which is not above the last threshold, so high waits for the fifth tile or a changed chain.
    _tension = double(source->getNumberOfFilledTiles()) / double(chain);
}

void PipeMusic::soundCompleted(SoundEvent& event)
{
    // Before the first setWorldMusic the slot is "", which an event without a trigger name would
    // match.
    if (!PIPE_PLACED_INTRO.empty() && event.trigger() == PIPE_PLACED_INTRO) {
        play(PIPE_PLACED_LOOP);
    }
}

void PipeMusic::soundLooping(SoundEvent& event)
{
    std::string name = event.trigger();
    if (name.empty()) {
        return;
    }
    // The tension is brought up to date first, so that the layers follow the board as it stands at
    // this pass.
    if (name == PIPE_PLACED_LOOP) {
        updatePipelineTension();
        applyLayerRule();
    } else if (name == AMBIENCE && _worldSet == 0 && !isPlaying(PIPE_PLACED_INTRO) && !isPlaying(PIPE_PLACED_LOOP) &&
               !isFadingOut(AMBIENCE)) {
        // The title screens start building after the ambience's first pass.
        play(PIPE_PLACED_INTRO);
    }
}

// ---- danger layers ------------------------------------------------------------------

void PipeMusic::applyLayerRule()
{
    // Muted, no fade would run; and once the music fades out for a level's end it stays so.
    if (mute() || isFadingOut(PIPE_PLACED_LOOP)) {
        return;
    }
    auto names = slots();
    std::array<bool, 3> wanted{};
    // The thresholds rise, so layers add up rather than replace each other: a tension of 0.6 gives
    // true, true, false.
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        wanted[i] = _tension > DANGER_THRESHOLDS[i];
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const std::string& layer = *names[FIRST_DANGER_SLOT + i];
        if (wanted[i] && !isAudible(layer)) {
            fadeInLayer(layer);
        }
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const std::string& layer = *names[FIRST_DANGER_SLOT + i];
        if (!wanted[i] && isAudible(layer)) {
            fadeOutAndStop(layer);
        }
    }
}

void PipeMusic::fadeInLayer(const std::string& layer)
{
    // Read before the cross-fade, which starts a silent layer. One caught in its fade-out is still
    // running at its own position and is not moved.
    bool fresh = !isPlaying(layer);
    // Left stepping, the old fade-out would work against the new fade-in and stop the layer at its
    // end.
    cancelFade(CrossFader::FADE_TO_NOTHING, layer);
    crossFade(layer, CrossFader::FADE_TO_NOTHING, FADE_IN_TIME);
    if (fresh) {
        // The start can fail, and then there is nothing to align.
        if (auto started = firstInstance(layer)) {
            keepOnBeat(*started);
        }
    }
}

void PipeMusic::keepOnBeat(ActiveSoundTrigger& layer) const
{
    auto loop = firstInstance(PIPE_PLACED_LOOP);
    // Both sounds must be running on a channel, or there is no position to copy; the layer then
    // plays from where it started.
    if (!loop || loop->pause() || !loop->channel || !layer.channel || layer.pause()) {
        return;
    }
    std::int64_t position = loop->channel->position();
    auto sound = layer.trigger ? layer.trigger->getSound(layer.soundIndex) : nullptr;
    if (position <= 0 || !sound) {
        return;
    }
    // The instance can only reopen its channel where a pause left it, so it is handed a
    // channel standing at the loop's position and paused there; the resume opens its own.
    auto standIn = sound->play(position, 0, layer.panning());
    if (!standIn) {
        return; // no voice for it: the layer stays where it started
    }
    layer.channel = std::move(standIn);
    layer.setPause(true);
    layer.setPause(false);
}

void PipeMusic::fadeOutAndStop(const std::string& name)
{
    if (mute() || !isPlaying(name)) {
        return;
    }
    cancelFade(name, CrossFader::FADE_TO_NOTHING);
    // Remembers which instance is fading, since the name alone could later mean a new start of the
    // same layer.
    std::weak_ptr<ActiveSoundTrigger> faded = firstInstance(name);
    crossFade(CrossFader::FADE_TO_NOTHING, name, FADE_OUT_TIME);
    if (auto fader = getCrossFader(CrossFader::FADE_TO_NOTHING, name)) {
        fader->addEventListener(CrossFader::FADE_COMPLETE, [this, name, faded](platform::Event&) {
            auto instance = faded.lock();
            // If the layer was started afresh during the fade, the first instance is another one
            // and plays on.
            if (instance && firstInstance(name) == instance) {
                stop(name);
            }
        });
    }
}

// A layer on its way out counts as silent. The layer rule can thus turn it round when it is wanted
// again, and does not begin a second fade-out when it is not.
bool PipeMusic::isAudible(const std::string& name) const { return isPlaying(name) && !isFadingOut(name); }

bool PipeMusic::isFadingOut(const std::string& name) const
{
    auto fader = getCrossFader(CrossFader::FADE_TO_NOTHING, name);
    // A fader may still be found after its fade is over, so only one that is stepping counts.
    return fader && fader->isStepping();
}

// The names go in the order of crossFade: a layer's fade-in has it first and FADE_TO_NOTHING
// second, its fade-out the other way round.
void PipeMusic::cancelFade(const std::string& fadeIn, const std::string& fadeOut) const
{
    if (auto fader = getCrossFader(fadeIn, fadeOut)) {
        fader->destroy();
    }
}

std::shared_ptr<ActiveSoundTrigger> PipeMusic::firstInstance(const std::string& name) const
{
    for (const auto& instance : activeSounds()) {
        if (instance->trigger && instance->trigger->name == name) {
            return instance;
        }
    }
    return nullptr;
}

// ---- end tunes ----------------------------------------------------------------------

void PipeMusic::play(const std::string& name, double pan, double volume)
{
    if (name != WIN && name != LOSE) {
        SoundManager::play(name, pan, volume);
        return;
    }
    // The new instance is found by comparing the active list before and after the base call. If A
    // was playing and A and B are now, B is the new one; if nothing was added, `started` stays
    // null. Holding shared pointers also keeps an old address from being reused for the new
    // instance.
    std::vector<std::shared_ptr<ActiveSoundTrigger>> before;
    for (const auto& instance : activeSounds()) {
        if (instance->trigger && instance->trigger->name == name) {
            before.push_back(instance);
        }
    }
    SoundManager::play(name, pan, volume);
    std::shared_ptr<ActiveSoundTrigger> started;
    for (const auto& instance : activeSounds()) {
        if (instance->trigger && instance->trigger->name == name &&
            std::find(before.begin(), before.end(), instance) == before.end()) {
            started = instance;
            break;
        }
    }
    watchEndTune(name, started);
}

void PipeMusic::watchEndTune(const std::string& name, const std::shared_ptr<ActiveSoundTrigger>& started)
{
    auto tune = std::make_shared<EndTune>();
    tune->name = name;
    tune->started = started != nullptr;
    tune->instance = started;
    // Added now, the listener first runs on the next frame's broadcast.
    tune->listener = addEventListener(platform::Event::ENTER_FRAME, [this, tune](platform::Event&) {
        auto watched = tune; // the check may remove this listener
        checkEndTune(watched);
    });
    _endTunes.push_back(std::move(tune));
}

void PipeMusic::checkEndTune(const std::shared_ptr<EndTune>& tune)
{
    auto instance = tune->instance.lock();
    if (tune->started) {
        if (!instance || instance->isDestroyed()) {
            unwatch(tune); // ended with its own COMPLETE, or stopped
            return;
        }
        // With an open channel and a sound that has not failed, the tune can still reach its own
        // end. A paused tune is left waiting as well, since it may be resumed.
        bool canEnd = instance->channel && instance->channel->isOpen() && !instance->channel->sound()->hasFailed();
        if (instance->pause() || canEnd) {
            return;
        }
    }
    // The tune never started, or it has no channel that could ever reach an end.
    unwatch(tune);
    if (!instance) {
        auto trigger = getTrigger(tune->name);
        // Made only to carry the tune's name in the event, even if no trigger is registered for
        // it; it is never added to the active sounds.
        instance = std::make_shared<ActiveSoundTrigger>(trigger ? trigger : std::make_shared<SoundTrigger>(tune->name));
    }
    SoundEvent complete(SoundEvent::COMPLETE);
    complete.activeSound = instance;
    dispatchEvent(complete);
    // A tune that started but cannot end is still active here and is stopped once the listeners
    // have had the COMPLETE. A made-up instance never matches, so a tune that a listener has just
    // started is left alone.
    if (firstInstance(tune->name) == instance) {
        stop(tune->name);
    }
}

void PipeMusic::unwatch(const std::shared_ptr<EndTune>& tune)
{
    // The listener's lambda shares ownership of the tune, so both it and the list entry must go
    // before the tune is freed.
    removeEventListener(tune->listener);
    std::erase(_endTunes, tune);
}

} // namespace zozizav
