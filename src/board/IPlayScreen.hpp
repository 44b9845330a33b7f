#pragma once
// What the board, its effects and its actors ask of the running level above
// them: its board and layered screen, the reactions to what happens on the
// board, the speech queue and the level's end. The play state implements it
// (through BoardScreen) and is current from its construction to its teardown;
// board tests install a recording screen instead. Nothing below the play state
// includes the reactions, the HUD or the play state themselves.
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace zozizav {

class Grid;
class Tile;

class IPlayScreen {
public:
    /// Who says a line.
    enum class Speaker { Boss, Farmer, Hud };

    virtual ~IPlayScreen() = default;

    /// The running level's screen, or null when no level is up.
    [[nodiscard]] static IPlayScreen* current() { return _current; }

    /// The level's board; null before it is made.
    [[nodiscard]] virtual std::shared_ptr<Grid> getGrid() const = 0;
    /// Puts the object on its display layer of the play screen (or on top when it has none).
    virtual void addToScreen(std::shared_ptr<platform::DisplayObject> object) = 0;

    /// A pipe finished building on the tile: the locals react, the chain is walked again.
    virtual void pipeBuilt(Tile& tile) = 0;
    /// An offence on the tile (null: none in particular) raises the farmer's threat by one.
    virtual void incrementFarmerThreat(Tile* tile) = 0;
    /// Sends a bomber to blow up the pipeline.
    virtual void explodePipeline() = 0;
    /// The speaker starts the line of that id; "searchFor" in its text becomes "replaceWith".
    virtual void say(Speaker speaker, const std::string& id, const std::string& searchFor = {},
                     const std::string& replaceWith = {}) = 0;
    /// Ends the live line of that id, if any.
    virtual void stopSaying(const std::string& id) = 0;
    [[nodiscard]] virtual bool isSaying(const std::string& id) const = 0;
    /// Clears the line the HUD shows.
    virtual void clearHudLine() = 0;
    /// The HUD drops the selected piece and the one that follows the pointer.
    virtual void clearSelected() = 0;
    /// The level is lost.
    virtual void endGame() = 0;
    /// A bomb went off on the tile: the pipeline explodes from there back to the start, then the level is lost.
    virtual void endGameFromExplosion(Tile& tile) = 0;
    /// The gas left through the end tile: the level is won (held while a bomber or an explosion lives).
    virtual void nextLevel() = 0;

protected:
    IPlayScreen() = default;
    IPlayScreen(const IPlayScreen&) = default;
    IPlayScreen& operator=(const IPlayScreen&) = default;

    /// Makes this the running level's screen (its constructor) or stops it being so (its teardown).
    void becomeCurrent() { _current = this; }
    void stopBeingCurrent()
    {
        if (_current == this) {
            _current = nullptr;
        }
    }

private:
    static inline IPlayScreen* _current = nullptr;
};

} // namespace zozizav
