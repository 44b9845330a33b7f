/*
 * Runs the groups that stand on their tile from the start. They are made with their protest
 * sprites shown and without a path, so there is no walk in and no arrival to chant for; stepping
 * and leaving are shared with the walking groups.
 */
#include "effects/StationaryProtesterGroup.hpp"

#include "board/FlowController.hpp"
#include "board/Tile.hpp"
#include "constants/EffectTypes.hpp"
#include "vantorgame/Ticker.hpp"

namespace zozizav {

void StationaryProtesterGroup::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    _removeAt = Ticker::instance().elapsed() + _removeDelay;
    const auto holder = tile();
    const platform::Point corner = holder ? platform::Point{holder->x(), holder->y()} : platform::Point{x(), y()};
    makeMembers(chooseMembers(), true, corner, {});
}

void StationaryProtesterGroup::update()
{
    ProtesterGroupBase::update();
    if (isDestroyed()) {
        return;
    }
    // Their time waits for the first pipe; with no flow at all (the editor's board) it runs.
    const auto flow = FlowController::instanceIfAny();
    if (flow && !flow->isCountDownStarted()) {
        // Moved on at each update until the countdown starts, so a group of one leaves 30000 ms
        // after the last update before that.
        _removeAt = Ticker::instance().elapsed() + _removeDelay;
    }
    stepMembers();
    leaveWhenDue();
}

SingleStationaryProtester::SingleStationaryProtester()
    : StationaryProtesterGroup(EffectTypes::STATIONARY_PROTESTERS_30_SECONDS, 1, 30000)
{
}

DoubleStationaryProtester::DoubleStationaryProtester()
    : StationaryProtesterGroup(EffectTypes::STATIONARY_PROTESTERS_45_SECONDS, 2, 45000)
{
}

TripleStationaryProtester::TripleStationaryProtester()
    : StationaryProtesterGroup(EffectTypes::STATIONARY_PROTESTERS_60_SECONDS, 3, 60000)
{
}

int TripleStationaryProtester::joinGroupsOfThree()
{
    // This count is separate from that of the walking groups, so those do not affect which members
    // appear here.
    const int before = instances;
    instances.add(_counted);
    return before;
}

void TripleStationaryProtester::destroy()
{
    // Leaves the count only while attached, because joining happens in addedToStage().
    if (parent()) {
        instances.remove(_counted);
    }
    StationaryProtesterGroup::destroy();
}

} // namespace zozizav
