#pragma once
// One run of the real application for the end-to-end tests, from a fresh
// process state to the title menu: temporary documents and storage folders
// over the build's application folder, a headless host, the session, the
// script runner (seeded) and the player. Several runs may follow one another
// in a test, each as if the process had just begun; only one lives at a time.
#include "e2e/Player.hpp"
#include "kit/AppKit.hpp"

#include "board/Grid.hpp"
#include "debug/ScriptRunner.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "play/GameState.hpp"
#include "reactions/TutorialBlackOut.hpp"
#include "settings/SessionInfo.hpp"
#include "states/MenuState.hpp"
#include "states/RoundSummaryState.hpp"
#include "ui/CustomButton.hpp"
#include "ui/PauseButton.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace zozizav::e2e {

inline const std::filesystem::path APP_FOLDER = std::filesystem::path(ZZ_BUILD_DIR) / "app";
constexpr std::uint64_t SEED = 20240611;
// Far more frames than a level takes (a minute and a half of play at 30 frames a second).
constexpr int LEVEL_FRAMES = 2700;
// The level's end tune and the switch to the summary.
constexpr int END_FRAMES = 900;
// The slideshow of the won levels runs before the credits.
constexpr int SLIDESHOW_FRAMES = 9000;
constexpr int LEVEL_COUNT = 24;
// Every how many frames a frame's picture is kept as a hash.
constexpr long long HASH_EVERY = 30;

/// The display objects in the tree under `object`, itself included.
inline long objectsUnder(const platform::DisplayObject& object)
{
    long n = 1;
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            n += objectsUnder(*child);
        }
    }
    return n;
}

/// The display objects alive that are not on the stage: what a screen keeps aside, or leaked.
inline long objectsOffStage(const platform::Stage& stage)
{
    return platform::DisplayObject::liveCount() - objectsUnder(stage);
}

/// Every display object seen on the stage while it is followed, held weakly: what of
/// it is still alive later and off the stage has outlived its screen.
class StageWatch {
public:
    void look(const std::shared_ptr<platform::DisplayObject>& object)
    {
        if (!object) {
            return;
        }
        if (_seen.insert(object.get()).second) {
            _held.push_back(object);
        }
        if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object)) {
            for (const auto& child : container->children()) {
                look(child);
            }
        }
    }
    /// The kinds and names of the objects seen that are alive and off the stage, but for
    /// those that live for the whole run (TutorialBlackOut's sheet).
    [[nodiscard]] std::vector<std::string> survivors(const platform::Stage& stage) const
    {
        std::vector<std::string> kinds;
        const auto sheet = TutorialBlackOut::instanceIfAny();
        for (const auto& weak : _held) {
            if (const auto object = weak.lock(); object && object->stage() != &stage && object != sheet) {
                kinds.push_back(typeid(*object).name() + (" \"" + object->name() + "\""));
            }
        }
        return kinds;
    }
    void clear()
    {
        _seen.clear();
        _held.clear();
    }

private:
    std::set<const platform::DisplayObject*> _seen;
    std::vector<std::weak_ptr<platform::DisplayObject>> _held;
};

/// FNV-1a over the pixels.
inline std::uint64_t pictureHash(const platform::BitmapData& image)
{
    std::uint64_t hash = 1469598103934665603ULL;
    const std::uint32_t* pixel = image.pixels();
    const std::size_t count = std::size_t(image.width()) * std::size_t(image.height());
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ pixel[i]) * 1099511628211ULL;
    }
    return hash;
}

class GameRun {
public:
    struct FrameHash {
        long long frame;
        std::uint64_t hash;
        bool operator==(const FrameHash&) const = default;
    };

