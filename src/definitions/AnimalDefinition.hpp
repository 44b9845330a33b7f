#pragma once
// The catalog record of one animal kind. An empty clip id means the kind has
// no such clip (a dead animal without one is hidden).
#include <string>
#include <vector>

namespace zozizav {

struct AnimalDefinition {
    std::string type;
    std::string idleAnimation;
    std::string walkingAnimation;
    std::string deadAnimation;
    /// Played when noise reaches the animal.
    std::string agitatedOne;
    /// Played when it finds nowhere to flee; it dies at the end.
    std::string agitatedTwo;
    bool dieFromNoise = false;
    /// Flees off the board instead of to a neighbouring tile.
    bool isSkittish = false;
    /// Terrain it may flee onto (only when fleeing to a neighbour).
    std::vector<std::string> walkable;
};

} // namespace zozizav
