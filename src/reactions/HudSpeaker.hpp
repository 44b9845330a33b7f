#pragma once
// The HUD's place among the speakers. The HUD stands a floor above the
// reactions, so lines for it are addressed to this stand-in, which passes them
// on to the HUD once the HUD has attached itself (Hud makes itself known with
// attach when it is built). Until then, and after the HUD is gone, lines for
// the HUD still live in the queue (they count for isSaying and stop) but show
// nowhere, and clearing the selection does nothing.
//
// One per level, enrolled in the level scope. Teardown and tutorial code read
// it through instanceIfAny(), so that nothing makes one as a side effect.
#include "reactions/IHudSpeaker.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>

namespace zozizav {

class HudSpeaker : public IHudSpeaker {
public:
    [[nodiscard]] static std::shared_ptr<HudSpeaker> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<HudSpeaker> instanceIfAny() { return _instance.ifAny(); }

    /// The HUD that shows the lines from now on (not owned); null detaches it.
    void attach(std::weak_ptr<IHudSpeaker> hud) { _hud = std::move(hud); }
    [[nodiscard]] std::shared_ptr<IHudSpeaker> hud() const { return _hud.lock(); }

    void say(const std::shared_ptr<SpeechInstance>& line) override;
    void removeSpeechBubble(platform::Event* event = nullptr) override;
    void clearSelected() override;
    /// Forgets the HUD; the next instance() is a fresh stand-in.
    void destroy();

private:
    static inline ScopedInstance<HudSpeaker, Scope::Level> _instance;
    std::weak_ptr<IHudSpeaker> _hud;
};

} // namespace zozizav
