#pragma once
// The failed bomber's bomb ("TimeBombForFailure"): it fizzles and harms nothing.
#include "effects/TimeBomb.hpp"

namespace zozizav {

class TimeBombForFailure final : public TimeBomb {
public:
    static constexpr const char* EXPLOSION = "failedExplosion";

    TimeBombForFailure();
    [[nodiscard]] bool hasBombExploded() const override { return animation() == EXPLOSION; }

protected:
    void bombEnded() override;
    void explosionEnded() override { destroy(); }
};

} // namespace zozizav
