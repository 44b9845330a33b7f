#pragma once
// Two children playing ball across two tiles side by side: this effect sits on
// the left tile and draws the blue child, the red child (over the right tile)
// and their ball; `secondTileEffect` holds the right tile. Its creator makes
// both halves, gives each its tile, links them, then adds the left half and
// then the right half to their tiles.
#include "effects/EffectBase.hpp"

#include <memory>

namespace zozizav {

class ChildrenPlayingSecondTileEffect;

class ChildrenPlayingEffect : public EffectBase {
public:
    ChildrenPlayingEffect();

    /// The pair's right half; set before either half joins its tile.
    std::shared_ptr<ChildrenPlayingSecondTileEffect> secondTileEffect;

    void update() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<MovieSprite>& redChild() const { return _redChild; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& ball() const { return _ball; }

protected:
    void addedToStage(platform::Event& event) override;

private:
    std::shared_ptr<MovieSprite> _redChild;
    std::shared_ptr<MovieSprite> _ball;
};

} // namespace zozizav
