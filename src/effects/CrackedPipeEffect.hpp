#pragma once
// A crack drawn over a broken pipe. When the pipe already held gas as the crack
// opened, a leak starts at the end of the crack's animation. The crack stays
// until a repair or a new piece takes it away.
#include "effects/EffectBase.hpp"

#include <string>

namespace zozizav {

class CrackedPipeEffect : public EffectBase {
public:
    CrackedPipeEffect();
    void update() override;

    /// The crack clip for a piece kind; `heads` picks the first of a pair. Empty for other kinds.
    [[nodiscard]] static std::string animationFor(const std::string& pipeType, bool heads);

protected:
    void addedToStage(platform::Event& event) override;

private:
    bool _leakPending = false;
};

} // namespace zozizav
