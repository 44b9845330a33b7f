/*
 * A gas leak whose expiry is put off while its tile holds a repair; without a tile it does not
 * wait.
 */
#include "effects/LeakOnPipe.hpp"

#include "board/Tile.hpp"
#include "constants/EffectTypes.hpp"

namespace zozizav {

LeakOnPipe::LeakOnPipe() : GasLeak(LEAK_DELAY) { type = EffectTypes::LEAK; }

bool LeakOnPipe::waitsForRepair() const
{
    const auto home = tile();
    return home && home->hasEffect(EffectTypes::PIPE_REPAIR);
}

} // namespace zozizav
