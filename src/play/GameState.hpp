#pragma once
// The play state: the screen of one running level (a BoardScreen, so every
// child goes onto its display layer). It builds the level named by the game
// record's level index, steps the parts of play in a fixed order each unpaused
// frame, plays the opening line, ends the level (win, loss, scores, saved
// progress, the board picture) and tears it all down again. It is the play
// screen that the board, the effects and the actors call up to (IPlayScreen).
//
// The steps that belong to parts not built yet (the reactions, the speech
// queue, the HUD, the input handler, the focus graph, the letterbox) sit at
// their place behind the protected hooks below, which do nothing until those
// parts are wired in.
#include "board/BoardScreen.hpp"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class BitmapData;
class DisplayObject;
class KeyboardEvent;
class Shape;
class Sprite;
} // namespace platform

namespace zozizav {

class ActiveSoundTrigger;
class EffectBase;
class IGameShell;
class MovieSprite;
class Pipe;
class SoundEvent;

class GameState : public BoardScreen {
public:
    /// Play-clock milliseconds without input before the idle life starts.
    static constexpr std::int32_t IDLE_DELAY = 30000;
    /// Updates from the build to the opening line (the one right after create counted).
    static constexpr std::int32_t SPEECH_ON_LOAD_DELAY = 75;

    GameState();
    ~GameState() override;

    /// The play state on show, or null when the current state is another screen or
    /// there is no root.
    [[nodiscard]] static GameState* current();

    void pipeBuilt(Tile& tile) override;
    void incrementFarmerThreat(Tile* tile) override;
    void explodePipeline() override;
    void say(Speaker speaker, const std::string& id, const std::string& searchFor = {},
             const std::string& replaceWith = {}) override;
    void stopSaying(const std::string& id) override;
    [[nodiscard]] bool isSaying(const std::string& id) const override;
    void clearHudLine() override;
    void clearSelected() override;
    /// Loses the level unless it has ended already.
    void endGame() override;
    /// Explosions from the bombed tile back along the chain to the start tile, then endGame.
    void endGameFromExplosion(Tile& tile) override;
    /// Wins the level, or holds the win while a bomber or a pipeline explosion lives.
    void nextLevel() override;

    /// One step of play; the base runs it each unpaused frame and once right after create.
    void update() override;
    /// Tears the level down; a second call does nothing.
    void destroy() override;

    /// Money left (budget plus quick-completion bonus) as boss stars: 3 above 0, 2 above -200, else 1.
    [[nodiscard]] static std::int32_t calculateBossScore();
    /// The farmer's threat (0 to 5) as stars: 3 up to 1, 2 up to 3, else 1.
    [[nodiscard]] static std::int32_t calculateFarmerScore(std::int32_t threat);
    /// The pipe cost of the safest buildable path from start to end, roads counting twice;
    /// 20 pipes when there is no path.
    [[nodiscard]] double calculateBudget() const;
    /// The music world of the level name: 1 for "01" to "08", 2 for "09" to "16", 3 for
    /// "17" to "24"; other names keep the world that is set. Then the ambience plays.
    static void playMusicForLevel(const std::string& levelName);
    /// Draws the board into a 715 x 650 picture (at scale 1) and hands it to the shell
    /// for the current level index; encoding and writing run off the frame.
    void saveLevelEndScreenCapture();
    /// Waits until the board picture being written, if any, is on the disk.
    static void finishBoardPicture();

    /// The level editor's windows, which stand above the play screen and outlive it; the
    /// editor installs them. While unset the editor key and the palette keys do nothing.
    struct EditorWindows {
        /// The editor window, made hidden on first use and made again when it was built
        /// over another board.
        std::function<std::shared_ptr<platform::DisplayObject>()> editor;
        /// The palette a debug key opens (F2 to F6), its way back to the editor cleared;
        /// null for any other key.
        std::function<std::shared_ptr<platform::DisplayObject>(unsigned keyCode)> palette;
    };
    static inline EditorWindows editorWindows;

    /// Shows the editor window and pauses, or hides it and unpauses; a shown window goes
    /// on top of the stage while this state is on it. A hidden window keeps its contents.
    virtual void showEditor();
    // The debug tools' operations (the debug keys and the debug options box).
    /// One level back (and the play screen again) when the game record's index is above 0.
    void previousLevel();
    /// The play screen drawn unscaled into an opaque black 1024 x 768 picture, which the
    /// shell writes as a PNG into the documents folder.
    void screenCapture();
    /// What one ambient pick may bring; Nothing leaves the board as it is.
    enum class AmbientPick { Nothing, Bird, Cloud, Wind, Bear };
    /// The entries the next ambient pick draws from, each equally likely: two empty
    /// and three birds, two clouds where clouds are allowed, two gusts where the board
    /// has corn, and a bear after the first three seconds while there is none.
    [[nodiscard]] std::vector<AmbientPick> ambientPicks() const;
    /// Play-clock time of the last accepted press; the idle life counts from it. The
    /// build sets it, every accepted press moves it on, and each idle pick moves it into
    /// the future.
    std::int64_t lastActionAt = 0;
    /// A gust over every corn tile not already waving, sweeping out from the top-left
    /// corner at 10 frames per tile of distance.
    void blowWindThroughCorn();

