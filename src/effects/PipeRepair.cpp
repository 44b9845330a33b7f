/*
 * Plays the repair clip over a tile, then swaps the broken pipe for a new piece and brings the
 * flow up to date. update() watches the frame number, removing the crack at one frame and calling
 * finish() at the last. finish() clears the tile's leaks and crack, lays the piece, renews the
 * chain and only then puts gas into the new pipe.
 */
#include "effects/PipeRepair.hpp"

#include "board/FlowController.hpp"
#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/Pipe.hpp"
#include "board/Tile.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "effects/EffectAnimations.hpp"
#include "effects/GasCloudDissipate.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/GameSettings.hpp"

namespace zozizav {

PipeRepair::PipeRepair() : repairingWithType(PipeTypes::NONE)
{
    type = EffectTypes::PIPE_REPAIR;
    canBuildOnTile = false;
    depth = Depths::REPAIRS;
    setMouseEnabled(false);
}

void PipeRepair::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    playAnimation(EffectAnimations::PIPE_REPAIR);
    PipeSounds::instance().play("repair");
}

void PipeRepair::update()
{
    EffectBase::update();
    // Tested before the frame checks, so a round that ends on the clip's last frame still leaves
    // the pipe unrepaired.
    if (GameSettings::gameLockedforEndOfRound) {
        destroy();
        return;
    }
    const auto home = tile();
    if (!home) {
        return;
    }
    if (frame() == CRACK_GONE_FRAME) {
        home->destroyEffectByType(EffectTypes::CRACKED_PIPE);
    }
    if (frame() >= maxFrame()) {
        finish();
    }
}

void PipeRepair::finish()
{
    // Laying the new piece ends this repair: everything needed after it is taken now.
    const auto home = tile();
    const std::string piece = repairingWithType;
    const bool gasWaited = wasFilling;
    IPlayScreen* screen = IPlayScreen::current();
    const auto grid = screen ? screen->getGrid() : nullptr;

    home->destroyEffectByType(EffectTypes::OPEN_PIPE_LEAK);
    home->destroyEffectByType(EffectTypes::LEAK);
    home->destroyEffectByType(EffectTypes::CRACKED_PIPE);
    home->setPipe(piece, false);
    // No member of this repair from here on.

    auto flow = FlowController::instance();
    // The chain is read only after the piece is laid and the start tile refreshed, so the flow is
    // given the board as it now stands.
    if (grid) {
        if (grid->startTile == home) {
            grid->refreshStartTile();
        }
        flow->setChain(grid->getChain());
    }
    flow->updateStatusForChainComplete();
    if (screen) {
        screen->clearHudLine();
    }
    bool gasIn = false;
    if (home->pipe) {
        // A tile the flow counts as full gets a full pipe at once, even when gas was also waiting.
        // Otherwise waiting gas starts to fill it, and with neither the pipe is left as laid and
        // no cloud appears.
        if (flow->isChainTileFull(*home)) {
            home->pipe->full();
            gasIn = true;
        } else if (gasWaited) {
            home->pipe->fill();
            gasIn = true;
        }
    }
    if (gasIn && screen) {
        auto cloud = std::make_shared<GasCloudDissipate>();
        cloud->centreOn(home->centerX(), home->centerY());
        screen->addToScreen(cloud);
    }
}

} // namespace zozizav
