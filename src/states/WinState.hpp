#pragma once
// The end-of-game slideshow: the saved picture of every finished board, from
// the last level back to the first, each sliding into a board-sized window,
// holding three seconds with its level number and a credit, and giving way to
// the next; the first level's board ends with the final animation and the
// credits. A release of the pointer, once the play clock has passed three
// seconds, leaves for level select.
#include "vantorgame/BasicState.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class WinScreenLevel;

class WinState : public BasicState {
public:
    /// Play-clock milliseconds before a release leaves the slideshow.
    static constexpr int RELEASE_GUARD = 3000;
    static constexpr double ENTRY_GAP = 20;

    [[nodiscard]] std::string stateName() const override { return "WinState"; }
    void mouseUp(platform::MouseEvent& event);
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& holder() const { return _holder; }
    /// The boards in the order made (the highest position first); destroyed ones stay listed.
    [[nodiscard]] const std::vector<std::shared_ptr<WinScreenLevel>>& boards() const { return _boards; }

protected:
    void create() override;

private:
    std::shared_ptr<platform::Sprite> _window;
    std::shared_ptr<platform::Sprite> _holder;
    std::vector<std::shared_ptr<WinScreenLevel>> _boards;
    bool _listensForRelease = false;
};

} // namespace zozizav