    /// False when the level could not be built (the state then returns to the title menu).
    [[nodiscard]] bool isBuilt() const { return _built; }
    /// Updates left until the opening line; -1 once it has been considered.
    [[nodiscard]] std::int32_t speechOnLoadDelay() const { return _speechOnLoadDelay; }
    [[nodiscard]] bool isWinHeld() const { return _winHeld; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& background() const { return _background; }
    [[nodiscard]] const std::shared_ptr<Pipe>& previewPipe() const { return _previewPipe; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& gutters() const { return _gutterBlackout; }
    /// The end tune this state started ("winsound" or "losesound"); empty while playing.
    [[nodiscard]] const std::string& endTune() const { return _endTune; }

protected:
    void create() override;

    // Update steps 3 to 11, in order; overridable so that tests can watch the order.
    virtual void updateBoard();
    /// The farmer, then the boss.
    virtual void updateReactions();
    virtual void updateFlow();
    virtual void updateHud();
    virtual void updateSpeech();
    /// Starts the gas when the chain is complete (only once per level).
    virtual void startFlowWhenComplete();
    virtual void levelStartSpeechUpdate();
    virtual void idleUpdate();
    /// Takes a held win once no bomber and no pipeline explosion is left.
    virtual void takeHeldWin();

    /// Whether a pipeline bomber or a pipeline explosion lives.
    [[nodiscard]] virtual bool pipelineThreatLives() const;
    /// The farmer's threat, 0 to 5.
    [[nodiscard]] virtual std::int32_t farmerThreat() const;

    // Build steps of parts not yet built, each at its place in create.
    virtual void makeReactions();
    virtual void makeHud();
    virtual void makeInput();
    virtual void linkResponsesToBoard();
    virtual void mapNavigation();
    /// One ambient pick, drawn from ambientPicks().
    virtual void activateAmbientEffect();
    // The ambient makers; each makes nothing while ambient life is blocked.
    /// A bird across the board, from one side to the other.
    virtual void createBird();
    /// A cloud across the screen, unless clouds are not allowed or one is crossing.
    virtual void createCloud();
    /// A bear on the first buildable board corner, in random order; none without one.
    virtual void createBear();
    /// The flow controller becomes the music's tension source.
    virtual void setMusicTensionSource();

    // Level-end steps of parts not yet built.
    virtual void showCharacters(bool visible);
    virtual void showLetterBox();
    virtual void sayOpeningLine(const std::string& levelName);
    /// A pipeline explosion that goes off after `delay` updates; null while there is none to make.
    [[nodiscard]] virtual std::shared_ptr<EffectBase> makePipelineExplosion(std::int32_t delay);

    // What the debug keys reach in parts not yet built; each does nothing until wired.
    /// Fresh pieces in every slot of the HUD's panel.
    virtual void replaceAllTiles();
    /// Opens the pause menu (the HUD's pause).
    virtual void openPauseMenu();
    /// The joystick cursor added to the stage at the middle of the screen, or destroyed.
    virtual void showJoystickCursor(bool show);
    /// The switch to the end-of-game screen after the last level.
    virtual void showEndOfGame();

private:
    [[nodiscard]] bool buildLevel();
    void cannotBuild(const std::string& why);
    void musicComplete(SoundEvent& event);
    void keyboardHandler(platform::KeyboardEvent& event);
    void forceWin(bool throughTheTune);
    void switchArcadeMode();
    /// F1 toggles the editor; F2 to F6 put a palette on top of this screen.
    void editorKeys(platform::KeyboardEvent& event);
    void playEndTune(const char* tune);
    void destroyLetterBox();
    void clearNavigation();
    void clearMusicTensionSource();

    bool _built = false;
    bool _winHeld = false;
    bool _listensForMusic = false;
    std::int32_t _speechOnLoadDelay = SPEECH_ON_LOAD_DELAY;
    std::shared_ptr<MovieSprite> _background;
    std::shared_ptr<Pipe> _previewPipe;
    std::shared_ptr<platform::Sprite> _gutterBlackout;
    // The stage whose key presses this state hears.
    std::weak_ptr<platform::DisplayObject> _keyStage;
    std::string _endTune;
    // The end tune's instance this state started (none when the tune was refused), and the
    // instances of that tune already running before, whose end is not this level's.
    std::weak_ptr<ActiveSoundTrigger> _endTuneInstance;
    std::vector<std::weak_ptr<ActiveSoundTrigger>> _olderTunes;

    static inline std::future<void> _pictureWriter;
};

} // namespace zozizav
