#pragma once
// The speech bubble's two clips: forming (it rests on its last frame, the
// whole bubble) and popping away.
#include <string>

namespace zozizav {

class SpeechBubbleAnimations {
public:
    SpeechBubbleAnimations() = delete;

    static inline const std::string IN = "SpeechBubble";
    static inline const std::string OUT = "SpeechBubblePop";
};

} // namespace zozizav
