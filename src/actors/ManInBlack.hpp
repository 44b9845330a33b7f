#pragma once
// The agent who comes with a fine or an injunction: he stands on his tile for
// three seconds of play, then walks off the board by the nearest way that can
// be walked (over pipes too) and is gone; with no way out he vanishes.
#include "actors/Actor.hpp"

#include <cstdint>
#include <memory>

namespace zozizav {

class Tile;

class ManInBlack : public Actor {
public:
    static constexpr const char* IDLE = "agentneutral";
    static constexpr const char* WALK = "agentwalk";
    /// Milliseconds of play he waits on his tile.
    static constexpr std::int64_t STAY = 3000;

    ManInBlack();

    /// The tile he visits; set by his maker, which puts him at its top-left corner.
    std::weak_ptr<Tile> target;

    void update() override;
    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    void leave();

    std::int64_t _leaveAt = 0;
    bool _leaving = false;
};

} // namespace zozizav
