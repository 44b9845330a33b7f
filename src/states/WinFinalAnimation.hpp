#pragma once
// The end of the slideshow, on the first level's board: a walker comes in
// from beyond the right edge, then the board goes black under the closing cut
// scene, and when that has played the credits begin. It steps on every
// displayed frame, paused or not (the walker itself stands still while paused).
#include "platform/display/Sprite.hpp"
#include "vantorgame/interfaces/IDestroyable.hpp"

#include <memory>

namespace zozizav {

class Actor;
class MovieSprite;

class WinFinalAnimation : public platform::Sprite, public IDestroyable {
public:
    static constexpr int WALKING_IN = 0;
    static constexpr int CUT__SCENE = 1;

    WinFinalAnimation();

    void destroy() override;

    [[nodiscard]] int state() const { return _state; }
    [[nodiscard]] const std::shared_ptr<Actor>& walker() const { return _bomber; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& cutScene() const { return _cutScene; }

private:
    void addedToStage(platform::Event& event);
    void enterFrame(platform::Event& event);

    std::shared_ptr<Actor> _bomber;
    std::shared_ptr<MovieSprite> _cutScene;
    int _state = WALKING_IN;
    bool _listensForFrames = false;
};

} // namespace zozizav
