#include "collections/SpeechCollection.hpp"

#include "platform/formats/Xml.hpp"
#include "platform/system/Trace.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace zozizav {

namespace {

// A number as the configuration writes it; nothing for text that is not one.
std::optional<double> readNumber(const std::string& raw)
{
    std::size_t begin = raw.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    std::size_t end = raw.find_last_not_of(" \t\r\n") + 1;
    const std::string text = raw.substr(begin, end - begin);
    char* stop = nullptr;
    const double value = std::strtod(text.c_str(), &stop);
    if (stop != text.c_str() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Cut towards zero, kept within the range of an int.
int wholeNumber(double value)
{
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(value, lo, hi)));
}

} // namespace

void SpeechCollection::init(const pugi::xml_node& speech)
{
    for (const pugi::xml_node& line : platform::Xml::descendants(speech, "text")) {
        auto def = std::make_shared<SpeechDefinition>();
        def->type = platform::Xml::attribute(line, "id");
        def->target = platform::Xml::attribute(line, "target");
        def->text = platform::Xml::text(line);
        if (def->type.empty()) {
            // The empty id must stay free: a used-up tutorial list reads back as one empty id.
            platform::trace("SPEECH DATA ERROR: text without an id skipped: " + def->text);
            continue;
        }
        const auto priority = readNumber(platform::Xml::attribute(line, "priority"));
        def->priority = priority ? wholeNumber(*priority) : 0;
        const auto counter = readNumber(platform::Xml::attribute(line, "counter"));
        def->counter = counter ? wholeNumber(*counter * 1000) : 0;
        if (def->counter < 0) {
            // A negative life would wrap the line's unsigned end time and keep it forever.
            platform::trace("SPEECH DATA ERROR: negative counter taken as none: " + def->type);
            def->counter = 0;
        }
        const std::string type = def->type;
        addDefinition(type, std::move(def));
    }
}

void SpeechCollection::addDefinition(const std::string& type, std::shared_ptr<const SpeechDefinition> definition)
{
    definitions().add(type, std::move(definition));
}

std::shared_ptr<const SpeechDefinition> SpeechCollection::getDefinition(const std::string& type)
{
    return definitions().get(type);
}

std::vector<std::shared_ptr<const SpeechDefinition>> SpeechCollection::getAllDefinitions()
{
    return definitions().all();
}

Catalog<SpeechDefinition>& SpeechCollection::definitions()
{
    static Catalog<SpeechDefinition> catalog;
    return catalog;
}

} // namespace zozizav
