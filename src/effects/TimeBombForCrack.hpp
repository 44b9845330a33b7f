#pragma once
// The crack bomber's bomb ("TimeBombOnPipeForCrack"): a small explosion that
// breaks its tile's pipe and leaves a leaking crack (none on a pipe still building).
#include "effects/TimeBomb.hpp"

namespace zozizav {

class TimeBombForCrack final : public TimeBomb {
public:
    static constexpr const char* EXPLOSION = "EffectsSmallExplosion";

    TimeBombForCrack();
    [[nodiscard]] bool hasBombExploded() const override { return animation() == EXPLOSION; }

protected:
    void bombEnded() override;
    void explosionEnded() override;
};

} // namespace zozizav
