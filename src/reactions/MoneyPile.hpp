#pragma once
// The boss's pile of cash bundles: one bundle per pipe the money left would
// buy, in rows of COLUMNS from left to right, each row standing one bundle
// higher than the last and overlapping it a little. The bundles are never
// stepped: each shows the first frame of its clip.
#include "platform/display/Sprite.hpp"

#include <memory>
#include <vector>

namespace zozizav {

class MovieSprite;

class MoneyPile : public platform::Sprite {
public:
    static constexpr int COLUMNS = 4;
    static inline const char* const BUNDLE = "cashBundle";

    MoneyPile();

    /// Matches the pile to (budget + quick-completion bonus) / pipe cost of the game record,
    /// cut toward zero; no bundles for a negative amount or a pipe cost of 0 or less.
    void update();
    /// Tears the bundles down and leaves the parent.
    void destroy() override;

    [[nodiscard]] const std::vector<std::shared_ptr<MovieSprite>>& stacks() const { return _stacks; }

private:
    void layOut();

    std::vector<std::shared_ptr<MovieSprite>> _stacks;
};

} // namespace zozizav
