#pragma once
// What the tests of the round summary, level select and the slideshow share:
// the application started on a small configuration of stand-in animations,
// a sound manager that records what the screens ask of it, and a way to open
// a screen directly.
#include "kit/AppKit.hpp"

#include "gameaudio/PipeSounds.hpp"
#include "platform/media/SoundBuffer.hpp"
#include "save/LevelSave.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "sound/ActiveSoundTrigger.hpp"
#include "sound/Sound.hpp"
#include "sound/SoundEvent.hpp"
#include "sound/SoundOutput.hpp"
#include "sound/SoundTrigger.hpp"
#include "vantorgame/VantorGame.hpp"

#include <map>
#include <string>
#include <vector>

namespace screenkit {

inline std::string animation(const std::string& id, int width, int height, int frames = 1)
{
    return "<animation id=\"" + id + "\" assetType=\"Movieclip converted to Bitmap\" frames=\"" +
           std::to_string(frames) + "\" frameWidth=\"" + std::to_string(width) + "\" frameHeight=\"" +
           std::to_string(height) +
           "\" offsetX=\"0\" offsetY=\"0\" loops=\"false\" optimizeFrames=\"false\" scaleForBitmapConversion=\"1\" />";
}

/// The screens' animations at their real sizes.
inline std::string screenAnimations()
{
    std::string all;
    for (const auto& [id, w, h, frames] : std::vector<std::tuple<std::string, int, int, int>>{
             {"scoreBackground", 600, 456, 1}, {"scoreBackgroundLose", 600, 456, 1}, {"scoreStar", 50, 50, 2},
             {"scoreCardBoss", 72, 66, 1}, {"scoreCardFarmer", 72, 66, 1}, {"levelSelectBossIcon", 52, 50, 1},
             {"levelSelectFarmerIcon", 52, 50, 1}, {"levelSelectStar", 26, 26, 2},
             {"levelSelectWonBackground", 196, 128, 1}, {"levelSelectLostBackground", 196, 128, 1},
             {"levelSelectUnplayedBackground", 196, 128, 1}, {"levelSelectBackground1", 960, 640, 1},
             {"levelSelectBackground2", 960, 640, 1}, {"levelSelectBackground3", 960, 640, 1},
             {"farmerneutral00", 136, 260, 2}, {"farmerangry02", 136, 260, 2}, {"farmerangry04", 136, 260, 2},
             {"repneutral00", 144, 268, 2}, {"repangry02", 144, 268, 2}, {"repangry04", 144, 268, 2},
             {"RCanim20ruralscene", 300, 200, 3}, {"pausepanelbuttonbackerneutral", 150, 40, 1},
             {"pausepanelbuttonbackerpressed", 150, 40, 1}, {"endWord", 250, 120, 1},
             {"endAnimation", 600, 300, 4}, {"vandalwalk", 40, 60, 4}}) {
        all += animation(id, w, h, frames);
    }
    return all;
}

/// Records every play, stop and pause; a play of a segment with a file sends the start
/// notification with that file as the variant that started, as the real manager does.
class RecordingSounds : public zozizav::PipeSounds {
public:
    std::vector<std::string> calls;
    /// Trigger name to the URL of the variant that a play starts.
    std::map<std::string, std::string> files;

    void play(const std::string& name, double /*pan*/ = 0, double /*volume*/ = 1) override
    {
        calls.push_back("play " + name);
        if (auto file = files.find(name); file != files.end()) {
            send(zozizav::SoundEvent::STARTED, name, file->second);
        }
    }
    void stop(const std::string& name) override { calls.push_back("stop " + name); }
    void setPause(const std::string& name, bool paused) override
    {
        calls.push_back((paused ? "pause " : "resume ") + name);
    }
    /// The end of a sound, as the manager reports it between frames.
    void complete(const std::string& name) { send(zozizav::SoundEvent::COMPLETE, name, name + ".mp3"); }

    void send(const char* type, const std::string& name, const std::string& url)
    {
        auto trigger = std::make_shared<zozizav::SoundTrigger>(name);
        std::vector<std::int16_t> silence(8, 0);
        trigger->addSound(zozizav::Sound::loaded(zozizav::SoundOutput::installed(), url,
                                                 std::make_shared<const platform::SoundBuffer>(8000, 1, silence)));
        auto instance = std::make_shared<zozizav::ActiveSoundTrigger>(trigger);
        instance->soundIndex = 0;
        zozizav::SoundEvent event(type);
        event.activeSound = instance;
        dispatchEvent(event);
    }
};

class ScreenTest : public shellkit::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        shellkit::TempFolders::write(folders.app / "config.xml",
                                     shellkit::configWith("<movieclips>" + screenAnimations() + "</movieclips>"));
        start();
        ASSERT_TRUE(stepUntilState("MenuState"));
        sounds = std::make_shared<RecordingSounds>();
        zozizav::PipeSounds::setInstance(sounds);
        savedOrder = zozizav::GameConstants::LEVEL_ORDER;
    }
    void TearDown() override
    {
        zozizav::GameConstants::LEVEL_ORDER = savedOrder;
        zozizav::GameSettings::arcadeModeActive = false;
        zozizav::GameSettings::highestUnlockedLevel = 0;
        sounds.reset();
        ShellTest::TearDown();
    }

    /// A store (and play order) of `count` levels named "01", "02", ...
    static void levels(int count)
    {
        auto& store = zozizav::LoadedLevels::getLevels();
        store.clear();
        zozizav::GameConstants::LEVEL_ORDER.clear();
        for (int i = 1; i <= count; ++i) {
            auto level = std::make_shared<zozizav::LevelSave>();
            level->name = (i < 10 ? "0" : "") + std::to_string(i);
            level->startType = "startUp";
            level->endType = "endUp";
            store.push_back(level);
            zozizav::GameConstants::LEVEL_ORDER.push_back(level->name);
        }
    }

    /// Switches to the screen and steps until it is up.
    template <class State> std::shared_ptr<State> open(const std::string& name)
    {
        session->game().changeState<State>();
        if (!stepUntilState(name, 10)) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<State>(session->game().getState());
    }

    /// A press and a release over the middle of a display object, and a frame.
    void click(const platform::DisplayObject& target)
    {
        const auto box = target.getBounds(&host.stage());
        host.click(box.x + box.width / 2, box.y + box.height / 2);
        host.step(1);
    }

    std::shared_ptr<RecordingSounds> sounds;
    std::vector<std::string> savedOrder;
};

} // namespace screenkit
