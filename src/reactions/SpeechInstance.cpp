/*
 * Holds one spoken line from its start to its end: init looks up the definition by id, sets the
 * end time and the priority, and prepares the replacements that buildText makes each time the text
 * is asked for. A countdown is an extra replacement pair whose value is worked out at that moment,
 * so init must come before any text is read. Fill searchFor and replaceWith before init, which may
 * trim them.
 */
#include "reactions/SpeechInstance.hpp"

#include "collections/SpeechCollection.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "vantorgame/Ticker.hpp"

#include <algorithm>

namespace zozizav {

namespace {

// Goes on after each replacement, so text just put in is not searched again: "a" to "aa" turns
// "aba" into "aabaa" and stops.
void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty search text matches everywhere and would never finish.
    if (from.empty()) {
        return;
    }
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

void SpeechInstance::init()
{
    const std::int64_t now = Ticker::instance().elapsed();
    _startedAt = now;
    _definition = SpeechCollection::getDefinition(id);
    if (!_definition) {
        // An unknown id ends at the moment it starts and gives an empty text.
        _removeAt = now;
        return;
    }
    if (_definition->counter == 0) {
        _removeAt = now + GameConstants::DEFAULT_SPEECH_DURATION;
    } else {
        const std::int64_t life = id == "flowStartCounter" ? GameSettings::flowStartDelay : _definition->counter;
        _removeAt = now + life;
        if (searchFor.empty() || replaceWith.empty()) {
            searchFor.clear();
            replaceWith.clear();
        }
        // Pairs only: a search text without its replacement would have nothing to become.
        const std::size_t pairs = std::min(searchFor.size(), replaceWith.size());
        // Three search texts with two replacements are cut to two pairs, and the counter then
        // takes index 2. Without the cut its empty value would pair with the wrong search text.
        searchFor.resize(pairs);
        replaceWith.resize(pairs);
        searchFor.push_back(COUNTER_REPLACE);
        replaceWith.emplace_back();
        _counterIndex = static_cast<int>(searchFor.size()) - 1;
    }
    priority = _definition->priority;
}

std::int64_t SpeechInstance::secondsLeft() const
{
    const std::int64_t left = _removeAt - Ticker::instance().elapsed();
    // Rounds down: 2999 ms shows 2, and the last second shows 0.
    return left > 0 ? left / 1000 : 0;
}

bool SpeechInstance::hasCounter() const
{
    return std::find(searchFor.begin(), searchFor.end(), COUNTER_REPLACE) != searchFor.end();
}

std::string SpeechInstance::getText() const { return buildText(false); }

std::string SpeechInstance::getHTMLText() const { return buildText(true); }

std::string SpeechInstance::buildText(bool html) const
{
    if (!_definition) {
        return "";
    }
    std::string text = GameSettings::hackSpeechInstanceForTutorial(id, isTutorial, _definition->text);
    const std::size_t pairs = std::min(searchFor.size(), replaceWith.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        std::string replacement = replaceWith[i];
        if (static_cast<int>(i) == _counterIndex) {
            const std::string seconds = std::to_string(secondsLeft());
            replacement = html ? "<font color='#A6452E'>" + seconds + "</font>" : seconds;
        }
        replaceAll(text, searchFor[i], replacement);
    }
    return text;
}

// With the definition gone getText returns an empty text, and with the lists cleared hasCounter is
// false.
void SpeechInstance::destroy()
{
    _destroyed = true;
    _definition.reset();
    target.reset();
    searchFor.clear();
    replaceWith.clear();
}

} // namespace zozizav
