#pragma once
// A playing child running home when a pipe is built beside it (BlueChild,
// RedChild): it plays its clip and is gone at the end of its path. Their maker puts
// each at its tile's top-left corner and gives it the way to the nearest house.
#include "actors/Actor.hpp"

#include <string>

namespace zozizav {

class RunningChild : public Actor {
public:
    explicit RunningChild(std::string animation);

protected:
    void addedToStage(platform::Event& event) override;

private:
    std::string _animation;
};

} // namespace zozizav
