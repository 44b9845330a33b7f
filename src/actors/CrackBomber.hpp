#pragma once
// The crack bomber, sent by a threat list: it leaves as soon as its bomb's
// small explosion starts (or its bomb has gone).
#include "actors/BomberActor.hpp"

namespace zozizav {

class CrackBomber final : public BomberActor {
public:
    static inline LevelCount instances;

    CrackBomber();

protected:
    LevelCount& count() override { return instances; }
    void plantingPassEnded() override;
};

} // namespace zozizav
