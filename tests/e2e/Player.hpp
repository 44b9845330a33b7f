#pragma once
// A player for the end-to-end tests: it looks at the running application (the
// display tree, the play screen's board, the piece panel and the truck) and
// acts only through the script runner's pointer events, as a person at the
// mouse would. On the board it follows the game's own path rules: from the
// open end of the gas's chain a route to the end tile, the piece each tile of
// the route needs, the pieces on the panel matched against those needs, the
// truck for a panel of nothing useful, a press on a tutorial bubble that holds
// the game, and then the wait for the gas.
#include "platform/display/Geometry.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class HeadlessHost;
} // namespace platform

namespace zozizav {

class ScriptRunner;
class Tile;
class VantorGame;

class Player {
public:
    /// What one level cost the player.
    struct Report {
        std::string level;
        int framesPlayed = 0;
        int piecesLaid = 0;
        int piecesDumped = 0;
        int piecesLaidAside = 0; ///< laid off the route, for want of a truck
        int repairs = 0;
        int bubblesPopped = 0;
        /// The screen the level ended on ("" when the frame budget ran out first).
        std::string endedOn;
    };

    /// `host`, `runner` and `game` must outlive the player.
    Player(platform::HeadlessHost& host, ScriptRunner& runner, VantorGame& game);

    /// Presses and releases over the middle of the object as it shows on the stage.
    void click(const platform::DisplayObject& object);

    /// Plays the level on show to its end: until the screen is no longer the play
    /// screen, or `maxFrames` have passed. With `build` false the player lays one
    /// piece far off the route, which starts the countdown, and nothing else: the
    /// gas finds the chain's open end.
    Report playLevel(int maxFrames, bool build = true);

    /// Lays the piece of the panel's first slot on `tile`, on the route or not, as a player
    /// building where they please: first waits (pressing tutorial bubbles away) until the
    /// panel takes a piece, up to `maxFrames`. False when the game refused the drop, the
    /// level ended or the time ran out.
    bool layOn(const Tile& tile, int maxFrames);

    /// Steps until the screen is `state`; false after `maxFrames`.
    bool waitFor(const std::string& state, int maxFrames);

    /// Every command the player ran, as a script for the runner (runs of frames joined).
    [[nodiscard]] std::string transcript() const;

private:
    void run(const std::string& script);
    struct Need {
        std::shared_ptr<Tile> tile;
        std::string kind;
    };
    /// The tiles from the chain's open end to the end tile and the piece each needs,
    /// those already holding their piece left out; empty when the chain is complete
    /// or no route exists.
    [[nodiscard]] std::vector<Need> plan() const;
    /// One action if one is due; false when there was none to take.
    bool act(Report& report, bool build);
    bool popBubble();
    /// The panel takes a piece now: the play screen is on, nothing holds the game.
    [[nodiscard]] bool canLay() const;
    void frames(int n);
    void drag(platform::Point from, platform::Point to);
    [[nodiscard]] platform::Point onStage(const platform::DisplayObject& space, platform::Point local) const;
    [[nodiscard]] platform::Point slotCentre(int slot) const;
    [[nodiscard]] platform::Point tileCentre(const Tile& tile) const;

    platform::HeadlessHost& _host;
    ScriptRunner& _runner;
    VantorGame& _game;
    int _frames = 0;
    std::vector<std::string> _lines;
    /// Tiles where the game refused a drop this level.
    std::vector<std::weak_ptr<Tile>> _refused;
};

} // namespace zozizav
