#pragma once
// The pause-aware game clock: whole milliseconds of unpaused time since the
// last reset(), on the host's clock. Every duration of play is measured on it.
//
// One clock per run of the application (the run scope): it follows the frames
// (ENTER_FRAME) and never shows on the display. Time while the game is paused never counts, also
// when no frame ran during the pause: the root tells the clock the moment the
// pause ends (resumeFromPause).
#include "platform/events/EventDispatcher.hpp"
#include "vantorgame/Scopes.hpp"

#include <cstdint>

namespace zozizav {

class Ticker : public platform::EventDispatcher {
public:
    /// The clock, made on first use.
    [[nodiscard]] static Ticker& instance();

    /// Count 0, counting from now.
    void reset();
    /// Unpaused milliseconds since the last reset.
    [[nodiscard]] std::int64_t elapsed() const { return _timePassed; }

    /// Counting starts again from now; the root calls it when its pause flag clears.
    void resumeFromPause();

    struct Key {
    private:
        Key() = default;
        friend class Ticker;
    };
    explicit Ticker(Key);

private:
    void enterFrame(platform::Event& event);
    void updateTimeElapsed();
    [[nodiscard]] static std::int64_t now();

    std::int64_t _timePassed = 0;
    std::int64_t _lastTick = 0; // the clock's origin until the first reading
    static inline ScopedInstance<Ticker, Scope::Run> _instance;
};

} // namespace zozizav
