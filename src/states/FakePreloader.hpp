#pragma once
// The start-up overlay shown while the shell reads the configuration and the
// level files: a percentage and a bar that follow the loading of the sound
// effects (50% until the loads begin, then 50% plus half of their share done).
// It refreshes on every displayed frame, paused or not.
//
// One shared overlay: instance() makes it on first use, destroy() ends the
// refresh, takes it off the stage and clears the shared one.
#include "platform/display/Sprite.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>

namespace platform {
class MovieClip;
}

namespace zozizav {

class PipeText;

class FakePreloader : public platform::Sprite {
public:
    [[nodiscard]] static FakePreloader& instance();
    /// The shared overlay as its owner holds it, for adding it to the stage.
    [[nodiscard]] static std::shared_ptr<FakePreloader> instancePointer();
    /// The shared overlay, or null when none is made.
    [[nodiscard]] static FakePreloader* instanceIfAny() { return _instance.ifAnyRaw(); }

    FakePreloader();

    /// Set by the shell once the sound files have begun to load.
    bool soundLoadStarted = false;

    /// The fraction the overlay shows: 0.5, or 0.5 + 0.5 x the sounds' share loaded.
    [[nodiscard]] double fraction() const;
    [[nodiscard]] const std::shared_ptr<PipeText>& progressText() const { return _progress; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& bar() const { return _bar; }

    void destroy() override;

private:
    void addedToStage(platform::Event& event);
    void refresh(platform::Event& event);

    std::shared_ptr<PipeText> _progress;
    std::shared_ptr<platform::MovieClip> _bar;

    static inline ScopedInstance<FakePreloader, Scope::Run> _instance;
};

} // namespace zozizav
