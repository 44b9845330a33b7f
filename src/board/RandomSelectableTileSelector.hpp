#pragma once
// The piece panel in the top bar: four small preview pieces, shown as
// blueprints, that cannot be picked, and four selectable pieces. A press on a
// selectable piece selects it (and the same press starts its drag); once the
// piece is laid or dumped the panel replaces it in a 12-step cycle: the used
// slot takes the last preview piece, the previews shift right and a new piece
// enters preview slot 0. Each update is one step; nothing happens between.
//
// The piece generator deals every new piece: broken pieces of the chain first,
// then the pieces the route from the chain's end to the end tile still needs,
// else a uniform draw; pieces already on the panel are discounted against
// those needs. On the levels that block reservoirs, reservoirs come as straights.
//
// One panel per level, not shared: its owner makes it, sets `grid`, adds it
// to the play screen (its slots are made then), steps it with update() and
// destroys it at the level's end.
//   auto panel = std::make_shared<RandomSelectableTileSelector>(4, 4);
//   panel->grid = grid;
//   screen.addToScreen(panel);
//   InputHandler::instance()->setPanel(panel);
#include "board/IPiecePanel.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Sprite.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Event;
class MouseEvent;
class Shape;
} // namespace platform

namespace zozizav {

class Grid;
class Tile;
class UITile;

class RandomSelectableTileSelector : public platform::Sprite, public IPiecePanel {
public:
    enum Mode { NONE = -1, IDLE = 0, REMOVE_SELECTED = 1, REMOVE_NEXT_FROM_QUEUE = 2, RESET_QUEUE_FOR_SLIDE = 3,
                SLIDE_QUEUE = 4 };
    /// Steps of the two timed parts of a replacement.
    static constexpr int REMOVE_STEPS = 7;
    static constexpr int SLIDE_QUEUE_STEPS = 3;

    /// Both counts must be equal for the paired slot operations.
    RandomSelectableTileSelector(int numTilesToPreview, int numTilesSelectable);
    ~RandomSelectableTileSelector() override;

    /// The level's board; set before the panel reaches the stage.
    std::shared_ptr<Grid> grid;

    /// One step of the current mode, then every selectable slot, then every preview slot.
    void update();
    void replaceSelectedTile() override;
    [[nodiscard]] std::string getNextTileType() const override;
    /// Only while idle: no slot selected.
    void clearSelected();
    /// A new piece in every slot, previews first; positions and selection stay.
    void resetAll();
    /// Each selectable slot takes its preview's piece and slides in from above;
    /// each preview gets a new piece and slides in from the left.
    void replaceAllTiles();
    /// The last selectable slot, where keyboard focus enters the panel.
    [[nodiscard]] std::shared_ptr<UITile> uiEntryPoint() const;
    /// Removes the slots' press handlers, drops the slots and the board, tears everything down.
    void destroy() override;

    [[nodiscard]] int mode() const { return _mode; }
    [[nodiscard]] int selectedIndex() const { return _selectedIndex; }
    [[nodiscard]] const std::vector<std::shared_ptr<UITile>>& previewTiles() const { return _previewTiles; }
    [[nodiscard]] const std::vector<std::shared_ptr<UITile>>& selectableTiles() const { return _selectableTiles; }
    /// The slots' top-left corners, the same for every panel of the run.
    [[nodiscard]] static const std::vector<platform::Point>& previewPositions() { return _previewPositions; }
    [[nodiscard]] static const std::vector<platform::Point>& selectablePositions() { return _selectablePositions; }
    /// The backdrops and clip windows of the two rows.
    [[nodiscard]] const std::vector<std::shared_ptr<platform::Shape>>& backing() const { return _backing; }

    // The generator.
    /// The next piece: always one of the eight panel kinds.
    [[nodiscard]] std::string pickRandomPiece();
    /// Pieces on the panel per kind of the frequency order, previews then selectables.
    [[nodiscard]] std::array<int, 8> getPipeTypeCountsFromHUD() const;
    /// A broken kind of the chain that the panel does not already offer, or "noTile".
    [[nodiscard]] std::string getPipeTypeForBreaksInChain() const;
    /// The last tile of the chain, or the start tile for an empty chain.
    [[nodiscard]] std::shared_ptr<Tile> getEndOfStartChain() const;
    /// A piece the route from the chain's end to the end tile needs, or "noTile".
    [[nodiscard]] std::string pickTypeBasedOnUsersChain(const std::function<bool(const Tile&)>& walkable) const;

private:
    void setUp(platform::Event& event);
    void setMode(int mode);
    void step();
    void pressSelectable(platform::MouseEvent& event);
    void pressPreview(platform::MouseEvent& event);
    [[nodiscard]] std::shared_ptr<UITile> makeSlot(platform::Point at, double scale, bool preview);
    static void computePositions(int previews, int selectables);
    void discount(std::vector<std::string>& candidates) const;
    [[nodiscard]] static std::string blockReservoirs(const std::string& kind);

    static inline std::vector<platform::Point> _previewPositions;
    static inline std::vector<platform::Point> _selectablePositions;

    int _mode = NONE;
    int _counter = 0;
    int _counterMax = 0;
    int _numTilesToPreview;
    int _numTilesSelectable;
    int _selectedIndex = -1;
    bool _seedQueueHack = false;
    std::vector<std::shared_ptr<UITile>> _previewTiles;
    std::vector<std::shared_ptr<UITile>> _selectableTiles;
    std::vector<std::shared_ptr<platform::Shape>> _backing;
    std::shared_ptr<platform::Shape> _previewClip;
    std::shared_ptr<platform::Shape> _selectableClip;
};

} // namespace zozizav
