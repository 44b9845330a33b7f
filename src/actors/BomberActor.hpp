#pragma once
// What the three bombers share: one walks in from outside the board to its
// target tile, plants its kind's bomb, waits while it counts, and walks off the
// board once its bomb has done its work or has gone (the player laid a new pipe
// over it). Each kind keeps a live count that holds back the chain's
// completeness; the kinds differ in what they watch for while planting.
//
// The sender (the reaction director) makes it, sets `target`, puts it on the
// first point of its walk-in path, gives it that path and adds it to the play screen.
#include "actors/Actor.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>
#include <string>

namespace zozizav {

class Tile;
class TimeBomb;

class BomberActor : public Actor {
public:
    /// The tile to bomb.
    std::weak_ptr<Tile> target;

    /// Walk off now (its bomb has gone); once only.
    void interrupt() { walkOffScreen(); }
    [[nodiscard]] bool isLeaving() const { return _isLeaving; }
    /// The bomb it planted; null before it arrives.
    [[nodiscard]] const std::shared_ptr<TimeBomb>& bomb() const { return _effect; }

    void update() override;
    void destroy() override;

protected:
    explicit BomberActor(std::string bombType);
    /// This kind's live count.
    virtual LevelCount& count() = 0;
    /// The kind's rule, run at the last frame of each planting pass while not leaving.
    virtual void plantingPassEnded() = 0;
    /// The kind's rule at the last frame of any other clip it plays while staying.
    virtual void otherClipEnded() {}

    void addedToStage(platform::Event& event) override;
    void completePath() override;
    /// Plays a clip standing on its feet.
    void playOnFeet(const std::string& id);
    void walkOffScreen();
    /// Walking off shows the walk unless the kind has chosen its own clip first.
    bool _keepClipWhenLeaving = false;

    std::shared_ptr<TimeBomb> _effect;
    bool _isLeaving = false;

private:
    void leaveAndRecheckTheChain();

    std::string _bombType;
    LevelCount::Counted _counted;
};

} // namespace zozizav
