/*
 * Passes speaker calls on to the attached HUD through a weak pointer locked afresh on each call,
 * so a HUD that has gone simply leaves the call without effect.
 */
#include "reactions/HudSpeaker.hpp"

namespace zozizav {

void HudSpeaker::say(const std::shared_ptr<SpeechInstance>& line)
{
    if (auto shown = _hud.lock()) {
        shown->say(line);
    }
}

void HudSpeaker::removeSpeechBubble(platform::Event* event)
{
    if (auto shown = _hud.lock()) {
        shown->removeSpeechBubble(event);
    }
}

void HudSpeaker::clearSelected()
{
    if (auto shown = _hud.lock()) {
        shown->clearSelected();
    }
}

void HudSpeaker::destroy()
{
    _hud.reset();
    _instance.release(this);
}

} // namespace zozizav
