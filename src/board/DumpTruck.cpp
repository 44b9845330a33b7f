#include "board/DumpTruck.hpp"

#include "constants/Depths.hpp"
#include "settings/SessionInfo.hpp"

namespace zozizav {

DumpTruck::DumpTruck()
{
    depth = Depths::DUMP_TRUCK;
    setMouseEnabled(false);
    setMouseChildren(false);
}

void DumpTruck::setEnabled(bool value)
{
    _enabled = value;
    setVisible(value);
    if (value && !SessionInfo::instance()->dumpTruckWasEnabledOnPreviousLevel) {
        _dumpCount = CAPACITY;
        _timeSpent = COOLDOWN / 2;
    }
}

void DumpTruck::destroy()
{
    auto keep = weak_from_this().lock();
    MovieSprite::destroy();
    graphics().clear();
    _instance.release(this);
}

} // namespace zozizav
