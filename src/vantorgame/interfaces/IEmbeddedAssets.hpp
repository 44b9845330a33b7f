#pragma once
// The asset registry's face: asset id -> embedded art class.
#include "vantorgame/ArtResource.hpp"

#include <string>

namespace zozizav {

class IEmbeddedAssets {
public:
    virtual ~IEmbeddedAssets() = default;
    /// The art class of an id; a std::logic_error "Can not find embedded asset for: " + id
    /// when the registry holds no such id (ids match exactly, letter case included).
    [[nodiscard]] virtual const ArtResource& getClassByID(const std::string& id) const = 0;
};

} // namespace zozizav
