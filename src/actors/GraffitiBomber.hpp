#pragma once
// The vandal: he walks in from outside the board to his target tile, sprays
// graffiti on it (whatever pipe it holds by then), and walks off the board by
// the nearest way that can be walked, over pipes too; with no way out he is
// gone when he has sprayed.
//
// His sender sets `target`, puts him on the first point of his way in (the
// point outside the board nearest to the first tile of the way, moved by half a
// tile right and down), gives him the way with setPath (then the centres of the
// tiles up to the target's, the last) and adds him to the play screen.
#include "actors/Actor.hpp"

#include <memory>

namespace zozizav {

class Tile;

class GraffitiBomber : public Actor {
public:
    GraffitiBomber();

    /// The tile to spray.
    std::weak_ptr<Tile> target;

    [[nodiscard]] bool hasSprayed() const { return _sprayed; }

    /// The actor's step; when the spraying clip has played, he walks off.
    void update() override;
    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;
    /// At the target: sprays. At the end of the way out: gone.
    void completePath() override;

private:
    void playOnFeet(const char* id);
    void walkOff();

    bool _sprayed = false;
    bool _spraying = false;
};

} // namespace zozizav
