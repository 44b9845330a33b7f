#pragma once
// A walking group of one to three protesters, sent by a threat: they walk in
// from the board's edge to their tile with a banner, chant once when the first
// arrives, and walk off when their time (counted from when they were sent) is
// up, or at once when their tile is poisoned.
#include "effects/ProtesterGroupBase.hpp"
#include "vantorgame/Scopes.hpp"

namespace zozizav {

class ProtesterGroup : public ProtesterGroupBase {
public:
    static constexpr const char* BANNER_UP = "bannerup";
    static constexpr const char* BANNER_DOWN = "bannerdown";

    void update() override;
    /// The banner goes too.
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<MovieSprite>& banner() const { return _banner; }

protected:
    using ProtesterGroupBase::ProtesterGroupBase;
    void addedToStage(platform::Event& event) override;

private:
    std::shared_ptr<MovieSprite> _banner;
};

class SingleProtester final : public ProtesterGroup {
public:
    SingleProtester();
};

class DoubleProtester final : public ProtesterGroup {
public:
    DoubleProtester();
};

class TripleProtester final : public ProtesterGroup {
public:
    TripleProtester();
    void destroy() override;

    /// Live walking groups of three on the play screen; 0 again when the level ends.
    static inline LevelCount instances;

protected:
    int joinGroupsOfThree() override;

private:
    LevelCount::Counted _counted;
};

} // namespace zozizav
