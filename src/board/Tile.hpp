#pragma once
// One cell of the board: its pipe and terrain, its noise, and one slot per
// effect kind. The board makes the tile, its Pipe and its Terrain and puts all
// three on the play screen side by side; the tile draws nothing itself and is
// never a parent of them. Effects join through addEffect and go on the same
// screen (the tile's parent).
//
// Slots: at most one effect per kind. A second effect of a kind already
// present still starts (its start-up runs) and is destroyed at once; the
// first keeps the slot. setPipe ends every effect of the tile.
#include "constants/IHasDepth.hpp"
#include "platform/display/Sprite.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class EffectBase;
class Pipe;
class Terrain;
class Tile;

/// A board's tiles, indexed [column][row].
using TileTable = std::vector<std::vector<std::shared_ptr<Tile>>>;

class Tile : public platform::Sprite, public IHasDepth {
public:
    Tile();

    int tileI = 0;
    int tileJ = 0;
    /// Always present on a board tile (type "noTile" when empty).
    std::shared_ptr<Pipe> pipe;
    std::shared_ptr<Terrain> terrain;
    /// Written by the board; animals and roosting birds react to it.
    double noise = 0;

    [[nodiscard]] std::int32_t depth() const override;
    [[nodiscard]] double centerX() const;
    [[nodiscard]] double centerY() const;

    /// Lays a new piece: noise 0, the pipe takes `type` (unbroken, no fill) and
    /// starts its build when `building`, every effect of the tile is destroyed
    /// and the slots emptied, then the chain-complete status is refreshed. The
    /// chain itself is not walked again here.
    virtual void setPipe(const std::string& type, bool building = false);
    /// Forgets pipe, terrain and effects (which are not destroyed here) and leaves the screen.
    void destroy() override;

    /// Puts the effect in its slot, places it at the tile's corner plus its
    /// offsets and adds it to the tile's parent, which starts it; then refreshes
    /// the chain-complete status. When the slot is taken: a trace line, the
    /// newcomer starts and is destroyed, and nothing else changes. Null does nothing.
    void addEffect(const std::shared_ptr<EffectBase>& effect);
    [[nodiscard]] bool hasEffect(const std::string& type) const;
    [[nodiscard]] std::shared_ptr<EffectBase> getEffect(const std::string& type) const;
    /// Empties the slot without destroying the effect.
    void removeEffect(const std::string& type);
    /// Destroys the effect of that kind, if any, and empties its slot.
    void destroyEffectByType(const std::string& type);
    /// The effects in the slots, in no defined order.
    [[nodiscard]] std::vector<std::shared_ptr<EffectBase>> effects() const;

    /// False on terrain that forbids building, under an effect that forbids it,
    /// or over an unbroken pipe that holds gas.
    [[nodiscard]] bool canBuildOnTile() const;
    [[nodiscard]] bool isPoisoned() const;
    void setNoise(double value) { noise = value; }
    /// What the path finder pays extra to enter the tile: 10 per threat item on
    /// and around it. Needs the running play state's board for the neighbours
    /// and the cows; without one only the tile's own terrain and effects count.
    [[nodiscard]] int calculateThreat() const;

private:
    std::map<std::string, std::shared_ptr<EffectBase>> _effects;
};

} // namespace zozizav
