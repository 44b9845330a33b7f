/*
 * Shows a fine notice and charges it to the session as the effect joins the stage, so making one
 * off the board costs nothing; the notice finishes once its clip reaches the last frame.
 */
#include "effects/FineEffect.hpp"

#include "constants/EffectTypes.hpp"
#include "effects/EffectAnimations.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/GameSettings.hpp"
#include "settings/SessionInfo.hpp"

namespace zozizav {

FineEffect::FineEffect() { type = EffectTypes::FINE; }

void FineEffect::addedToStage(platform::Event& event)
{
    NoticeEffect::addedToStage(event);
    showNotice(EffectAnimations::FINE);
    auto session = SessionInfo::instance();
    session->budget -= GameSettings::fine;
    ++session->fineCount;
    PipeSounds::instance().play("fine");
}

void FineEffect::update()
{
    NoticeEffect::update();
    if (isDestroyed() || frame() < maxFrame()) {
        return;
    }
    finish();
}

} // namespace zozizav
