#pragma once
// The level editor's window: a full-screen overlay over the play screen with
// the buttons that open the palettes and the boxes of the level on the board
// (file, threats, flow, truck, leaks). The play state's showEditor shows and
// pauses it, or hides and unpauses it.
//
// The window belongs to the run, not to a level: it stands on the stage and
// outlives the play screens beneath it. It keeps no board of its own: its
// boxes act on the board of the play screen on show, and a window built over
// another board is built anew before it shows again.
#include "platform/display/Sprite.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>

namespace zozizav {

class DragWindow;
class Grid;

class Editor : public platform::Sprite {
public:
    Editor();

    /// The window, made hidden on first use.
    [[nodiscard]] static std::shared_ptr<Editor> instance();
    [[nodiscard]] static std::shared_ptr<Editor> instanceIfAny() { return _instance.ifAny(); }
    /// The window for the board on show: one built over another board is replaced by a
    /// fresh one in its place, shown or hidden as it was.
    [[nodiscard]] static std::shared_ptr<Editor> instanceForCurrentBoard();
    /// Hands the play state the editor window and the palettes of its debug keys.
    static void install();

    /// Tears down every box, leaves the stage and stops being the window. The pause stays.
    void destroy() override;
    /// Replaces this window by a fresh one, built from the board as it is now, in the same
    /// parent, shown.
    void refresh();

    /// "Close Editor": unpauses, takes the keyboard focus from the fields, destroys the window.
    void close();
    void showPipePallete();
    void showBasicWaterPanel();
    void showTreeBushRoadPanel();
    void showBuildingsMiscPanel();
    void showSpecialOptionsPanel();

    /// Whether the window has been built (it builds when it first reaches the stage).
    [[nodiscard]] bool isBuilt() const { return _built; }

private:
    void addedToStage(platform::Event& event);
    /// Puts the palette where this window stands, to come back here, and destroys the window.
    void openPalette(const std::shared_ptr<DragWindow>& palette);

    static inline ScopedInstance<Editor, Scope::Run> _instance;

    bool _built = false;
    // The board the boxes were built from; only compared, never used.
    std::weak_ptr<Grid> _builtFor;
};

} // namespace zozizav
