#pragma once
// Two children playing ball across two tiles side by side: this effect sits on
// the left tile and draws the blue child, the red child (over the right tile)
// and their ball; `secondTileEffect` holds the right tile. Its creator makes
// both halves, gives each its tile, links them, then adds the left half and
// then the right half to their tiles. The two halves end together, whichever
// is ended first.
//
// A pipe built beside them sends them running home (reactToPipes), leaving the
// ball; poison on the left tile sends a bomber to the pipeline, once.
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
    /// Ends the right half too.
    void destroy() override;

    /// The children run to the nearest house (each along its own route, if it has one),
    /// the ball stays on the left tile and the pair ends. Without a house the pair only ends.
    void reactToPipes();
    /// Ends the whole pair, without runners or ball.
    void removeEffects();
    /// The running children's route test for the tile they would enter: no pipe, and
    /// a house, a tree, a bush or walkable ground.
    [[nodiscard]] static bool isTraversable(const Tile& tile);

    [[nodiscard]] const std::shared_ptr<MovieSprite>& redChild() const { return _redChild; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& ball() const { return _ball; }
    [[nodiscard]] bool isPoisoned() const { return _poisoned; }

protected:
    void addedToStage(platform::Event& event) override;

private:
    void removeInnerSprites();

    std::shared_ptr<MovieSprite> _redChild;
    std::shared_ptr<MovieSprite> _ball;
    bool _poisoned = false;
};

} // namespace zozizav
