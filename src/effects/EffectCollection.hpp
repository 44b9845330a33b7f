#pragma once
// The catalog of the 25 effect kinds. Each row names the class that
// implements the kind; a row whose class has not been written yet carries no
// maker, and the factory makes nothing for it.
#include "collections/Catalog.hpp"
#include "effects/EffectDefinition.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class EffectCollection {
public:
    EffectCollection() = delete;

    /// Enters the 25 rows. A second call replaces each row by an equal one.
    static void init();
    static void addDefinition(const std::string& type, std::shared_ptr<const EffectDefinition> definition);
    /// The shared record of the id, or null.
    [[nodiscard]] static std::shared_ptr<const EffectDefinition> getDefinition(const std::string& type);
    /// A new list of every record, in no defined order.
    [[nodiscard]] static std::vector<std::shared_ptr<const EffectDefinition>> getAllDefinitions();

private:
    static Catalog<EffectDefinition>& definitions();
};

} // namespace zozizav
