#pragma once
// Sent to the object that gains or loses the focus of a focus graph. It does
// not bubble; nothing in the game listens for it yet, but a control may.
#include "platform/events/Event.hpp"

namespace zozizav {

class NavigationEvent : public platform::Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit NavigationEvent(std::string type) : platform::Event(std::move(type), false) {}
};

} // namespace zozizav
