/*
 * Loads XML through pugixml and answers simple queries on its nodes. parseFile reads the whole
 * file and hands it to parseText, which does the parsing and traces syntax errors. Nothing is kept
 * between calls. The nodes that go in and come out are handles into a document, so that document
 * must outlive them.
 */
#include "platform/formats/Xml.hpp"

#include "platform/system/Trace.hpp"

#include <cstdio>

namespace platform {

namespace {

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trimmed(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isXmlSpace(text[begin])) {
        ++begin;
    }
    // Stops at begin, so text of nothing but white space gives an empty string.
    while (end > begin && isXmlSpace(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

// Line and column (from 1) of a byte offset, for the trace line.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t offset)
{
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

} // namespace

pugi::xml_document Xml::parseFile(const std::filesystem::path& file)
{
    std::string content;
    std::FILE* in = std::fopen(file.c_str(), "rb");
    bool ok = in != nullptr;
    if (in) {
        char chunk[65536];
        std::size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
            content.append(chunk, got);
        }
        // fread returns 0 both at the end and on an error, so the stream is asked which it was
        // before it is closed. Content read before an error is dropped.
        ok = !std::ferror(in);
        std::fclose(in);
    }
    if (!ok) {
        trace("XML file " + file.string() + " cannot be read");
        return {};
    }
    return parseText(content, file.string());
}

pugi::xml_document Xml::parseText(std::string_view text, std::string_view origin)
{
    pugi::xml_document document;
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        auto [line, column] = lineAndColumn(text, static_cast<std::size_t>(result.offset));
        trace("XML error in " + std::string(origin) + ": " + result.description() + " at line " +
              std::to_string(line) + ", column " + std::to_string(column));
        // pugixml keeps the nodes it read before the error; the reset stops callers from taking
        // half a file for a whole one.
        document.reset();
    }
    return document;
}

std::vector<pugi::xml_node> Xml::descendants(const pugi::xml_node& node, std::string_view name)
{
    // Walks without recursion, so that a deeply nested hostile file cannot exhaust the stack.
    std::vector<pugi::xml_node> found;
    pugi::xml_node current = node.first_child();
    while (current) {
        if (current.type() == pugi::node_element && name == current.name()) {
            found.push_back(current);
        }
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        // Climbs to the nearest ancestor with a next sibling. The test against node keeps the walk
        // from running on into the siblings of node itself.
        while (current != node && !current.next_sibling()) {
            current = current.parent();
        }
        if (current == node) {
            break;
        }
        current = current.next_sibling();
    }
    return found;
}

std::string Xml::attribute(const pugi::xml_node& node, std::string_view name, std::string_view fallback)
{
    // The copy supplies the terminating zero that pugixml needs and a string_view need not have.
    // An attribute that is present but empty gives an empty string, not the fallback.
    pugi::xml_attribute found = node.attribute(std::string(name).c_str());
    return found ? std::string(found.value()) : std::string(fallback);
}

std::string Xml::text(const pugi::xml_node& node)
{
    std::string joined;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            joined += child.value();
        }
    }
    // Trimming after the join keeps inner spaces: " a ", an element and " c " give "a  c".
    return trimmed(joined);
}

} // namespace platform
