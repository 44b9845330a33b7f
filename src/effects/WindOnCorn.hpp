#pragma once
// A gust passing over one corn tile: after `delay` frames the tile's corn
// picture gives way to the blowing clip, and when that ends the corn is shown
// again and the effect ends. The play state gives every corn tile its delay so
// that the gust sweeps across the field.
#include "effects/EffectBase.hpp"

namespace zozizav {

class WindOnCorn : public EffectBase {
public:
    WindOnCorn();

    /// Frames before the wave starts on this tile; set before the tile adds the effect.
    int delay = 0;

    [[nodiscard]] bool isBlowing() const { return _started; }

    void update() override;
    /// Also mid-wave the corn is shown again, so that no tile is left bare.
    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    void startWave();
    void showCorn(bool visible) const;

    bool _started = false;
};

} // namespace zozizav
