#pragma once
// A walker: an animated sprite that walks a list of points at `moveSpeed`
// display units per update, through each point in turn, and stops at the last
// (destroying itself there when `destroyOnCompletePath` is set). It is blind to
// the pointer and stands on the actors' layer unless a subclass says otherwise.
// Bombers, the agent, birds, clouds, children, vandals and animals are actors.
//
// On the play screen the screen steps it like every animated sprite; an owner
// elsewhere calls update() itself. While the game is paused it does not walk.
#include "platform/display/Geometry.hpp"
#include "vantorgame/MovieSprite.hpp"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace zozizav {

class Tile;

class Actor : public MovieSprite {
public:
    Actor();

    /// Display units per update: 3 x the global scale, taken at construction.
    double moveSpeed;
    bool destroyOnCompletePath = false;

    /// The first point becomes the target and the walk starts from where the actor
    /// stands (it is not moved there); an empty list stops any walk.
    void setPath(std::vector<platform::Point> points);
    [[nodiscard]] bool isPathing() const { return _pathing; }

    /// The clip's step, then one step of the walk.
    void update() override;
    /// Clips the actor to the board's rectangle; nothing when no play screen is up.
    void setMask();
    using platform::DisplayObject::setMask;
    /// The mask goes, the path is forgotten, then the sprite's teardown.
    void destroy() override;

protected:
    /// Once, at the last point; the base stops and, when asked to, destroys the actor.
    virtual void completePath();
    /// The way off the board from `tile` by the fewest tiles that can be walked (over
    /// pipes too): each tile's corner plus (dx, dy), then the point beyond the nearest
    /// board edge moved the same; nothing when there is no way or no path finder.
    [[nodiscard]] static std::optional<std::vector<platform::Point>> wayOffBoard(const Tile* tile, double dx = 0,
                                                                                 double dy = 0);
    /// Puts the current clip so that the actor's position is where the figure's feet
    /// are (the middle of its bottom edge): a walker placed on a tile's centre stands there.
    void standOnFeet();

    bool _pathing = false;
    std::deque<platform::Point> _path;
    std::optional<platform::Point> _currentPathPoint;

private:
    void walk();
    std::shared_ptr<platform::DisplayObject> _boardMask;
};

} // namespace zozizav
