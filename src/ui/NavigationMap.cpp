/*
 * Stores directed links between display objects and walks the focus along them. The links are
 * written in setPath(), on which the connect and loop methods build. A key runs from navigate()
 * through navigateDirection(), which reads the links by linksOf() and linkOf() and moves the focus
 * by setFocus().
 */
#include "ui/NavigationMap.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/system/Trace.hpp"
#include "ui/NavigationEvent.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace zozizav {

void NavigationMap::setPath(std::uint32_t direction, const Object& from, const Object& to)
{
    if (direction > DOWN) {
        return;
    }
    if (!from) {
        _entryPoints.targets[direction] = to;
        return;
    }
    Links& links = _links[from.get()];
    if (links.source.lock() != from) {
        // A new source, or an object that lives where a gone one did.
        links = Links{};
        links.source = from;
    }
    // A null `to` clears the direction, since an empty weak reference reads back as no link.
    links.targets[direction] = to;
}

void NavigationMap::connectHorizontally(const Object& a, const Object& b)
{
    setPath(RIGHT, a, b);
    setPath(LEFT, b, a);
}

void NavigationMap::connectVertically(const Object& a, const Object& b)
{
    setPath(DOWN, a, b);
    setPath(UP, b, a);
}

void NavigationMap::addHorizontalLoop(const std::vector<Object>& list)
{
    if (list.empty()) {
        return;
    }
    // For a, b, c this joins a to b and b to c, and the closing call joins c to a. A single item
    // is joined to itself in both directions.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        connectHorizontally(list[i], list[i + 1]);
    }
    connectHorizontally(list.back(), list.front());
}

void NavigationMap::addVerticalLoop(const std::vector<Object>& list)
{
    if (list.empty()) {
        return;
    }
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        connectVertically(list[i], list[i + 1]);
    }
    connectVertically(list.back(), list.front());
}

const NavigationMap::Links* NavigationMap::linksOf(const platform::DisplayObject* from) const
{
    if (!from) {
        return &_entryPoints;
    }
    auto found = _links.find(from);
    // The address alone proves nothing, as a new object may live where a gone source did; the
    // entry counts only while its source is this very object.
    if (found == _links.end() || found->second.source.lock().get() != from) {
        return nullptr;
    }
    return &found->second;
}

bool NavigationMap::hasAny(const Links& links)
{
    return std::any_of(links.targets.begin(), links.targets.end(), [](const auto& t) { return !t.expired(); });
}

NavigationMap::Object NavigationMap::linkOf(const platform::DisplayObject* from, std::uint32_t direction) const
{
    const Links* links = linksOf(from);
    if (!links || direction > DOWN) {
        return nullptr;
    }
    return links->targets[direction].lock();
}

void NavigationMap::navigate(unsigned keyCode)
{
    const auto key = std::find(KEYS.begin(), KEYS.end(), keyCode);
    if (key == KEYS.end()) {
        return;
    }
    // KEYS stands in direction order, so the index is the direction: 68 is at index 2, which is
    // RIGHT.
    navigateDirection(static_cast<std::uint32_t>(key - KEYS.begin()));
}

void NavigationMap::navigateDirection(std::uint32_t direction)
{
    if (direction > DOWN) {
        return;
    }
    // With no focus, or one whose object has gone, this is null and linksOf() gives the entry
    // points, so the first key enters the graph.
    Object at = currentFocus();
    const Links* start = linksOf(at.get());
    if (!start || !hasAny(*start)) {
        platform::trace("No map for focus");
        return;
    }
    std::set<const platform::DisplayObject*> passed;
    for (;;) {
        Object next = linkOf(at.get(), direction);
        if (!next) {
            platform::trace("No object in direction" + std::to_string(direction));
            return;
        }
        if (passed.count(next.get())) {
            return; // back to a hidden object of this move: stay on the last one
        }
        // Set before visibility is checked, so a hidden object on the way gets focus events too
        // and keeps the focus when the move ends there.
        setFocus(next);
        if (next->visible()) {
            return;
        }
        passed.insert(next.get());
        const Links* beyond = linksOf(next.get());
        if (!beyond || !hasAny(*beyond)) {
            return;
        }
        at = next;
    }
}

void NavigationMap::setFocus(const Object& object)
{
    if (Object old = currentFocus()) {
        NavigationEvent out(NavigationEvent::FOCUS_OUT);
        old->dispatchEvent(out);
    }
    // Changed between the two events: a FOCUS_OUT listener still finds the old focus, a FOCUS_IN
    // listener the new one.
    _focus = object;
    if (object) {
        NavigationEvent in(NavigationEvent::FOCUS_IN);
        object->dispatchEvent(in);
    }
}

} // namespace zozizav
