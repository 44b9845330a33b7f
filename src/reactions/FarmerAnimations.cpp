/*
 * Picks the face for a star score, angrier for fewer stars, with an empty name outside 0 to 3.
 */
#include "reactions/FarmerAnimations.hpp"

namespace zozizav {

std::string FarmerAnimations::getStartForScore(int score)
{
    switch (score) {
    case 0:
    case 1: return ANGRY4;
    case 2: return ANGRY2;
    case 3: return NEUTRAL1;
    default: return "";
    }
}

} // namespace zozizav
