// Random boards played without a player's sense: random pieces, hidden
// defects, cracks, leaks, later placements and repairs. Whatever happens, the
// level must reach its end within a bound worked out from the longest way the
// gas could take. ZZ_SWEEP_BOARDS sets how many boards (the extra checks run more).
#include "kit/FlowKit.hpp"

#include "effects/EffectFactory.hpp"
#include "effects/PipeRepair.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

using namespace zozizav;
using flowkit::Flow;
using E = EffectTypes;
using P = PipeTypes;

namespace {

const std::vector<std::string> PIECES = {P::HORIZONTAL,    P::VERTICAL,        P::BEND_LEFT_UP,
                                         P::BEND_UP_RIGHT, P::BEND_RIGHT_DOWN, P::BEND_DOWN_LEFT,
                                         P::HORIZONTAL_RESEVOIR, P::VERTICAL_RESEVOIR};

int boardsToSweep()
{
    const char* value = std::getenv("ZZ_SWEEP_BOARDS");
    return value ? std::max(1, std::atoi(value)) : 30;
}

struct Sweep {
    std::mt19937 random;
    explicit Sweep(unsigned seed) : random(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; }
};

} // namespace

TEST(SoftLockSweep, EveryRandomBoardReachesTheEndOfTheLevel)
{
    const int boards = boardsToSweep();
    for (int seed = 1; seed <= boards; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Sweep sweep(static_cast<unsigned>(seed));
        const int startJ = sweep.below(10);
        const int endJ = sweep.below(10);
        const double multiplier = 1.0 + sweep.below(5);
        const std::int32_t delay = 1000;
        Flow f(boardkit::emptyLevel(P::START_RIGHT, 0, startJ, P::END_RIGHT, 10, endJ), delay, multiplier);

        for (int i = 0; i < 11; ++i) {
            for (int j = 0; j < 10; ++j) {
                if (!sweep.chance(0.55)) {
                    continue;
                }
                Tile& tile = f.tile(i, j);
                tile.setPipe(PIECES[std::size_t(sweep.below(8))], sweep.chance(0.3));
                tile.pipe->isBroken = sweep.chance(0.08);
                if (sweep.chance(0.03)) {
                    tile.addEffect(EffectFactory::createFromType(sweep.chance(0.5) ? E::CRACKED_PIPE : E::LEAK));
                }
            }
        }
        f.grid->refreshStartTile();
        f.walk();
        f.flow->startCountDown();

        // The longest way: the countdown, every tile's build and slowest fill one
        // after another, the longest fuse and a repair waiting on it, and every
        // later piece's build, with a few frames' slack per tile.
        const int tiles = 11 * 10;
        const int slowestFill = static_cast<int>(std::ceil(TileConstants::FILL_FRAME / (0.55 * multiplier))) + 3;
        const int laterPieces = 20;
        const int bound = delay * 30 / 1000 + 2 + tiles * (Pipe::BUILD_DELAY + slowestFill) + 300 + 100 +
                          laterPieces * Pipe::BUILD_DELAY;
        int frames = 0;
        int placed = 0;
        while (!f.ended() && frames < bound) {
            f.frame();
            ++frames;
            if (placed < laterPieces && sweep.chance(0.02)) {
                Tile& tile = f.tile(sweep.below(11), sweep.below(10));
                if (tile.pipe->isBroken && !tile.hasEffect(E::PIPE_REPAIR)) {
                    auto repair = std::dynamic_pointer_cast<PipeRepair>(EffectFactory::createFromType(E::PIPE_REPAIR));
                    repair->repairingWithType = tile.pipe->type;
                    repair->wasFilling = tile.pipe->isFilling();
                    tile.addEffect(repair);
                } else if (tile.canBuildOnTile() && !tile.pipe->isBroken) {
                    tile.setPipe(PIECES[std::size_t(sweep.below(8))], true);
                    tile.pipe->isBroken = sweep.chance(0.1);
                    f.walk();
                }
                ++placed;
            }
        }
        ASSERT_TRUE(f.ended()) << "no end of the level after " << frames << " frames";
    }
}
