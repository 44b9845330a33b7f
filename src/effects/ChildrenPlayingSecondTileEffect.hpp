#pragma once
// The right-hand tile of a pair of playing children. It shows nothing (the
// left half draws both children) but keeps pipes off its tile and sends a
// bomber once when its tile is poisoned. Level files never hold it: the left
// half's entry brings it back. Ending it ends the left half too.
#include "effects/EffectBase.hpp"

#include <memory>

namespace zozizav {

class ChildrenPlayingEffect;

class ChildrenPlayingSecondTileEffect : public EffectBase {
public:
    ChildrenPlayingSecondTileEffect();

    /// The pair's left half; it links itself when it starts.
    std::weak_ptr<ChildrenPlayingEffect> firstTileEffect;

    void update() override;
    void destroy() override;

    /// A pipe beside this tile is a pipe beside the pair: the left half's reactToPipes.
    void reactToPipes();

    [[nodiscard]] bool isPoisoned() const { return _poisoned; }

private:
    bool _poisoned = false;
};

} // namespace zozizav
