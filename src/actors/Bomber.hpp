#pragma once
// The pipeline bomber, sent when people have been poisoned: it stays until its
// bomb has gone (blown up the pipeline, or been defused). While one lives the
// level cannot be won.
#include "actors/BomberActor.hpp"

namespace zozizav {

class Bomber final : public BomberActor {
public:
    static inline LevelCount instances;

    Bomber();

protected:
    LevelCount& count() override { return instances; }
    void plantingPassEnded() override;
};

} // namespace zozizav
