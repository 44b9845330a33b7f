/*
 * Needs no explosion clip: when the fuse ends, the play screen is told to end the game from this
 * tile and the bomb destroys itself at once.
 */
#include "effects/TimeBombForExplosion.hpp"

#include "board/IPlayScreen.hpp"
#include "board/Tile.hpp"
#include "constants/EffectTypes.hpp"

namespace zozizav {

TimeBombForExplosion::TimeBombForExplosion() : TimeBomb(EffectTypes::TIME_BOMB_FOR_EXPLOSION) {}

void TimeBombForExplosion::bombEnded()
{
    auto keep = weak_from_this().lock();
    const auto holder = tile();
    if (IPlayScreen* screen = IPlayScreen::current(); screen && holder) {
        screen->endGameFromExplosion(*holder);
    }
    destroy();
}

} // namespace zozizav
