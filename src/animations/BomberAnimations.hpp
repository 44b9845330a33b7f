#pragma once
// The clip ids of the bombers (the walk is also the graffiti vandal's and the
// final animation's walker's).
namespace zozizav {

class BomberAnimations {
public:
    static constexpr const char* WALK = "vandalwalk";
    static constexpr const char* SET_BOMB = "BomberBombing";
    static constexpr const char* BOMB_FAILED = "BomberFailing";
    static constexpr const char* WALK_FAILED_BOMBER = "BomberFailedWalk";

    BomberAnimations() = delete;
};

} // namespace zozizav
