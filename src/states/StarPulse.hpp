#pragma once
// One star of the score card: unlit until its delay has run out, then, when
// earned, lit with one pulse (grow to 1.5, back to 1) and at rest for good.
// Its owner calls update() once per card update.
#include "vantorgame/MovieSprite.hpp"

namespace zozizav {

class StarPulse : public MovieSprite {
public:
    static constexpr double INCREMENT = 0.1;
    static constexpr double MAX = 1.5;

    StarPulse();

    /// Updates before an earned star lights.
    int delay = 0;
    /// The star is earned.
    bool isGolden = false;

    void update() override;

    [[nodiscard]] bool growComplete() const { return _growComplete; }
    [[nodiscard]] bool shrinkComplete() const { return _shrinkComplete; }

private:
    bool _growComplete = false;
    bool _shrinkComplete = false;
};

} // namespace zozizav
