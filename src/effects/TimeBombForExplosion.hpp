#pragma once
// The pipeline bomber's bomb ("TimeBombOnPipeForExplosion"): at the end of its
// fuse the pipeline blows up from its tile back to the start and the level is lost.
#include "effects/TimeBomb.hpp"

namespace zozizav {

class TimeBombForExplosion final : public TimeBomb {
public:
    TimeBombForExplosion();

protected:
    void bombEnded() override;
};

} // namespace zozizav
