#pragma once
// The play state: the screen of one running level (a BoardScreen, so every
// child goes onto its display layer). It is the play screen that the board, the
// effects and the actors call up to (IPlayScreen); it wires the reactions, the
// speech queue, the HUD and the level's end, which sit between it and the board.
#include "board/BoardScreen.hpp"

namespace zozizav {

class GameState : public BoardScreen {
public:
    GameState();

    /// The play state on show, or null when the current state is another screen or
    /// there is no root.
    [[nodiscard]] static GameState* current();

    void pipeBuilt(Tile& tile) override;
    void incrementFarmerThreat(Tile* tile) override;
    void explodePipeline() override;
    void say(Speaker speaker, const std::string& id, const std::string& searchFor = {},
             const std::string& replaceWith = {}) override;
    void stopSaying(const std::string& id) override;
    [[nodiscard]] bool isSaying(const std::string& id) const override;
    void clearHudLine() override;
    void endGame() override;
    void endGameFromExplosion(Tile& tile) override;
    void nextLevel() override;

protected:
    void create() override;
};

} // namespace zozizav
