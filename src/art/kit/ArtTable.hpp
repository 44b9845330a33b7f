#pragma once
// The lookup table behind each art library: resources by art class name,
// registry ids pointing at the class that draws them, and the classes the
// game makes by class rather than through the registry. The first entry
// made under a name wins; later ones under the same name are ignored.
#include "vantorgame/ArtResource.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zozizav {

class ArtTable {
public:
    /// A registry id drawn by `art`, under the art's own class name.
    void add(const std::string& id, ArtResource art);
    /// A registry id whose art class is added separately (or not drawn here at all).
    void alias(const std::string& id, const std::string& className);
    /// An art class the game makes directly, with no registry id.
    void addClassOnly(ArtResource art);

    /// The resource of a registry id or of an art class name; null when none is drawn.
    [[nodiscard]] const ArtResource* find(std::string_view idOrClass) const;
    /// The registry ids, sorted.
    [[nodiscard]] std::vector<std::string> ids() const;
    /// The class-only art classes, in the order they were added.
    [[nodiscard]] const std::vector<std::string>& classOnly() const { return _classOnly; }
    /// The art class behind a registry id (the id itself when it has none).
    [[nodiscard]] std::string classOf(std::string_view id) const;

private:
    std::map<std::string, ArtResource, std::less<>> _byClass;
    std::map<std::string, std::string, std::less<>> _classOfId;
    std::vector<std::string> _classOnly;
};

} // namespace zozizav
