#pragma once
// Thin helpers over pugixml for the files the game reads (config.xml and the like).
// A file that cannot be read or parsed gives a trace line naming it and the
// reason, and an empty document (no root element), which every helper below
// accepts and answers with nothing.
#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Xml {
public:
    /// Reads and parses a UTF-8 file.
    static pugi::xml_document parseFile(const std::filesystem::path& file);
    /// Parses UTF-8 text; `origin` names it in the trace line.
    static pugi::xml_document parseText(std::string_view text, std::string_view origin);

    /// Every element named `name` below `node` (not `node` itself), in document order.
    static std::vector<pugi::xml_node> descendants(const pugi::xml_node& node, std::string_view name);
    /// The attribute's text, or `fallback` when the element has no such attribute.
    static std::string attribute(const pugi::xml_node& node, std::string_view name, std::string_view fallback = {});
    /// The element's own text and CDATA, joined, with white space trimmed at both ends.
    static std::string text(const pugi::xml_node& node);
};

} // namespace platform
