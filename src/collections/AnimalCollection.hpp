#pragma once
// The catalog of the five animal kinds.
#include "collections/Catalog.hpp"
#include "definitions/AnimalDefinition.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class AnimalCollection {
public:
    AnimalCollection() = delete;

    /// Enters every row, in the table's order. A second call replaces each row by an equal one.
    static void init();
    static void addDefinition(const std::string& type, std::shared_ptr<const AnimalDefinition> definition);
    /// The shared record of the id, or null (also for the id of no kind).
    [[nodiscard]] static std::shared_ptr<const AnimalDefinition> getDefinition(const std::string& type);

private:
    static Catalog<AnimalDefinition>& definitions();
};

} // namespace zozizav
