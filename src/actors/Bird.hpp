#pragma once
// An ambient bird crossing the board, seen only over the board, gone at the
// end of its path. Its maker places it and gives it its two points.
#include "actors/Actor.hpp"

namespace zozizav {

class Bird : public Actor {
public:
    static constexpr const char* ANIMATION = "birdflapping";

    Bird();

protected:
    void addedToStage(platform::Event& event) override;
};

} // namespace zozizav
