#pragma once
// One live speech line, owned by the speech queue: which line, for whom, with
// which substitutions, until when, and whether this showing is its tutorial
// showing. A line with a counter shows the seconds it has left in place of
// COUNTER_REPLACE.
#include "definitions/SpeechDefinition.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class ISpeechable;

class SpeechInstance {
public:
    static inline const std::string COUNTER_REPLACE = "||COUNTER||";

    std::string id;
    /// The speaker; not owned, so a speaker torn down before its lines end is simply gone.
    std::weak_ptr<ISpeechable> target;
    /// Texts to replace in the line and their replacements, index for index.
    std::vector<std::string> searchFor;
    std::vector<std::string> replaceWith;
    int priority = 0;
    bool isTutorial = false;

    /// Looks the line up and starts its time on the play clock; call it once the id, the
    /// speaker and the two lists are set. An id the catalog does not hold leaves a line
    /// without a definition, which shows nothing and ends at once.
    void init();
    /// The text to show, in plain text: substitutions done, the seconds left as a number.
    [[nodiscard]] std::string getText() const;
    /// The same with the seconds left as a reddish-brown number, for the HUD's HTML field.
    [[nodiscard]] std::string getHTMLText() const;
    /// True when the line shows a seconds counter.
    [[nodiscard]] bool hasCounter() const;
    /// Drops the definition, the speaker and the lists.
    void destroy();
    [[nodiscard]] bool isDestroyed() const { return _destroyed; }

    /// Play-clock times (ms) at which the line started and at which it ends.
    [[nodiscard]] std::int64_t startedAt() const { return _startedAt; }
    [[nodiscard]] std::int64_t removeAt() const { return _removeAt; }
    [[nodiscard]] const std::shared_ptr<const SpeechDefinition>& definition() const { return _definition; }
    /// Whole seconds until removeAt, never below 0.
    [[nodiscard]] std::int64_t secondsLeft() const;

private:
    [[nodiscard]] std::string buildText(bool html) const;

    std::shared_ptr<const SpeechDefinition> _definition;
    std::int64_t _startedAt = 0;
    std::int64_t _removeAt = 0;
    int _counterIndex = -1;
    bool _destroyed = false;
};

} // namespace zozizav
