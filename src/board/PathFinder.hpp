#pragma once
// The level's path finder: an A* search between two tiles whose step costs
// favour following laid pipes and avoiding threats (the budget estimate, the
// piece generator, the playing children), and a breadth-first search to the
// nearest border tile (walkers entering and leaving the board). Both move
// only between side neighbours.
//
// The caller says which tiles may be entered with `accept`; it is asked about
// every tile a search would enter, never about the tile the search starts on,
// and must not start a search itself (the nodes are shared by all searches).
// Among routes of equal cost the one queued first wins, every run.
//
// One path finder per level: instance() makes it on first use, init builds
// its nodes over the board, destroy drops them and the instance. A search
// before init, or from or to a tile of another board, is a std::logic_error.
#include "vantorgame/Scopes.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Shape;
}

namespace zozizav {

class Grid;
class Tile;

class PathFinder {
    struct Key {
        explicit Key() = default;
    };

public:
    using TilePath = std::vector<std::shared_ptr<Tile>>;
    /// Whether a search may enter the tile.
    using Accept = std::function<bool(const Tile&)>;

    /// Only instance() can make one: the key is private.
    explicit PathFinder(Key) {}
    PathFinder(const PathFinder&) = delete;
    PathFinder& operator=(const PathFinder&) = delete;
    ~PathFinder() = default;

    /// The path finder, made on first use.
    [[nodiscard]] static std::shared_ptr<PathFinder> instance()
    {
        return _instance.instance([] { return std::make_shared<PathFinder>(Key{}); });
    }
    /// The path finder, or null; never makes one.
    [[nodiscard]] static std::shared_ptr<PathFinder> instanceIfAny() { return _instance.ifAny(); }

    /// While true, every path a search returns is also shown with showPath.
    static inline bool debug = false;

    /// One node per tile of the board, [column][row]; the board must be built.
    void init(const Grid& grid);
    /// Drops the nodes and the instance; the next instance() is a fresh path finder.
    /// The overlay of showPath stays.
    void destroy();

    /// A route from `from` to `to`, both included, or nothing when none exists.
    /// `from` equal to `to` gives the one tile without asking `accept`.
    [[nodiscard]] std::optional<TilePath> pathTo(const Tile& from, const Tile& to, const Accept& accept);
    /// The fewest steps from `from` to a border tile, both included, or nothing.
    [[nodiscard]] std::optional<TilePath> pathToEdge(const Tile& from, const Accept& accept);
    /// pathToEdge reversed: the border tile first, `from` last.
    [[nodiscard]] std::optional<TilePath> pathFromEdge(const Tile& from, const Accept& accept);

    /// Replaces the debug overlay by one half-transparent square per tile on
    /// display: green for the first, blue for the last, black between. An empty
    /// path only clears it.
    static void showPath(const TilePath& tiles);

private:
    // One tile's record in a search. Every search starts by resetting all of them.
    struct Node {
        std::shared_ptr<Tile> tile;
        Node* parent = nullptr;
        double costFromStart = 0;
        double costToGoal = 0;
        [[nodiscard]] double totalCost() const { return costFromStart + costToGoal; }

        // Which of the search's lists holds the node: membership without a linear scan.
        enum class List { None, Open, Closed } list = List::None;
        // The tile's threat, asked once per search.
        std::optional<int> threat;

        void destroy()
        {
            tile.reset();
            parent = nullptr;
        }
    };

    [[nodiscard]] Node& nodeOf(const Tile& tile);
    [[nodiscard]] Node* neighbour(const Node& node, int side);
    void resetNodes();
    [[nodiscard]] TilePath pathOf(const Node& node) const;
    [[nodiscard]] static int stepCost(Node& from, Node& into, int side);
    static inline ScopedInstance<PathFinder, Scope::Level> _instance;
    static inline std::vector<std::shared_ptr<platform::Shape>> _showChainClips;

    std::vector<std::vector<Node>> _nodes;
};

} // namespace zozizav
