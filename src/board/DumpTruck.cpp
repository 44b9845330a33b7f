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

std::shared_ptr<DumpTruck> DumpTruck::instance()
{
    if (!_instance) {
        _instance = std::make_shared<DumpTruck>();
    }
    return _instance;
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
    auto keep = _instance;
    MovieSprite::destroy();
    graphics().clear();
    if (_instance.get() == this) {
        _instance.reset();
    }
}

} // namespace zozizav
