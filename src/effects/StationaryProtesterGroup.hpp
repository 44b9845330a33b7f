#pragma once
// A group of one to three protesters that a level (or the editor) places on a
// tile from the start. Their time only runs once the gas countdown has begun;
// then, or when their tile is poisoned, they walk off the board.
#include "effects/ProtesterGroupBase.hpp"
#include "vantorgame/Scopes.hpp"

namespace zozizav {

class StationaryProtesterGroup : public ProtesterGroupBase {
public:
    void update() override;

protected:
    using ProtesterGroupBase::ProtesterGroupBase;
    void addedToStage(platform::Event& event) override;
};

class SingleStationaryProtester final : public StationaryProtesterGroup {
public:
    SingleStationaryProtester();
};

class DoubleStationaryProtester final : public StationaryProtesterGroup {
public:
    DoubleStationaryProtester();
};

class TripleStationaryProtester final : public StationaryProtesterGroup {
public:
    TripleStationaryProtester();
    void destroy() override;

    /// Live groups of three of this family on the play screen; 0 again when the level ends.
    static inline LevelCount instances;

protected:
    int joinGroupsOfThree() override;

private:
    LevelCount::Counted _counted;
};

} // namespace zozizav
