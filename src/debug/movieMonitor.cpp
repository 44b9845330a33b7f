/*
 * Holds a table of labelled figures, laid out once in the constructor, and rewrites their values
 * from a listener that runs on entered frames. update() counts frames and measures time, set()
 * stores a figure as text under its element key, and html() turns the whole table into markup for
 * the text field. A slower block inside update() gathers memory and stage figures, while the frame
 * time changes on each call. Both parts share fps, ms and lastTimeCheck, so the order of steps
 * there matters.
 */
#include "debug/movieMonitor.hpp"

#include "platform/display/Stage.hpp"
#include "platform/events/Event.hpp"
#include "platform/system/Memory.hpp"
#include "platform/system/Services.hpp"
#include "platform/text/HtmlText.hpp"
#include "platform/text/TextField.hpp"

#include <cmath>
#include <cstdio>
#include <numeric>

namespace zozizav {

namespace {

constexpr const char* TITLE_COLOUR = "#FFAA00";
constexpr const char* LABEL_COLOUR = "#CCCCCC";
constexpr const char* VALUE_COLOUR = "#FFFFFF";
constexpr double FONT_SIZE = 9;
constexpr double OPACITY = 0.8;

// Divides by 1024 * 1024 and keeps three decimals: 1572864 bytes give "1.500".
std::string megabytes(double bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", bytes / 1048576.0);
    return text;
}

std::string whole(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Only the text is escaped; the colour goes into the attribute as it is, so it has to be plain
// markup like the constants above.
std::string font(const char* colour, const std::string& text)
{
    return std::string("<font color='") + colour + "'>" + platform::escapeHtmlText(text) + "</font>";
}

} // namespace

movieMonitor::movieMonitor()
{
    // The element keys must match the ones update() passes to set(). A key without a match is
    // dropped silently, and its line goes on showing "-".
    _sections = {
        {"FPS MONITOR",
         {{"FPS: ", "framesPerSecond"}, {"Minute average: ", "averageFPS"}, {"ms per frame: ", "msFrame"}}},
        {"MEMORY MONITOR",
         {{"Direct: ", "directMemory"},
          {"Max direct: ", "directMemoryMax"},
          {"Total: ", "veryTotalMemory"},
          {"Garbage: ", "garbageMemory"}}},
        {"STAGE MONITOR", {{"Width: ", "widthPx"}, {"Height: ", "heightPx"}, {"Children: ", "nChildren"}}},
    };
    _theText = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = FONT_SIZE;
    format.color = 0xFFFFFF;
    _theText->setDefaultTextFormat(format);
    _theText->setMultiline(true);
    _theText->setAutoSize(platform::TextFieldAutoSize::Left);
    _theText->setBackground(true);
    _theText->setBackgroundColor(0x000000);
    _theText->setAlpha(OPACITY);
    _theText->setMouseEnabled(false);
    _theText->setHtmlText(html());
    setMouseEnabled(false);
    setMouseChildren(false);
    addChild(_theText);
    addEventListener(platform::Event::ENTER_FRAME, this, &movieMonitor::update);
}

std::string movieMonitor::html() const
{
    // Titles on lines of their own, each label on one line with its value.
    std::string text;
    for (const auto& [title, lines] : _sections) {
        // The break goes before each title but the first, so the block does not open with an empty
        // line.
        if (!text.empty()) {
            text += "<br>";
        }
        text += font(TITLE_COLOUR, title);
        for (const auto& line : lines) {
            text += "<br>" + font(LABEL_COLOUR, line.label) + font(VALUE_COLOUR, line.value);
        }
    }
    return text;
}

std::string movieMonitor::value(const std::string& element) const
{
    for (const auto& section : _sections) {
        for (const auto& line : section.second) {
            if (line.element == element) {
                return line.value;
            }
        }
    }
    return "";
}

void movieMonitor::set(const std::string& element, std::string value)
{
    for (auto& section : _sections) {
        for (auto& line : section.second) {
            if (line.element == element) {
                // Moving inside the loop is sound because the return follows at once, so the
                // emptied value is not used for a second match.
                line.value = std::move(value);
                return;
            }
        }
    }
}

void movieMonitor::update(platform::Event& /*event*/)
{
    const std::int64_t t = platform::services().clock->milliseconds();
    // Strictly more than 1000 ms: after a refresh at 5000 a frame at 6000 still waits, and one at
    // 6001 refreshes.
    if (t - 1000 > lastTimeCheck) {
        // The current frame is not in fps yet, since the increment comes after this block. It
        // becomes the first frame of the next count.
        fpsVector.push_back(fps);
        if (fpsVector.size() > AVERAGE_OF) {
            fpsVector.pop_front();
        }
        // The push above guarantees at least one entry to divide by. Halves are rounded up here:
        // counts of 60 and 61 average 60.5, and floor(61.0) shows "61".
        const double sum = std::accumulate(fpsVector.begin(), fpsVector.end(), 0.0);
        set("averageFPS", whole(std::floor(sum / double(fpsVector.size()) + 0.5)));

        // Without a reading the memory lines keep their last text. The maximum is sampled only at
        // refreshes, so a peak between two of them goes unseen.
        if (const auto memory = platform::Memory::current()) {
            const double inUse = double(memory->inUseBytes);
            maxMemory = std::max(maxMemory, inUse);
            set("directMemory", megabytes(inUse));
            set("directMemoryMax", megabytes(maxMemory));
            set("veryTotalMemory", megabytes(double(memory->privateBytes)));
            set("garbageMemory", megabytes(double(memory->heldBytes)));
        }

        // Off the stage the frame rate shows as 0, and the size and child lines keep their last
        // text.
        platform::Stage* stage = this->stage();
        const double frameRate = stage ? stage->frameRate() : 0;
        set("framesPerSecond", std::to_string(fps) + " / " + whole(frameRate));
        if (stage) {
            set("widthPx", whole(stage->width()) + " / " + std::to_string(stage->stageWidth()));
            set("heightPx", whole(stage->height()) + " / " + std::to_string(stage->stageHeight()));
            // countDisplayList() only adds, so the count has to start from zero at each refresh.
            // The stage itself is not counted, but this overlay and its text field are.
            childrenCount = 0;
            countDisplayList(*stage);
            set("nChildren", std::to_string(childrenCount));
        }
        fps = 0;
        lastTimeCheck = t;
    }
    ++fps;
    set("msFrame", std::to_string(t - ms));
    // Stored only after the difference has been taken. The first call subtracts the initial 0 and
    // so shows the clock's whole reading.
    ms = t;
    _theText->setHtmlText(html());
}

// Counts direct children, then descends into those that are containers themselves: two children,
// one of them holding three leaves, add 2 + 3 = 5.
void movieMonitor::countDisplayList(const platform::DisplayObjectContainer& container)
{
    childrenCount += container.numChildren();
    for (int i = 0; i < container.numChildren(); ++i) {
        if (const auto* inner = dynamic_cast<const platform::DisplayObjectContainer*>(container.getChildAt(i).get())) {
            countDisplayList(*inner);
        }
    }
}

} // namespace zozizav
