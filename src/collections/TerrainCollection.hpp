#pragma once
// The catalog of the 54 terrain kinds; bare ground ("NoTerrain") has no record.
#include "collections/Catalog.hpp"
#include "definitions/TerrainDefinition.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class TerrainCollection {
public:
    TerrainCollection() = delete;

    /// Enters every row, in the table's order. A second call replaces each row by an equal one.
    static void init();
    static void addDefinition(const std::string& type, std::shared_ptr<const TerrainDefinition> definition);
    /// The shared record of the id, or null (also for the id of no kind).
    [[nodiscard]] static std::shared_ptr<const TerrainDefinition> getDefinition(const std::string& type);

private:
    static Catalog<TerrainDefinition>& definitions();
};

} // namespace zozizav
