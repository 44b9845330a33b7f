#pragma once
// The catalog of the sixteen fill kinds.
#include "collections/Catalog.hpp"
#include "definitions/FillDefinition.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class FillCollection {
public:
    FillCollection() = delete;

    /// Enters every row, in the table's order. A second call replaces each row by an equal one.
    static void init();
    static void addDefinition(const std::string& type, std::shared_ptr<const FillDefinition> definition);
    /// The shared record of the id, or null (also for the id of no kind).
    [[nodiscard]] static std::shared_ptr<const FillDefinition> getDefinition(const std::string& type);
    /// A new list of every record, in no defined order.
    [[nodiscard]] static std::vector<std::shared_ptr<const FillDefinition>> getAllDefinitions();

private:
    static Catalog<FillDefinition>& definitions();
};

} // namespace zozizav
