#pragma once
// The farmer's mood clips, calmest first. Each mood has two transition clips:
// its id followed by "in" (entering it) and by "out" (leaving it).
#include <array>
#include <string>

namespace zozizav {

class FarmerAnimations {
public:
    FarmerAnimations() = delete;

    static inline const std::string NEUTRAL1 = "farmerneutral00";
    static inline const std::string ANGRY1 = "farmerangry01";
    static inline const std::string ANGRY2 = "farmerangry02";
    static inline const std::string ANGRY3 = "farmerangry03";
    static inline const std::string ANGRY4 = "farmerangry04";
    static inline const std::array<std::string, 5> THREAT_ORDER = {NEUTRAL1, ANGRY1, ANGRY2, ANGRY3, ANGRY4};

    /// The face for a star score: 0 or 1 the angriest, 2 ANGRY2, 3 neutral, any other "".
    [[nodiscard]] static std::string getStartForScore(int score);
};

} // namespace zozizav
