#pragma once
// What a tutorial bubble asks of the joystick cursor, which stands a floor
// above the reactions: to put its focus on the bubble with its focus frame
// hidden and its keys ignored for a moment, and to let go again when the bubble
// pops. The play state, which knows both, fills in the two hooks when it
// builds a level; until then (and outside arcade mode) they do nothing.
//
// One per level, enrolled in the level scope; the characters read it through
// instanceIfAny() only.
#include "vantorgame/Scopes.hpp"

#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
}

namespace zozizav {

class TutorialCursor {
public:
    /// Frames for which the cursor takes no key after a tutorial bubble opens.
    static constexpr int DISABLE_FRAMES = 36;

    [[nodiscard]] static std::shared_ptr<TutorialCursor> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<TutorialCursor> instanceIfAny() { return _instance.ifAny(); }

    /// Focus on the object, focus frame hidden, keys ignored for the given frames.
    std::function<void(const std::shared_ptr<platform::DisplayObject>& target, int disableFrames)> focusOn;
    /// Focus on nothing, focus frame shown again.
    std::function<void()> release;

    /// Forgets the hooks; the next instance() is a fresh one.
    void destroy()
    {
        focusOn = nullptr;
        release = nullptr;
        _instance.release(this);
    }

private:
    static inline ScopedInstance<TutorialCursor, Scope::Level> _instance;
};

} // namespace zozizav
