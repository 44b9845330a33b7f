#pragma once
// What both families of protesters share (the walking groups a threat sends,
// the stationary groups a level places): one to three people on a tile, where
// no pipe can be laid while they stand. Each member is drawn twice: as a walker
// on the play screen, shown while it walks, and as a protest sprite, a child of
// the group, shown while its walker stands. When their time is up, or their tile
// is poisoned (they cough, the farmer speaks and a pipeline bomber is sent),
// the walkers walk off the board and the group ends.
//
// The second group of three of a family on the board at once shows the cameo
// three instead of the regular three (so does a fourth); the family's count of
// live groups of three, read when a group joins, decides.
#include "effects/EffectBase.hpp"
#include "platform/display/Geometry.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class Actor;

class ProtesterGroupBase : public EffectBase {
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
    /// The protest sprites go and the chant stops; the walkers stay with the play screen.
    void destroy() override;

    [[nodiscard]] int numProtesters() const { return _numProtesters; }
    /// How long the group stays, in milliseconds.
    [[nodiscard]] int removeDelay() const { return _removeDelay; }
    /// Play-clock time at which the group leaves.
    [[nodiscard]] std::int64_t removeAt() const { return _removeAt; }
    /// The members' protest sprites, children of the group, in member order.
    [[nodiscard]] const std::vector<std::shared_ptr<MovieSprite>>& protestSprites() const { return _effects; }
    /// The members' walkers on the play screen, in member order.
    [[nodiscard]] const std::vector<std::shared_ptr<Actor>>& walkers() const { return _actors; }

protected:
    ProtesterGroupBase(const std::string& type, int numProtesters, int removeDelay);

    /// Joins the family's count of live groups of three, if it keeps one, and
    /// returns the count as it was before.
    virtual int joinGroupsOfThree() { return 0; }
    /// The members of this group (regular or cameo), chosen when it joins.
    [[nodiscard]] const std::vector<Member>& chooseMembers();
    /// Makes each member's protest sprite (shown or hidden) and its walker, standing at
    /// `from` plus the member's offset and walking `path` plus that offset when there is one.
    void makeMembers(const std::vector<Member>& members, bool showProtest, const platform::Point& from,
                     const std::vector<platform::Point>& path);
    /// Shows each walker while it walks and its protest sprite while it stands; true when
    /// member 1 has just stood still (the update of its arrival).
    bool stepMembers();
    /// Time up: leave. Poisoned: cough, the farmer's line, a pipeline bomber, then leave.
    /// Either way the group empties its slot and ends; true when it has.
    bool leaveWhenDue();
    /// The way in from the board's edge, as points (the tile's corner alone when there is none).
    [[nodiscard]] std::vector<platform::Point> wayIn() const;
    [[nodiscard]] std::string chant() const { return "protest" + std::to_string(_numProtesters); }

    int _numProtesters;
    int _removeDelay;
    std::int64_t _removeAt = 0;
    bool _poisoned = false;
    std::vector<platform::Point> _offsets;
    std::vector<std::shared_ptr<MovieSprite>> _effects;
    std::vector<std::shared_ptr<Actor>> _actors;

private:
    void makeActorLeave();
    [[nodiscard]] platform::Point corner() const;
};

} // namespace zozizav
