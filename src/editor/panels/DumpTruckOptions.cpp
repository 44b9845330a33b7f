#include "editor/panels/DumpTruckOptions.hpp"

#include "board/DumpTruck.hpp"
#include "editor/panels/Fitting.hpp"
#include "platform/controls/PushButton.hpp"

namespace zozizav {

void DumpTruckOptions::toggleDumpTruck()
{
    // The truck belongs to the level; with no level up there is none to switch.
    if (const auto truck = DumpTruck::instanceIfAny()) {
        truck->setEnabled(!truck->enabled());
    }
}

void DumpTruckOptions::addedToStage(platform::Event& event)
{
    setLabel("Dump Truck Options");
    textWidth = tabWidthFor(label(), 120);
    boxWidth = 150;
    boxHeight = 50;
    auto button = std::make_shared<platform::PushButton>("Toggle Dump Truck", [] { toggleDumpTruck(); });
    button->setSize(140, 35);
    fitCaption(*button);
    display()->addChild(button);
    LabelledBox::addedToStage(event);
}

} // namespace zozizav
