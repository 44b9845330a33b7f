#pragma once
// The "Debug Options" box that the pause menu shows beneath its panel while
// debug commands are allowed: fifteen buttons in three rows that reach into
// the running level (editor, level jumps, the gas, screenshots, the saved
// progress, the debug switches). The three switch captions show the switches'
// values when the box was built; a click changes the switch, not the caption.
#include "vantorgame/ui/LabelledBox.hpp"

#include <memory>
#include <vector>

namespace platform {
class HBox;
class PushButton;
} // namespace platform

namespace zozizav {

class DebugOptions : public LabelledBox {
public:
    static constexpr int ROW_GAP = 50;
    static constexpr int BOX_HEIGHT = 155;

    /// Builds the rows; the switch captions show the switches' values now.
    DebugOptions();

    /// Lets the pause menu make a box; call once at start-up. The menu asks only
    /// while debug commands are allowed, and gets nothing off the play screen.
    static void install();

    /// The buttons, row by row, once the box is on the stage.
    [[nodiscard]] const std::vector<std::shared_ptr<platform::PushButton>>& buttons() const { return _buttons; }
    [[nodiscard]] std::shared_ptr<platform::PushButton> button(const std::string& caption) const;

    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    std::shared_ptr<platform::HBox> makeRow(double y);
    void add(platform::HBox& row, const std::string& caption, void (DebugOptions::*handler)());

    void showEditor();
    void nextLevel();
    void previousLevel();
    void fastJoystick();
    void slowJoystick();
    void startFlow();
    void showFPS();
    void unlockLevels();
    void screenCapture();
    void debugShowRedrawRegions();
    void clearSavedData();
    void performanceTest4();
    void performanceTest();
    void performanceTest2();
    void performanceTest3();

    std::vector<std::shared_ptr<platform::PushButton>> _buttons;
};

} // namespace zozizav
