#pragma once
// The base of every tile effect: a thing that sits on one board tile for a
// while (a leak, poison, a bomb, protesters, children, a roosting bird...).
//
// An effect is made off the board (EffectFactory), joins a tile through
// Tile::addEffect, which puts it in the tile's slot for its `type`, places it
// and adds it to the play screen; its start-up (addedToStage) runs then,
// inside that call. The play screen steps it every unpaused frame. It ends by
// destroy(): it leaves the screen and, when its tile's slot still holds it,
// that slot. A destroyed effect stays valid memory for whoever still holds it
// and answers isDestroyed().
#include "vantorgame/MovieSprite.hpp"

#include <memory>
#include <string>

namespace zozizav {

class Tile;

class EffectBase : public MovieSprite {
public:
    EffectBase();

    /// The effect's kind id and the key of its tile slot; each subclass sets it.
    std::string type;
    /// False forbids laying a pipe on the effect's tile.
    bool canBuildOnTile = false;
    /// Where the tile puts the effect, from its top-left corner (whole units).
    int offsetX = 0;
    int offsetY = 0;

    /// The tile holding the effect; null before it joins one and after destroy.
    [[nodiscard]] std::shared_ptr<Tile> tile() const { return _tile.lock(); }
    /// Set by Tile::addEffect, or earlier by a creator that must link effects first.
    void setTile(const std::shared_ptr<Tile>& tile) { _tile = tile; }

    /// Ends the effect: the sprite teardown, then the mask; `type` and `tile` are cleared.
    void destroy() override;
    /// Clips the effect to the board's rectangle; nothing unless the play state runs.
    void setMask();
    using platform::DisplayObject::setMask;

private:
    std::weak_ptr<Tile> _tile;
    std::shared_ptr<platform::DisplayObject> _boardMask;
};

} // namespace zozizav