    /// With `hashFrames`, every HASH_EVERY-th frame drawn is kept as a hash in `hashes`.
    explicit GameRun(bool hashFrames = false) : folders(APP_FOLDER), _hashFrames(hashFrames)
    {
        AppSession::resetProcessState();
    }
    ~GameRun()
    {
        player.reset();
        runner.reset();
        session.reset();
        AppSession::resetProcessState();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Starts the application and steps to the title menu.
    void start(std::uint64_t seed = SEED)
    {
        ASSERT_TRUE(std::filesystem::is_regular_file(APP_FOLDER / "config.xml"))
            << "the build's application folder is missing: build the app_folder target";
        // The sound follows the clock, as in the capture tool, so the end tunes finish.
        session = std::make_unique<AppSession>(host, platform::Audio::Output::NullClock);
        runner.emplace(host, session->game());
        player.emplace(host, *runner, session->game());
        runner->afterFrame = [this] { afterFrame(); };
        runner->run("seed " + std::to_string(seed) + "\nwait-for-state MenuState 600\nframes 2");
    }

    [[nodiscard]] VantorGame& game() { return session->game(); }
    [[nodiscard]] std::string stateName() const { return runner ? runner->stateName() : ""; }
    [[nodiscard]] static std::string levelOnShow()
    {
        GameState* state = GameState::current();
        return state && state->getGrid() ? state->getGrid()->name : "";
    }
    [[nodiscard]] std::shared_ptr<RoundSummaryState> summary()
    {
        return std::dynamic_pointer_cast<RoundSummaryState>(game().getState());
    }

    void newGame()
    {
        auto menu = std::dynamic_pointer_cast<MenuState>(game().getState());
        ASSERT_NE(menu, nullptr) << "the title menu is on show";
        player->click(*menu->newGameButton());
        ASSERT_TRUE(player->waitFor("GameState", 300)) << "New Game leads to the board";
    }

    /// Plays from the level on show through level `last`, a lost level once more; after the
    /// last level's Continue the screen is the next level's board, or the slideshow after
    /// level 24. `afterLevel` hears of each level won, once its next screen shows.
    void playThrough(int last, const std::function<void(const Player::Report&)>& afterLevel = {})
    {
        for (int n = SessionInfo::instance()->levelIndex + 1; n <= last; ++n) {
            const std::string level = (n < 10 ? "0" : "") + std::to_string(n);
            SCOPED_TRACE("level " + level);
            ASSERT_EQ(levelOnShow(), level);
            const auto report = player->playLevel(LEVEL_FRAMES);
            std::cout << report.level << ": " << report.framesPlayed << " frames, " << report.piecesLaid << " laid, "
                      << report.piecesDumped << " dumped, " << report.piecesLaidAside << " laid aside, "
                      << report.repairs << " repaired, budget left " << SessionInfo::instance()->budget << '\n';
            ASSERT_NE(report.endedOn, "") << "level " << level << " did not end";
            ASSERT_TRUE(player->waitFor("RoundSummaryState", END_FRAMES));
            const auto card = summary();
            ASSERT_NE(card, nullptr);
            if (!card->continueButton()) {
                // Lost: the player tries the level once more.
                lost.push_back(level);
                ASSERT_LE(std::count(lost.begin(), lost.end(), level), 1) << "lost twice";
                player->click(*card->replayButton());
                ASSERT_TRUE(player->waitFor("GameState", 300));
                --n;
                continue;
            }
            player->click(*card->continueButton());
            ASSERT_TRUE(player->waitFor(n < LEVEL_COUNT ? "GameState" : "WinState", 300));
            if (afterLevel) {
                afterLevel(report);
            }
        }
    }

    shellkit::TempFolders folders;
    platform::HeadlessHost host;
    std::unique_ptr<AppSession> session;
    std::optional<ScriptRunner> runner;
    std::optional<Player> player;
    std::vector<FrameHash> hashes;
    std::vector<std::string> lost;
    /// Called after every frame the runner steps.
    std::function<void()> onFrame;

private:
    void afterFrame()
    {
        const long long frame = host.framesRun();
        if (_hashFrames && frame % HASH_EVERY == 0 && frame != _lastHashed) {
            _lastHashed = frame;
            hashes.push_back({frame, pictureHash(host.frameImage())});
        }
        if (onFrame) {
            onFrame();
        }
    }

    bool _hashFrames;
    long long _lastHashed = -1;
};

} // namespace zozizav::e2e
