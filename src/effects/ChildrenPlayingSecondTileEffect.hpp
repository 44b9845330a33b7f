#pragma once
// The right-hand tile of a pair of playing children. It shows nothing (the
// left half draws both children) but keeps pipes off its tile. Level files
// never hold it: the left half's entry brings it back.
#include "effects/EffectBase.hpp"

namespace zozizav {

class ChildrenPlayingSecondTileEffect : public EffectBase {
public:
    ChildrenPlayingSecondTileEffect();
};

} // namespace zozizav
