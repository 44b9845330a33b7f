/*
 * Shows two number fields filled from the board on show when the box reaches the stage, or left
 * empty with no board. Each edit is parsed and written straight to the board on show at that
 * moment. The fields are not refreshed if the board changes later.
 */
#include "editor/panels/LeakyPipes.hpp"

#include "board/Grid.hpp"
#include "editor/LabelledInputText.hpp"
#include "editor/panels/DragWindow.hpp"
#include "editor/panels/Fitting.hpp"
#include "editor/panels/ThreatOptions.hpp"
#include "vantorgame/ui/ColumnBox.hpp"

#include <sstream>

namespace zozizav {

namespace {

std::string shown(double value)
{
    // Stream formatting drops trailing zeros and keeps six significant digits: 5.0 shows as "5"
    // and 12.5 as "12.5", where std::to_string would give "5.000000".
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

void LeakyPipes::addedToStage(platform::Event& event)
{
    setLabel("Pipe Leaks");
    textWidth = tabWidthFor(label(), 100);
    boxWidth = 230;
    boxHeight = 115;
    const auto board = DragWindow::currentBoard();
    _column = std::make_shared<ColumnBox>(1);
    _chance = std::make_shared<LabelledInputText>(
        0, 0, "Chance for\nbroken pipe", board ? shown(board->percentChangeForBrokenPipes) : "",
        [](const std::string& text) {
            // The board is looked up on each edit and not captured, so the handler neither keeps
            // an old board alive nor writes to one that has been replaced.
            if (const auto now = DragWindow::currentBoard()) {
                now->percentChangeForBrokenPipes = ThreatOptions::castToInt(text);
            }
        });
    _maxLeaks = std::make_shared<LabelledInputText>(0, 0, "Max # leaks", board ? std::to_string(board->maxLeaks) : "",
                                                    [](const std::string& text) {
                                                        if (const auto now = DragWindow::currentBoard()) {
                                                            now->maxLeaks = ThreatOptions::castToInt(text);
                                                        }
                                                    });
    _column->add(_chance, 0);
    _column->add(_maxLeaks, 0);
    // The column goes in before the base call, which runs last with the label, sizes and content
    // ready.
    display()->addChild(_column);
    LabelledBox::addedToStage(event);
}

void LeakyPipes::destroy()
{
    _chance.reset();
    _maxLeaks.reset();
    _column.reset();
    LabelledBox::destroy();
}

} // namespace zozizav
