/*
 * Shows each threat list as editable text and writes every edit straight back to the board. A
 * table ties each caption to a member of ThreatLists and a column, so one loop builds all the
 * fields. Text passes through joined on the way out and castArrayToInt on the way back; malformed
 * pieces become 0 instead of being rejected.
 */
#include "editor/panels/ThreatOptions.hpp"

#include "board/Grid.hpp"
#include "editor/LabelledInputText.hpp"
#include "editor/panels/DragWindow.hpp"
#include "editor/panels/Fitting.hpp"
#include "vantorgame/ui/ColumnBox.hpp"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zozizav {

// Trims, parses as a double, then clamps and truncates: " -2.7 " gives -2 and "3000000000" gives
// 2147483647.
std::int32_t ThreatOptions::castToInt(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    // The cast matters because isspace is undefined for negative char values.
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) {
        ++first;
    }
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) {
        --last;
    }
    const std::string number = text.substr(first, last - first);
    if (number.empty()) {
        return 0;
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(number.c_str(), &end);
    // The parse must consume the whole piece, so "12abc" is 0, not 12. Exponents are accepted:
    // "1e2" is 100.
    if (end != number.c_str() + number.size() || !std::isfinite(value)) {
        return 0;
    }
    constexpr double LOW = std::numeric_limits<std::int32_t>::min();
    constexpr double HIGH = std::numeric_limits<std::int32_t>::max();
    // Clamping comes before the cast, as converting an out-of-range double to an integer is
    // undefined.
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, LOW, HIGH)));
}

// Keeps one value per piece, empty ones included, so positions never shift: "1,,3" gives 1, 0, 3.
// Empty text is one empty piece and gives a single 0.
std::vector<std::int32_t> ThreatOptions::castArrayToInt(const std::string& text)
{
    std::vector<std::int32_t> values;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        values.push_back(castToInt(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
        if (comma == std::string::npos) {
            return values;
        }
        from = comma + 1;
    }
}

namespace {

// Puts the comma before every item but the first; an empty list gives empty text.
std::string joined(const std::vector<std::int32_t>& list)
{
    std::string text;
    for (std::size_t n = 0; n < list.size(); ++n) {
        text += (n ? "," : "") + std::to_string(list[n]);
    }
    return text;
}

} // namespace

void ThreatOptions::addedToStage(platform::Event& event)
{
    setLabel("Threat Options - Example: 1,3,5");
    textWidth = tabWidthFor(label(), 200);
    boxWidth = 650;
    boxHeight = 185;
    _columns = std::make_shared<ColumnBox>(3);
    // The member pointer lets the same code read and replace any of the lists.
    struct Field {
        const char* caption;
        ThreatLists::List ThreatLists::*list;
        int column;
    };
    static constexpr Field FIELDS[] = {
        {"1 Protester\n10 seconds", &ThreatLists::treesForTreeHugger, 0},
        {"2 Protesters\n20 seconds", &ThreatLists::farmerThreatForRandomTargetProtester, 0},
        {"3 Protesters\n30 seconds", &ThreatLists::farmerThreatForProtester, 0},
        {"Graffiti Vandal", &ThreatLists::farmerThreatForGraffiti, 1},
        {"Failed Bomber", &ThreatLists::farmerThreatForFailedBomber, 1},
        {"Crack Bomber", &ThreatLists::farmerThreatForCrackBomber, 1},
        {"Injunction", &ThreatLists::farmerThreatForInunction, 2},
        {"Fines", &ThreatLists::farmerThreatForFine, 2},
    };
    const auto board = DragWindow::currentBoard();
    for (const auto& field : FIELDS) {
        const auto list = field.list;
        // The callback captures the member pointer by value, as it outlives this loop. With no
        // current board the field starts blank and edits are dropped.
        auto input = std::make_shared<LabelledInputText>(
            0, 0, field.caption, board ? joined(board->threats.*list) : "", [list](const std::string& text) {
                // The board on show, also when the level changed under the window.
                if (const auto now = DragWindow::currentBoard()) {
                    now->threats.*list = castArrayToInt(text);
                }
            });
        _columns->add(input, field.column);
        _fields.push_back(std::move(input));
    }
    display()->addChild(_columns);
    // The base runs last, once the label, sizes and filled columns are in place.
    LabelledBox::addedToStage(event);
}

void ThreatOptions::destroy()
{
    _fields.clear();
    _columns.reset();
    LabelledBox::destroy();
}

} // namespace zozizav
