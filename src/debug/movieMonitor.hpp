#pragma once
// The performance overlay: frame rate, memory and display-tree figures in a
// small translucent text block, refreshed about once a second on every
// displayed frame, paused or not, whatever the screen. It reads the time from
// the host's clock.
#include "platform/display/Sprite.hpp"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class TextField;
} // namespace platform

namespace zozizav {

class movieMonitor : public platform::Sprite {
public:
    /// Refreshes kept for the minute average.
    static constexpr std::size_t AVERAGE_OF = 60;

    movieMonitor();

    /// One displayed frame: a refresh when more than a second has passed since the last.
    void update(platform::Event& event);
    /// Adds the container's children, and theirs, to childrenCount.
    void countDisplayList(const platform::DisplayObjectContainer& container);

    /// The shown value of a template element ("framesPerSecond", "nChildren", ...); "" when unknown.
    [[nodiscard]] std::string value(const std::string& element) const;
    /// The template as the text field gets it.
    [[nodiscard]] std::string html() const;
    [[nodiscard]] const std::shared_ptr<platform::TextField>& theText() const { return _theText; }

    std::int32_t fps = 0;
    std::int64_t ms = 0;
    std::int64_t lastTimeCheck = 0;
    double maxMemory = 0;
    std::int32_t childrenCount = 0;
    std::deque<std::int32_t> fpsVector;

private:
    void set(const std::string& element, std::string value);

    // Section titles and their (label, element, value) lines, in template order.
    struct Line {
        std::string label;
        std::string element;
        std::string value = "-";
    };
    std::vector<std::pair<std::string, std::vector<Line>>> _sections;
    std::shared_ptr<platform::TextField> _theText;
};

} // namespace zozizav
