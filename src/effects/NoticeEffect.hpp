#pragma once
// What the fine and the injunction share: a notice that drops over the left of
// the screen (not over its tile), lets building go on and the pointer through,
// and when it is done sends the agent to its tile and ends.
#include "effects/EffectBase.hpp"

#include <memory>

namespace zozizav {

class NoticeLayers;

class NoticeEffect : public EffectBase {
public:
    /// The frame's step, then the notice shows that frame.
    void update() override;
    void destroy() override;

    /// The notice's origin: x 0, y half the screen height less 150 (scaled).
    [[nodiscard]] static platform::Point origin();

protected:
    NoticeEffect();
    /// Stands at origin() and plays `id`; the notice's own art is drawn in layers
    /// in place of its live clip.
    void showNotice(const std::string& id);
    /// The agent comes to the tile (the top-left corner of it), the notice ends.
    void finish();

private:
    std::shared_ptr<NoticeLayers> _layers;
};

} // namespace zozizav
