/*
 * Fills the debug box with rows of push buttons, each bound to a private handler. The constructor
 * does all the building: it widens the tab for the label, fills the rows through makeRow and add,
 * and takes the box width from the finished first row. Handlers that need the running level, the
 * gas or the speech queue look it up at the click and skip that step when there is none. The
 * switches are static flags, so they outlive the box. install must run before the pause menu can
 * make a box through its hook.
 */
#include "debug/DebugOptions.hpp"

#include "board/FlowController.hpp"
#include "debug/movieMonitor.hpp"
#include "platform/controls/HBox.hpp"
#include "platform/controls/PushButton.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"
#include "play/GameState.hpp"
#include "settings/DebugSettings.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "settings/SavedSettings.hpp"
#include "vantorgame/SavedData.hpp"

#include <algorithm>
#include <cmath>

// The pause menu, the joystick cursor and the speech queue join the game in
// parts of their own; the box reaches each once it is there.
#include "hud/PauseMenu.hpp"
#include "ui/JoystickCursor.hpp"
#include "reactions/SpeechManager.hpp"

namespace zozizav {

namespace {

// Every level index lies below this, so it unlocks them all.
constexpr int ALL_LEVELS_UNLOCKED = 30;

std::string onOff(bool value) { return value ? "true" : "false"; }

// Long captions get a smaller type, so that they stay on the button's plate.
platform::ControlStyle captionStyle(const std::string& caption)
{
    constexpr double PLATE = platform::PushButton::DEFAULT_WIDTH - 20;
    constexpr double SMALLEST = 7;
    platform::ControlStyle style;
    platform::TextField measure;
    // Measures with the same font and weight the button will use, going down half a point at a
    // time. At size 7 or below the style is returned even if the caption is still too wide, which
    // is what ends the loop.
    for (;; style.textSize -= 0.5) {
        platform::TextFormat format;
        format.font = style.font;
        format.size = style.textSize;
        format.bold = style.bold;
        measure.setDefaultTextFormat(format);
        measure.setText(caption);
        if (measure.textWidth() <= PLATE || style.textSize <= SMALLEST) {
            return style;
        }
    }
}

void setJoystickRepeat([[maybe_unused]] std::int32_t frames)
{
    // The limit is static, so the new value applies to the cursor code as a whole and stays after
    // the box is closed.
    JoystickCursor::MAX_DELAY = frames;
}

} // namespace

void DebugOptions::install()
{
    // Each call builds a new box, so the switch captions are read afresh whenever the menu asks
    // for one.
    PauseMenu::makeDebugOptions = []() -> std::shared_ptr<platform::DisplayObject> {
        if (!GameState::current()) {
            return nullptr;
        }
        return std::make_shared<DebugOptions>();
    };
}

// Compares the whole caption, so a switch has to be asked for with its value, as in "Pathfinding
// false". Gives null when no button matches.
std::shared_ptr<platform::PushButton> DebugOptions::button(const std::string& caption) const
{
    for (const auto& each : _buttons) {
        if (each->label() == caption) {
            return each;
        }
    }
    return nullptr;
}

DebugOptions::DebugOptions()
{
    // Built here, not when the box reaches the stage, so that the pause menu can
    // measure and centre it before adding it.
    setLabel("Debug Options");
    // The tab is as wide as its caption needs.
    platform::TextField caption;
    platform::TextFormat format;
    format.bold = true;
    caption.setDefaultTextFormat(format);
    caption.setText(label());
    // The inherited width is the minimum. A caption measuring 80.3 is rounded up to 81 and gets 12
    // of margin, making 93.
    textWidth = std::max(textWidth, static_cast<int>(std::ceil(caption.textWidth())) + 12);
    auto first = makeRow(0);
    add(*first, "Editor", &DebugOptions::showEditor);
    add(*first, "Next Level", &DebugOptions::nextLevel);
    add(*first, "Last Level", &DebugOptions::previousLevel);
    add(*first, "Joystick: FAST", &DebugOptions::fastJoystick);
    add(*first, "Joystick: SLOW", &DebugOptions::slowJoystick);
    add(*first, "Start Flow", &DebugOptions::startFlow);

    auto second = makeRow(ROW_GAP);
    add(*second, "FPS Monitor", &DebugOptions::showFPS);
    add(*second, "Unlock Levels", &DebugOptions::unlockLevels);
    add(*second, "Screen Capture", &DebugOptions::screenCapture);
    add(*second, "Show Redraw Regions", &DebugOptions::debugShowRedrawRegions);
    add(*second, "RESET GAME", &DebugOptions::clearSavedData);

    auto third = makeRow(2 * ROW_GAP);
    add(*third, "Test: wind blow", &DebugOptions::performanceTest4);
    add(*third, "Pathfinding " + onOff(DebugSettings::showPieceSelectionPaths), &DebugOptions::performanceTest);
    add(*third, "No Ambient " + onOff(DebugSettings::blockAmbientEffects), &DebugOptions::performanceTest2);
    add(*third, "Fast Win Animation " + onOff(DebugSettings::quickCompleteWinScreenAnimation),
        &DebugOptions::performanceTest3);

    // Read after the row is filled, since its width comes from its buttons. The first row holds
    // six, against five and four in the others.
    boxWidth = static_cast<int>(first->width()) + 10;
    boxHeight = BOX_HEIGHT;
}

void DebugOptions::addedToStage(platform::Event& event) { LabelledBox::addedToStage(event); }

std::shared_ptr<platform::HBox> DebugOptions::makeRow(double y)
{
    auto row = std::make_shared<platform::HBox>();
    row->setY(y);
    display()->addChild(row);
    return row;
}

// The callback keeps a plain pointer to this box, so a button must not be clicked once the box is
// gone. Both the row and _buttons share ownership of the button.
void DebugOptions::add(platform::HBox& row, const std::string& caption, void (DebugOptions::*handler)())
{
    auto button = std::make_shared<platform::PushButton>(caption, [this, handler] { (this->*handler)(); },
                                                         captionStyle(caption));
    button->setHeight(platform::PushButton::DEFAULT_HEIGHT);
    row.addChild(button);
    _buttons.push_back(button);
}

// Gives up the box's own shares of the buttons before the base class tears down; button() finds
// nothing from then on.
void DebugOptions::destroy()
{
    _buttons.clear();
    LabelledBox::destroy();
}

// ---- the buttons ------------------------------------------------------------------------

void DebugOptions::showEditor()
{
    if (GameState* play = GameState::current()) {
        play->showEditor();
    }
}

void DebugOptions::nextLevel()
{
    if (GameState* play = GameState::current()) {
        play->nextLevel();
    }
}

void DebugOptions::previousLevel()
{
    if (GameState* play = GameState::current()) {
        play->previousLevel();
    }
}

void DebugOptions::fastJoystick() { setJoystickRepeat(GameConstants::JOYSTICK_FAST_SPEED); }

void DebugOptions::slowJoystick() { setJoystickRepeat(GameConstants::JOYSTICK_SLOW_SPEED); }

void DebugOptions::startFlow()
{
    if (auto flow = FlowController::instanceIfAny()) {
        flow->startFlow();
    }
}

void DebugOptions::showFPS()
{
    platform::Stage* stage = this->stage();
    if (!stage) {
        return;
    }
    // The monitor goes on the stage itself and not into this box. The button is then hidden, so a
    // second click cannot add another monitor from the same box.
    stage->addChild(std::make_shared<movieMonitor>());
    if (auto self = button("FPS Monitor")) {
        self->setVisible(false);
    }
}

void DebugOptions::unlockLevels()
{
    // The stored value and the one in memory are set together, so the running game and the saved
    // progress agree.
    SavedData(SavedSettings::SAVE_NAME).setData(SavedSettings::HIGHEST_UNLOCKED_LEVEL, ALL_LEVELS_UNLOCKED);
    GameSettings::highestUnlockedLevel = ALL_LEVELS_UNLOCKED;
}

void DebugOptions::screenCapture()
{
    if (GameState* play = GameState::current()) {
        play->screenCapture();
    }
}

void DebugOptions::debugShowRedrawRegions()
{
    // The host outlines what each frame draws again from the next frame on; nothing turns it off.
    if (platform::Stage* stage = this->stage()) {
        stage->setShowRedrawRegions(true);
    }
}

void DebugOptions::clearSavedData()
{
    SavedData(SavedSettings::SAVE_NAME).clearAllData();
    // Uses the speech queue only if one exists already, so that clearing the data does not create
    // one.
    if (auto speech = SpeechManager::instanceIfAny()) {
        speech->destroy();
    }
}

void DebugOptions::performanceTest4()
{
    if (GameState* play = GameState::current()) {
        play->blowWindThroughCorn();
    }
}

// The flip stays in force after this box is gone: a caption built as "Pathfinding false" reads
// "Pathfinding true" in the next box.
void DebugOptions::performanceTest() { DebugSettings::showPieceSelectionPaths = !DebugSettings::showPieceSelectionPaths; }

void DebugOptions::performanceTest2() { DebugSettings::blockAmbientEffects = !DebugSettings::blockAmbientEffects; }

void DebugOptions::performanceTest3()
{
    DebugSettings::quickCompleteWinScreenAnimation = !DebugSettings::quickCompleteWinScreenAnimation;
}

} // namespace zozizav
