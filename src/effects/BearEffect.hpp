#pragma once
// The bear that turns up in a corner while the player idles: a walker carries
// it in from beyond the nearest board edge to its tile's centre, where the
// effect shows it standing; the first press startles it, and when the startle
// ends the walker carries it off the board again while the effect ends.
// Nobody may build on its tile while it is there.
#include "effects/EffectBase.hpp"

#include <memory>

namespace zozizav {

class Actor;

class BearEffect : public EffectBase {
public:
    static constexpr const char* STAND = "bearstand";
    static constexpr const char* STARTLE = "bearstartle";
    static constexpr const char* WALK = "bearwalk";

    /// The live, not yet startled bear, or null: the play state brings a bear only while
    /// there is none, and only the first press startles it.
    static inline BearEffect* instance = nullptr;

    BearEffect();
    ~BearEffect() override;

    /// The first call plays the startle; later calls do nothing.
    void startle();
    [[nodiscard]] bool isStartled() const { return _startled; }
    [[nodiscard]] const std::shared_ptr<Actor>& walker() const { return _walker; }

    void update() override;
    /// A bear still on the board takes its walker with it; one walking off keeps it.
    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    void walkOff();

    std::shared_ptr<Actor> _walker;
    bool _startled = false;
};

} // namespace zozizav
