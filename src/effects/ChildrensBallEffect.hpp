#pragma once
// The ball the children leave behind when they run home; it lies on their
// tile until a pipe is laid there.
#include "effects/EffectBase.hpp"

namespace zozizav {

class ChildrensBallEffect : public EffectBase {
public:
    ChildrensBallEffect();

protected:
    void addedToStage(platform::Event& event) override;
};

} // namespace zozizav
