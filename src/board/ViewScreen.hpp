#pragma once
// A board screen for a board that is shown, not played (the level viewer, the
// benchmarks, the fuzz run): it hears the board's calls up and does nothing.
#include "board/BoardScreen.hpp"

namespace zozizav {

class ViewScreen final : public BoardScreen {
public:
    void pipeBuilt(Tile& /*tile*/) override {}
    void incrementFarmerThreat(Tile* /*tile*/) override {}
    void explodePipeline() override {}
    void say(Speaker /*speaker*/, const std::string& /*id*/, const std::string& /*searchFor*/ = {},
             const std::string& /*replaceWith*/ = {}) override
    {
    }
    void stopSaying(const std::string& /*id*/) override {}
    [[nodiscard]] bool isSaying(const std::string& /*id*/) const override { return false; }
    void clearHudLine() override {}
    void clearSelected() override {}
    void endGame() override {}
    void endGameFromExplosion(Tile& /*tile*/) override {}
    void nextLevel() override {}
};

} // namespace zozizav
