/*
 * Shows the crack clip that fits the pipe on its tile and, if that pipe held gas at the time,
 * follows it with a leak. Start-up does the choosing: it looks the pipe kind up in a table, draws
 * between two clips where the kind has a pair, and notes whether a leak is due. The update then
 * waits for the clip's last frame before adding the leak to the tile. A kind without a row ends
 * the effect during start-up.
 */
#include "effects/CrackedPipeEffect.hpp"

#include "board/IPlayScreen.hpp"
#include "board/Pipe.hpp"
#include "board/Tile.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "effects/EffectFactory.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "platform/system/Trace.hpp"
#include "utils/MathUtils.hpp"

#include <array>

namespace zozizav {

namespace {
// A null `tails` marks a kind with a single clip.
struct CrackClips {
    const std::string& pipeType;
    const char* heads;
    const char* tails;
};

const std::array<CrackClips, 8>& crackClips()
{
    using P = PipeTypes;
    static const std::array<CrackClips, 8> clips = {{
        {P::BEND_DOWN_LEFT, "crackbendbottomleft", nullptr},
        {P::BEND_LEFT_UP, "crackbendtopleft", nullptr},
        {P::BEND_RIGHT_DOWN, "crackbendbottomright", nullptr},
        {P::BEND_UP_RIGHT, "crackbendtopright", nullptr},
        {P::HORIZONTAL, "crackhorizontalbottom", "crackhorizontaltop"},
        {P::VERTICAL, "crackverticalleft", "crackverticalright"},
        {P::HORIZONTAL_RESEVOIR, "crackReshorizontalbottom", "crackReshorizontaltop"},
        {P::VERTICAL_RESEVOIR, "crackResverticalleft", "crackResverticalright"},
    }};
    return clips;
}
} // namespace

CrackedPipeEffect::CrackedPipeEffect()
{
    type = EffectTypes::CRACKED_PIPE;
    canBuildOnTile = true;
    depth = Depths::EFFECTS;
}

std::string CrackedPipeEffect::animationFor(const std::string& pipeType, bool heads)
{
    for (const CrackClips& row : crackClips()) {
        if (row.pipeType == pipeType) {
            // HORIZONTAL with `heads` false gives crackhorizontaltop, while BEND_LEFT_UP gives
            // crackbendtopleft either way.
            return (heads || !row.tails) ? row.heads : row.tails;
        }
    }
    return {};
}

void CrackedPipeEffect::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    const auto home = tile();
    const std::string pipeType = home && home->pipe ? home->pipe->type : std::string();
    // Only pairs spend a draw.
    bool heads = true;
    for (const CrackClips& row : crackClips()) {
        if (row.pipeType == pipeType && row.tails) {
            heads = MathUtils::fiftyFifty();
        }
    }
    const std::string clip = animationFor(pipeType, heads);
    if (clip.empty()) {
        platform::trace("ERROR - CrackedPipeEffect: no animation for pipe type");
        destroy();
        return;
    }
    playAnimation(clip);
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->say(IPlayScreen::Speaker::Boss, "howToFixPipes");
    }
    PipeSounds::instance().play("crack");
    PipeSounds::instance().play("repairPipe");
    // Looked at only here, so gas that reaches the pipe later starts no leak from this effect.
    if (home->pipe->isFull() || home->pipe->isFilling()) {
        _leakPending = true;
    }
}

void CrackedPipeEffect::update()
{
    EffectBase::update();
    if (!_leakPending || isDestroyed() || frame() < maxFrame()) {
        return;
    }
    _leakPending = false;
    // A leak already on the tile is left as it is; the flag is down by now, so this is tried once.
    if (auto home = tile(); home && !home->hasEffect(EffectTypes::LEAK)) {
        home->addEffect(EffectFactory::createFromType(EffectTypes::LEAK));
    }
}

} // namespace zozizav
