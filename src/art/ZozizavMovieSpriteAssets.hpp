#pragma once
// The asset registry: every asset id of the game's animations and images,
// bound to its embedded art class. Ids match exactly, letter case included;
// there is no fallback, and asking for an id it lacks is a programming error.
#include "vantorgame/interfaces/IEmbeddedAssets.hpp"

#include <map>
#include <string>
#include <vector>

namespace zozizav {

class ZozizavMovieSpriteAssets final : public IEmbeddedAssets {
public:
    [[nodiscard]] static ZozizavMovieSpriteAssets& instance();

    /// Enters all 281 ids. A second call enters the same rows again.
    void init();
    /// std::logic_error "Can not find embedded asset for: " + id for an id it lacks.
    [[nodiscard]] const ArtResource& getClassByID(const std::string& id) const override;
    /// The ids entered, sorted.
    [[nodiscard]] std::vector<std::string> ids() const;

private:
    ZozizavMovieSpriteAssets() = default;
    // The art lives in the art library for the whole run.
    std::map<std::string, const ArtResource*> _assets;
};

} // namespace zozizav
