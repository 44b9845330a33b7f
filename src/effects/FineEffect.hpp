#pragma once
// A fine: the notice takes the fine from the budget the moment it starts (a
// second one on a tile that shows one is discarded, but has taken its money
// too), and once it has played the agent comes to the tile.
#include "effects/NoticeEffect.hpp"

namespace zozizav {

class FineEffect : public NoticeEffect {
public:
    FineEffect();
    void update() override;

protected:
    void addedToStage(platform::Event& event) override;
};

} // namespace zozizav
