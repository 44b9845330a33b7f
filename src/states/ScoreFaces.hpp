#pragma once
// The portraits that stand for a score on the score card and the level-select
// icons: the angriest face for 0 and 1, a middle one for 2, the calm one for 3.
#include <string>

namespace zozizav::scorefaces {

[[nodiscard]] inline std::string farmerFaceForScore(int score)
{
    return score >= 3 ? "farmerneutral00" : score == 2 ? "farmerangry02" : "farmerangry04";
}

[[nodiscard]] inline std::string bossFaceForScore(int score)
{
    return score >= 3 ? "repneutral00" : score == 2 ? "repangry02" : "repangry04";
}

} // namespace zozizav::scorefaces
