#pragma once
// What the fine and the injunction share: a notice that drops over the left of
// the screen (not over its tile), lets building go on and the pointer through,
// and when it is done sends the agent to its tile and ends.
#include "effects/EffectBase.hpp"

namespace zozizav {

class NoticeEffect : public EffectBase {
public:
    /// The notice's origin: x 0, y half the screen height less 150 (scaled).
    [[nodiscard]] static platform::Point origin();

protected:
    NoticeEffect();
    /// Stands at origin() and plays `id`.
    void showNotice(const std::string& id);
    /// The agent comes to the tile (the top-left corner of it), the notice ends.
    void finish();
};

} // namespace zozizav
