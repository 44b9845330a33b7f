#pragma once
// The catalog of the four start kinds.
#include "collections/Catalog.hpp"
#include "definitions/StartDefinition.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class StartCollection {
public:
    StartCollection() = delete;

    /// Enters every row, in the table's order. A second call replaces each row by an equal one.
    static void init();
    static void addDefinition(const std::string& type, std::shared_ptr<const StartDefinition> definition);
    /// The shared record of the id, or null (also for the id of no kind).
    [[nodiscard]] static std::shared_ptr<const StartDefinition> getDefinition(const std::string& type);
    /// A new list of every record, in no defined order.
    [[nodiscard]] static std::vector<std::shared_ptr<const StartDefinition>> getAllDefinitions();

private:
    static Catalog<StartDefinition>& definitions();
};

} // namespace zozizav
