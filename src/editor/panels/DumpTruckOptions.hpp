#pragma once
// The editor's box with the button that switches the level's dump truck on or off.
#include "vantorgame/ui/LabelledBox.hpp"

namespace zozizav {

class DumpTruckOptions : public LabelledBox {
public:
    DumpTruckOptions() = default;

    /// Flips the truck of the level on show (which shows or hides it); nothing without one.
    static void toggleDumpTruck();

protected:
    void addedToStage(platform::Event& event) override;
};

} // namespace zozizav
