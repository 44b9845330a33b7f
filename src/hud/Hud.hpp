#pragma once
// The bar across the top of the play screen: the piece panel, the pause
// button, the level caption and one line for the countdowns of play (the gas
// and the fatal leak), which it shows in capitals. Its controls join the
// board's focus graph in one row (four pieces, the dump truck, the pause
// button), and its pause button opens the pause menu, also after the level is
// decided.
//
// The bar's picture is blind to the pointer, so presses through its clear
// parts reach the panel beneath it.
//
// One per level: the play state makes it with instance(), sets `grid`, adds
// it (which builds it) and names the level; destroy() (or the end of the
// level) drops it.
#include "reactions/IHudSpeaker.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>
#include <string>

namespace zozizav {

class CustomButton;
class Grid;
class RandomSelectableTileSelector;
class NavigationMap;
class PipeText;

class Hud : public MovieSprite, public IHudSpeaker {
public:
    static constexpr std::uint32_t CAPTION_COLOUR = 0x7D7E68;
    static constexpr std::uint32_t SPEECH_COLOUR = 0xBA7B34;

    Hud();

    [[nodiscard]] static std::shared_ptr<Hud> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<Hud> instanceIfAny() { return _instance.ifAny(); }

    /// The level's board, for the piece panel; set before the HUD is added.
    std::shared_ptr<Grid> grid;

    /// The caption reads "LEVEL " and the name.
    void setLevelName(const std::string& name);
    /// Shows a line's HTML in capitals (the markup as it is); nothing before the HUD is built.
    void sayHtml(const std::string& html);
    /// Empties the speech line.
    void removeSpeechBubble(platform::Event* event = nullptr) override;
    /// The speech queue's line for the HUD (the gas and leak countdowns).
    void say(const std::shared_ptr<SpeechInstance>& line) override;
    /// The piece panel drops its selection and the preview pipe goes.
    void clearSelected() override;

    /// The bar's own frame, then one step of the piece panel.
    void update() override;

    /// Keeps the graph and joins the HUD's row to it.
    void mapNavigationOnto(std::shared_ptr<NavigationMap> map);
    /// From each selectable piece, a link in `direction` to `target`.
    void setExitPoint(const std::shared_ptr<platform::DisplayObject>& target, std::uint32_t direction);
    /// Where focus enters the bar: the last selectable piece.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> entryPoint() const;

    /// The piece panel's selected kind, "noTile" when none or while it is busy.
    [[nodiscard]] std::string getNext() const;
    void replaceSelectedTile();
    void replaceAllTiles();
    void resetAllTiles();
    /// The piece panel, made when the bar reaches the stage.
    [[nodiscard]] const std::shared_ptr<RandomSelectableTileSelector>& panel() const { return _panel; }

    /// Sets the pause flag and opens the pause menu over the play screen.
    void pause(platform::Event* event = nullptr);

    [[nodiscard]] const std::shared_ptr<CustomButton>& pauseButton() const { return _pauseButton; }
    [[nodiscard]] const std::shared_ptr<PipeText>& levelCaption() const { return _caption; }
    [[nodiscard]] const std::shared_ptr<PipeText>& speechText() const { return _speech; }

    void destroy() override;

    /// The text of the HTML in capitals, the markup (tags and entities) left as it is.
    [[nodiscard]] static std::string capitalise(const std::string& html);

protected:
    void addedToStage(platform::Event& event) override;

private:
    void pauseReleased(platform::MouseEvent& event);

    static inline ScopedInstance<Hud, Scope::Level> _instance;

    std::shared_ptr<CustomButton> _pauseButton;
    std::shared_ptr<PipeText> _caption;
    std::shared_ptr<PipeText> _speech;
    std::shared_ptr<MovieSprite> _triangle;
    std::shared_ptr<NavigationMap> _map;
    std::shared_ptr<RandomSelectableTileSelector> _panel;
    std::string _levelCaption;
};

} // namespace zozizav
