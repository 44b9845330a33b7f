#pragma once
// A board of the board kit with the gas flow wired as the play state wires it:
// the flow controller knows the board, the clock counts from 0, the level's
// countdown and fill speed are set, and one frame() is one unpaused frame of
// play (the screen's sprites, then the flow). The fills have the shipped 63
// frames, and the cracks, leaks, repair and cloud have stand-ins of their
// shipped lengths.
#include "kit/BoardKit.hpp"

#include "board/TileConstants.hpp"
#include "board/TileSides.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/FillTypes.hpp"
#include "vantorgame/Ticker.hpp"

#include <algorithm>
#include <string>

namespace flowkit {

using namespace zozizav;

/// A stand-in animation of `frames` frames that stops on its last one unless it loops.
inline void addClip(const std::string& id, int frames, bool loops = false, int w = 65, int h = 65)
{
    auto d = std::make_shared<AnimationConfig>();
    d->type = id;
    d->assetType = AssetTypes::MOVIECLIP_AS_BITMAP;
    d->frames = frames;
    d->loops = loops;
    d->frameWidth = w;
    d->frameHeight = h;
    d->spriteSheet = std::make_shared<platform::BitmapData>(w, h, true, 0xFF993366);
    d->fixInvalidData();
    AnimationCollection::instance().addDefinition(id, d);
}

/// The fill, crack, leak, repair and cloud lengths of the shipped art.
inline void shippedLengths()
{
    for (const auto& fill : FillCollection::getAllDefinitions()) {
        addClip(fill->assetClass, 63);
    }
    for (const char* crack :
         {"crackbendbottomleft", "crackbendtopleft", "crackbendbottomright", "crackbendtopright",
          "crackhorizontalbottom", "crackhorizontaltop", "crackverticalleft", "crackverticalright",
          "crackReshorizontalbottom", "crackReshorizontaltop", "crackResverticalleft", "crackResverticalright"}) {
        addClip(crack, 10);
    }
    addClip("gasleaksmallTransparent", 106, false, 100, 100);
    addClip("pipefix", 100);
    addClip("gasDissipate", 20, false, 80, 80);
}

struct Flow : boardkit::Board {
    std::shared_ptr<FlowController> flow;

    /// `level` loaded, a countdown of `delayMs` with its two sounds, fill speed `speed`.
    explicit Flow(const LevelSave& level = boardkit::emptyLevel(), std::int32_t delayMs = 30000,
                  double speed = 0.4)
    {
        shippedLengths();
        load(level);
        GameSettings::flowStartDelay = delayMs;
        GameSettings::fillSpeedMultiplier = speed;
        PipeSounds::COUNTER_START = std::to_string(delayMs / 1000) + "Seconds";
        PipeSounds::COUNTER_HALF_WARNING = std::to_string(delayMs / 2000) + "Seconds";
        SessionInfo::instance()->quickCompleteBonus = 0;
        Ticker::instance().reset();
        flow = FlowController::instance();
        flow->init(grid);
        walk();
        state->lockOnLevelEnd = true;
    }
    ~Flow()
    {
        flow.reset();
        GameSettings::fillSpeedMultiplier = std::numeric_limits<double>::quiet_NaN();
    }

    /// The chain walked again and handed over, as placement does.
    void walk() const { flow->setChain(grid->getChain()); }
    /// Lays a complete piece and walks the chain.
    void place(int i, int j, const std::string& kind) const
    {
        lay(i, j, kind);
        walk();
    }
    /// One unpaused frame (or one paused one, where the play state does not run).
    void frame(int frames = 1)
    {
        for (int f = 0; f < frames; ++f) {
            host.step(1);
            if (!root->isPaused()) {
                flow->update();
                // The play state lets the gas go at once through a complete chain.
                if (flow->isChainComplete()) {
                    flow->startFlow();
                }
            }
        }
    }
    /// Frames until `done` holds, at most `limit`; the frames it took, or -1.
    template <class Pred> int frameUntil(Pred done, int limit)
    {
        for (int f = 1; f <= limit; ++f) {
            frame();
            if (done()) {
                return f;
            }
        }
        return -1;
    }
    [[nodiscard]] int count(const std::string& call) const
    {
        return static_cast<int>(std::count(state->calls.begin(), state->calls.end(), call));
    }
    [[nodiscard]] int played(const std::string& sound) const
    {
        return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
    }
    [[nodiscard]] bool ended() const { return GameSettings::gameLockedforEndOfRound; }
};

} // namespace flowkit
