#pragma once
// One speech line as the configuration defines it.
#include <string>

namespace zozizav {

struct SpeechDefinition {
    std::string type;
    /// May hold "||COUNTER||", which the live line replaces by the seconds left.
    std::string text;
    /// "boss" or "farmer" for a level's opening line; empty otherwise.
    std::string target;
    /// 0 for a plain line; otherwise the line's life in milliseconds.
    int counter = 0;
    /// Higher wins when one speaker holds several live lines.
    int priority = 0;
};

} // namespace zozizav
