#pragma once
// The failed bomber, sent by a threat list: it watches its bomb fizzle, reacts,
// and slinks off (or just walks off when its bomb has gone).
#include "actors/BomberActor.hpp"

namespace zozizav {

class FailedBomber final : public BomberActor {
public:
    static inline LevelCount instances;

    FailedBomber();

protected:
    LevelCount& count() override { return instances; }
    void plantingPassEnded() override;
    void otherClipEnded() override;
};

} // namespace zozizav
