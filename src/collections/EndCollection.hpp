#pragma once
// The catalog of the four end kinds.
#include "collections/Catalog.hpp"
#include "definitions/EndDefinition.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class EndCollection {
public:
    EndCollection() = delete;

    /// Enters every row, in the table's order. A second call replaces each row by an equal one.
    static void init();
    static void addDefinition(const std::string& type, std::shared_ptr<const EndDefinition> definition);
    /// The shared record of the id, or null (also for the id of no kind).
    [[nodiscard]] static std::shared_ptr<const EndDefinition> getDefinition(const std::string& type);
    /// A new list of every record, in no defined order.
    [[nodiscard]] static std::vector<std::shared_ptr<const EndDefinition>> getAllDefinitions();

private:
    static Catalog<EndDefinition>& definitions();
};

} // namespace zozizav
