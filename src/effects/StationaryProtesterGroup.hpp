#pragma once
// A group of one to three protesters that a level places on a tile from the
// start; no pipe can be laid there while they stand. Each member shows its
// protest clip at its place on the tile, stepped by the group.
//
// The second group of three on the board at once shows the cameo three
// instead of the regular three (so does a fourth); the count of live groups of
// three, read when a group joins, decides.
#include "effects/EffectBase.hpp"
#include "vantorgame/Scopes.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class StationaryProtesterGroup : public EffectBase {
public:
    struct Member {
        double offsetX;
        double offsetY;
        const std::string& walkAnimation;
        const std::string& protestAnimation;
    };
    /// The members of a group of 1, 2 and 3 (index size - 1), offsets in design units.
    static const std::array<std::vector<Member>, 3> MEMBERS;
    static const std::vector<Member> MEMBERS_ALT;

    void update() override;
    void destroy() override;

    [[nodiscard]] int numProtesters() const { return _numProtesters; }
    /// How long the group stays once the gas countdown runs, in milliseconds.
    [[nodiscard]] int removeDelay() const { return _removeDelay; }
    /// The members' protest sprites, children of the group, in member order.
    [[nodiscard]] const std::vector<std::shared_ptr<MovieSprite>>& protestSprites() const { return _effects; }

protected:
    StationaryProtesterGroup(const std::string& type, int numProtesters, int removeDelay);
    void addedToStage(platform::Event& event) override;
    /// Joins the family's count of live groups of three, if it keeps one, and
    /// returns the count as it was before.
    virtual int joinGroupsOfThree() { return 0; }

    int _numProtesters;
    int _removeDelay;
    std::vector<std::shared_ptr<MovieSprite>> _effects;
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
