#pragma once
// The speech queue of one level. Anyone asks it for a line by id for a
// speaker; it keeps every live line until its time runs out and each frame
// hands each speaker the live line of highest priority that it holds, so a
// higher line takes a speaker's bubble over and a lower one still live comes
// back when it ends. Speakers do not block one another.
//
// The queue also decides, once per line for as long as the saved data lasts,
// that a line is shown as a tutorial (at most one every TUTORIAL_DELAY ms of
// play), keeping the ids still to come under "tutorialMessages" of the saved
// data, and silences a few lines after their first use for as long as the game
// record lives.
//
// One queue per level, enrolled in the level scope: instance() makes it on
// first use (and reads the tutorial list), destroy() ends every live line
// without telling any speaker, and the next use makes a fresh queue.
#include "vantorgame/Scopes.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class ISpeechable;
class SpeechInstance;

class SpeechManager {
public:
    /// Least play time (ms) between two tutorial showings; a gap must be longer than this.
    static constexpr std::int64_t TUTORIAL_DELAY = 10000;
    /// The lines said once per game record.
    static inline const std::vector<std::string> ONCE_PER_LEVEL = {
        "overBudget", "pipeOnRoad", "howToDumpPipes", "dumpCost", "howToFixPipes", "quickCompleteBonus"};
    /// The tutorial list of a fresh saved-data store.
    static const std::vector<std::string>& defaultTutorialMessages();

    [[nodiscard]] static std::shared_ptr<SpeechManager> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<SpeechManager> instanceIfAny() { return _instance.ifAny(); }

    /// Reads the tutorial list from the saved data (storing the default when it is missing).
    SpeechManager();

    /// Starts the line of that id for the speaker, ending a live line of the same id first.
    /// Nothing for an id the catalog does not hold, a silenced id or no speaker. Every
    /// occurrence of searchFor[i] in the text becomes replaceWith[i].
    void sayById(const std::string& id, const std::shared_ptr<ISpeechable>& speaker,
                 std::vector<std::string> searchFor = {}, std::vector<std::string> replaceWith = {});
    [[nodiscard]] bool isSaying(const std::string& id) const;
    /// Ends the live line of that id, if any; its speaker's bubble goes when it holds no other.
    void stop(const std::string& id);
    /// Ends the line the speaker shows now (the player tapped its bubble).
    void stopCurrentForSpeaker(const ISpeechable* speaker);
    /// One unpaused frame: ends lines whose time is up, then, unless the level is decided,
    /// hands each speaker its top line.
    void update();
    /// Ends every live line without telling any speaker; the next instance() is a fresh queue.
    void destroy();

    /// The live lines, in the order of the last sort (newer lines at the end).
    [[nodiscard]] const std::vector<std::shared_ptr<SpeechInstance>>& lines() const { return _lines; }
    /// The ids whose tutorial showing is still to come.
    [[nodiscard]] const std::vector<std::string>& tutorialList() const { return _tutorialList; }

private:
    /// Takes the line out of the live list and ends it; tells its speaker when it holds no other.
    void end(std::shared_ptr<SpeechInstance> line);
    [[nodiscard]] bool holdsLineFor(const ISpeechable* speaker) const;

    static inline ScopedInstance<SpeechManager, Scope::Level> _instance;

    std::int64_t _lastTutorialTime = -100000;
    std::vector<std::shared_ptr<SpeechInstance>> _lines;
    std::vector<std::string> _tutorialList;
};

} // namespace zozizav
