#pragma once
// The recording board screen of the board tests with what the speakers need:
// stand-in clips for the two characters' moods and transitions, the bubble,
// the gauge and the cash bundle; the shipped speech lines; a fresh saved-data
// store; the clock at 0. Frames are stepped as the play state steps them: the
// farmer, the boss, then the speech queue, and nothing while the game is paused.
#include "kit/AppKit.hpp"
#include "kit/BoardKit.hpp"

#include "collections/SpeechCollection.hpp"
#include "reactions/Boss.hpp"
#include "reactions/BossAnimations.hpp"
#include "reactions/Farmer.hpp"
#include "reactions/FarmerAnimations.hpp"
#include "reactions/ISpeechable.hpp"
#include "reactions/SpeechInstance.hpp"
#include "reactions/SpeechManager.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/Ticker.hpp"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace reactionkit {

using namespace zozizav;

/// A one-cell sheet clip of `frames` frames that loops or stops on its last frame.
inline void addClip(const std::string& id, int frames, bool loops, int w = 40, int h = 40)
{
    auto d = std::make_shared<AnimationConfig>();
    d->type = id;
    d->assetType = AssetTypes::MOVIECLIP_AS_BITMAP;
    d->frames = frames;
    d->loops = loops;
    d->frameWidth = w;
    d->frameHeight = h;
    d->spriteSheet = std::make_shared<platform::BitmapData>(w, h, true, 0xFF996633);
    d->fixInvalidData();
    AnimationCollection::instance().addDefinition(id, d);
}

/// Moods of 6 frames, in-clips of 4 and out-clips of 3, as the shipped clips are (long rest, short
/// turns), all but the `missing` ones.
inline void addCharacterClips(const std::vector<std::string>& missing = {})
{
    auto add = [&](const std::string& id, int frames, bool loops) {
        if (std::find(missing.begin(), missing.end(), id) == missing.end()) {
            addClip(id, frames, loops, 136, 260);
        }
    };
    for (const auto* table : {&FarmerAnimations::THREAT_ORDER, &BossAnimations::THREAT_ORDER}) {
        for (const std::string& mood : *table) {
            add(mood, 6, true);
            add(mood + "in", 4, false);
            add(mood + "out", 3, false);
        }
    }
    addClip("SpeechBubble", 10, false, 152, 192);
    addClip("SpeechBubblePop", 8, false, 152, 192);
    addClip("angergauge", 1, false, 88, 88);
    addClip("gaugeneedle", 1, false, 8, 42);
    addClip("cashBundle", 1, false, 28, 17);
}

/// The shipped speech section.
inline void readShippedSpeech()
{
    pugi::xml_document config;
    const std::string path = std::string(ZZ_SOURCE_DIR) + "/app/config.xml";
    if (!config.load_file(path.c_str())) {
        throw std::runtime_error("cannot read " + path);
    }
    SpeechCollection::init(config.document_element().child("speech"));
}

/// A speaker that writes down what it is told: "say <id>" and "remove".
class RecordingSpeaker : public ISpeechable {
public:
    std::vector<std::string> heard;
    std::shared_ptr<SpeechInstance> last;
    void say(const std::shared_ptr<SpeechInstance>& line) override
    {
        last = line;
        heard.push_back("say " + line->id);
    }
    void removeSpeechBubble(platform::Event* /*event*/) override { heard.push_back("remove"); }
    /// What it heard since the last call, each repeat once.
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        for (const auto& line : heard) {
            if (out.empty() || out.back() != line) {
                out.push_back(line);
            }
        }
        heard.clear();
        return out;
    }
};

struct Level {
    shellkit::TempFolders folders; // the saved data lives in its storage folder
    boardkit::Board board;

    Level()
    {
        addCharacterClips();
        readShippedSpeech();
        GameSettings::gameLockedforEndOfRound = false;
        GameSettings::flowStartDelay = 30000;
        GameSettings::pipeCost = 100;
        Ticker::instance().reset();
    }
    ~Level() { GameSettings::gameLockedforEndOfRound = false; }

    [[nodiscard]] static std::int64_t now() { return Ticker::instance().elapsed(); }
    [[nodiscard]] bool paused() const { return board.root->isPaused(); }

    /// Both characters on the screen where the play state puts them.
    void showCharacters() const
    {
        auto farmer = Farmer::instance();
        farmer->setPosition(PlatformSettings::FARMER_X, PlatformSettings::FARMER_Y);
        board.state->addToScreen(farmer);
        auto boss = Boss::instance();
        boss->setPosition(PlatformSettings::BOSS_X, PlatformSettings::BOSS_Y);
        board.state->addToScreen(boss);
    }

    /// One frame of the host; while unpaused, the characters and the queue take their step.
    void frame()
    {
        board.host.step(1);
        if (paused()) {
            return;
        }
        if (auto farmer = Farmer::instanceIfAny()) {
            farmer->update();
        }
        if (auto boss = Boss::instanceIfAny()) {
            boss->update();
        }
        if (auto queue = SpeechManager::instanceIfAny()) {
            queue->update();
        }
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    /// Moves the play clock on by exactly `ms` (at least one frame's 33) in one frame.
    void advance(std::int64_t ms)
    {
        board.host.clock().advance(ms - 33);
        frame();
    }
};

} // namespace reactionkit
