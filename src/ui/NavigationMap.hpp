#pragma once
// The focus graph of a screen for keyboard play: for each focusable display
// object, which object lies above, left, right and below it. The links of the
// empty source (null) are the entry points, used while nothing has the focus.
//
// Objects are held weakly, sources and targets alike: the graph keeps nothing
// alive, and a link to an object that has gone leads nowhere. A link set again
// replaces the earlier one, so the order in which a screen connects decides.
//
// A move that reaches a hidden object goes on beyond it in the same direction;
// it passes each object at most once and ends on the last hidden object when
// nothing lies beyond, so it never loops.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace zozizav {

class NavigationMap {
public:
    using Object = std::shared_ptr<platform::DisplayObject>;

    static constexpr std::uint32_t UP = 0;
    static constexpr std::uint32_t LEFT = 1;
    static constexpr std::uint32_t RIGHT = 2;
    static constexpr std::uint32_t DOWN = 3;
    /// The key codes of the directions, in direction order: W, A, D, S.
    static constexpr std::array<unsigned, 4> KEYS = {87, 65, 68, 83};

    /// From `from` (null: the entry points) in `direction` lies `to`. A direction
    /// outside 0..3 is ignored.
    void setPath(std::uint32_t direction, const Object& from, const Object& to);
    void addEntryPoint(std::uint32_t direction, const Object& object) { setPath(direction, nullptr, object); }
    /// `a` lies left of `b`.
    void connectHorizontally(const Object& a, const Object& b);
    /// `a` lies above `b`.
    void connectVertically(const Object& a, const Object& b);
    /// Each item left of the next, and the last left of the first.
    void addHorizontalLoop(const std::vector<Object>& list);
    /// Each item above the next, and the last above the first.
    void addVerticalLoop(const std::vector<Object>& list);

    /// Moves the focus for the key of a direction; any other key is ignored.
    void navigate(unsigned keyCode);
    void navigateDirection(std::uint32_t direction);

    /// Sends FOCUS_OUT to the present focus (if any), then FOCUS_IN to `object`
    /// (if any); setting the same object again sends both.
    void setFocus(const Object& object);
    [[nodiscard]] Object currentFocus() const { return _focus.lock(); }
    /// Changes the focus without sending anything.
    void setCurrentFocus(const Object& object) { _focus = object; }

    /// The link of `from` (null: the entry points) in `direction`, or null.
    [[nodiscard]] Object linkOf(const platform::DisplayObject* from, std::uint32_t direction) const;

private:
    struct Links {
        std::weak_ptr<platform::DisplayObject> source;
        std::array<std::weak_ptr<platform::DisplayObject>, 4> targets;
    };
    /// The links of a live source (or of the entry points for null), or null.
    [[nodiscard]] const Links* linksOf(const platform::DisplayObject* from) const;
    [[nodiscard]] static bool hasAny(const Links& links);

    Links _entryPoints;
    std::map<const platform::DisplayObject*, Links> _links;
    std::weak_ptr<platform::DisplayObject> _focus;
};

} // namespace zozizav
