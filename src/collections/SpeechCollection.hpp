#pragma once
// The catalog of speech lines, read from the `speech` section of the
// configuration: one line per `text` element at any depth below it.
#include "collections/Catalog.hpp"
#include "definitions/SpeechDefinition.hpp"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class SpeechCollection {
public:
    SpeechCollection() = delete;

    /// Reads every `text` element below `speech`: id, target (empty when absent),
    /// priority (a whole number, fractions cut, 0 when absent or not a number),
    /// counter (seconds to whole milliseconds, 0 when absent or not a number)
    /// and the element's trimmed text. A later line of the same id replaces the
    /// earlier one. A line without an id, or with a negative counter, is a data
    /// error: a trace line, and the line is skipped or its counter taken as 0.
    /// An empty node reads nothing.
    static void init(const pugi::xml_node& speech);
    static void addDefinition(const std::string& type, std::shared_ptr<const SpeechDefinition> definition);
    [[nodiscard]] static std::shared_ptr<const SpeechDefinition> getDefinition(const std::string& type);
    [[nodiscard]] static std::vector<std::shared_ptr<const SpeechDefinition>> getAllDefinitions();

private:
    static Catalog<SpeechDefinition>& definitions();
};

} // namespace zozizav
