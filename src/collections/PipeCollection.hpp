#pragma once
// The catalog of the eight pipe kinds.
#include "collections/Catalog.hpp"
#include "definitions/PipeDefinition.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class PipeCollection {
public:
    PipeCollection() = delete;

    /// Enters every row, in the table's order. A second call replaces each row by an equal one.
    static void init();
    static void addDefinition(const std::string& type, std::shared_ptr<const PipeDefinition> definition);
    /// The shared record of the id, or null (also for the id of no kind).
    [[nodiscard]] static std::shared_ptr<const PipeDefinition> getDefinition(const std::string& type);
    /// A new list of every record, in no defined order.
    [[nodiscard]] static std::vector<std::shared_ptr<const PipeDefinition>> getAllDefinitions();

private:
    static Catalog<PipeDefinition>& definitions();
};

} // namespace zozizav
