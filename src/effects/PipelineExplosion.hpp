#pragma once
// One tile's share of the pipeline blowing up: after `delay` updates a big
// explosion plays centred on the tile, shakes the screen, takes the tile's pipe
// away at 60 % of the clip and ends with the clip. Edge tiles are clipped to the
// board. While any lives the level cannot be won.
#include "effects/EffectBase.hpp"
#include "vantorgame/Scopes.hpp"

namespace zozizav {

class PipelineExplosion final : public EffectBase {
public:
    static constexpr const char* ANIMATION = "Effectsbigexplosion";

    /// Live explosions on the play screen; 0 again when the level ends.
    static inline LevelCount instances;

    PipelineExplosion();

    /// Updates to wait before exploding; 0 or less explodes as soon as it is added.
    int delay = 0;

    void update() override;
    void destroy() override;
    [[nodiscard]] bool hasExploded() const { return _exploded; }

protected:
    void addedToStage(platform::Event& event) override;

private:
    void explode();

    LevelCount::Counted _counted;
    bool _exploded = false;
    bool _pipeRemoved = false;
};

} // namespace zozizav
