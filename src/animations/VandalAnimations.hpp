#pragma once
// The clip ids of the graffiti vandal; his walk is the bombers' walk.
namespace zozizav {

class VandalAnimations {
public:
    static constexpr const char* WALK = "vandalwalk";
    static constexpr const char* VANDALIZE = "vandalvandalize";

    VandalAnimations() = delete;
};

} // namespace zozizav
