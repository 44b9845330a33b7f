/*
 * Keeps the live speech lines, shows them by priority and ends them. sayById adds a line, update
 * drops those whose time is up and hands the rest to their speakers, and lines stopped early go
 * through the same end() as expired ones. The ids still due a tutorial showing are read from the
 * saved data when the queue is made, and written back as comma-separated text when one is used.
 */
#include "reactions/SpeechManager.hpp"

#include "collections/SpeechCollection.hpp"
#include "reactions/HudSpeaker.hpp"
#include "reactions/ISpeechable.hpp"
#include "reactions/SpeechInstance.hpp"
#include "settings/GameSettings.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "vantorgame/SavedData.hpp"
#include "vantorgame/Ticker.hpp"

#include <algorithm>

namespace zozizav {

namespace {

// A comma goes before each id but the first: {"01", "02"} gives "01,02". An id holding a comma
// would come back from split as two.
std::string join(const std::vector<std::string>& ids)
{
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        out += (i ? "," : "") + ids[i];
    }
    return out;
}

// The part after the last comma is added outside the loop, so an empty text gives one empty entry
// rather than an empty list.
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at = text.find(','); at != std::string::npos; at = text.find(',', from)) {
        out.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    out.push_back(text.substr(from));
    return out;
}

} // namespace

const std::vector<std::string>& SpeechManager::defaultTutorialMessages()
{
    static const std::vector<std::string> ids = {
        "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16",
        "17", "18", "19", "20", "21", "22", "23", "24", "overBudget", "cantMovePipes", "dumpCost",
        "howToDumpPipes", "howToFixPipes", "pipePreview", "treeHugger", "pipeNearChurchBoss", "pipeOnWheat",
        "pipeOnRoad", "pipeNearBarn", "pipeNearHouseFarmer", "pipeNearCow", "pipeNearKids", "pipeOnPeople",
        "pipeOnBuildings", "pipeOnWater", "openPipeLeak", "animalDead", "pipeNearCow2", "peoplePoisoned"};
    return ids;
}

SpeechManager::SpeechManager()
{
    SavedData saved(SavedSettings::SAVE_NAME);
    _tutorialList = split(saved.getString(SavedSettings::TUTORIAL_MESSAGES, join(defaultTutorialMessages())));
}

void SpeechManager::sayById(const std::string& id, const std::shared_ptr<ISpeechable>& speaker,
                            std::vector<std::string> searchFor, std::vector<std::string> replaceWith)
{
    if (!speaker || !SpeechCollection::getDefinition(id)) {
        return;
    }
    auto session = SessionInfo::instance();
    const auto& ignored = session->ignoredMessages;
    if (std::find(ignored.begin(), ignored.end(), id) != ignored.end()) {
        return;
    }
    // Silenced after the check above, so this first showing still goes through and the next
    // request is turned away.
    if (std::find(ONCE_PER_LEVEL.begin(), ONCE_PER_LEVEL.end(), id) != ONCE_PER_LEVEL.end()) {
        session->ignoreMessage(id);
    }
    stop(id);

    auto line = std::make_shared<SpeechInstance>();
    line->id = id;
    line->target = speaker;
    line->searchFor = std::move(searchFor);
    line->replaceWith = std::move(replaceWith);
    line->init();

    const std::int64_t now = Ticker::instance().elapsed();
    const auto listed = std::find(_tutorialList.begin(), _tutorialList.end(), id);
    // The start value of -100000 lets a tutorial run at play time 0. After one at 5000 ms, a line
    // at 15000 is refused and one at 15001 passes. A refused line is still said, unmarked, and its
    // id stays listed for a later try.
    if (listed != _tutorialList.end() && now - _lastTutorialTime > TUTORIAL_DELAY) {
        _lastTutorialTime = now;
        _tutorialList.erase(listed);
        line->isTutorial = true;
        SavedData(SavedSettings::SAVE_NAME).setData(SavedSettings::TUTORIAL_MESSAGES, join(_tutorialList));
        if (auto hud = HudSpeaker::instanceIfAny()) {
            hud->clearSelected();
        }
    }
    _lines.push_back(std::move(line));
}

bool SpeechManager::isSaying(const std::string& id) const
{
    return std::any_of(_lines.begin(), _lines.end(), [&](const auto& line) { return line->id == id; });
}

bool SpeechManager::holdsLineFor(const ISpeechable* speaker) const
{
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const auto& line) { return line->target.lock().get() == speaker; });
}

void SpeechManager::end(std::shared_ptr<SpeechInstance> line)
{
    // By value: the caller's reference may point into the list that this erases from.
    const auto at = std::find(_lines.begin(), _lines.end(), line);
    if (at == _lines.end()) {
        return;
    }
    // Locked before destroy(), which drops the speaker. The erase comes before holdsLineFor, so
    // the ended line does not count as one the speaker still holds.
    const std::shared_ptr<ISpeechable> speaker = line->target.lock();
    _lines.erase(at);
    line->destroy();
    if (speaker && !holdsLineFor(speaker.get())) {
        speaker->removeSpeechBubble(nullptr);
    }
}

void SpeechManager::stop(const std::string& id)
{
    const auto at = std::find_if(_lines.begin(), _lines.end(), [&](const auto& line) { return line->id == id; });
    if (at != _lines.end()) {
        end(*at);
    }
}

void SpeechManager::stopCurrentForSpeaker(const ISpeechable* speaker)
{
    // The lines keep the order of the last sort, so the speaker's first is the one it shows.
    const auto at = std::find_if(_lines.begin(), _lines.end(),
                                 [&](const auto& line) { return line->target.lock().get() == speaker; });
    // A null speaker compares equal to the target of a line whose speaker is gone, so it is ruled
    // out before anything ends.
    if (speaker && at != _lines.end()) {
        end(*at);
    }
}

void SpeechManager::update()
{
    const std::int64_t now = Ticker::instance().elapsed();
    // The search starts afresh after each end(), because the erase invalidates iterators and the
    // speaker told may itself change the list.
    for (;;) {
        const auto expired =
            std::find_if(_lines.begin(), _lines.end(), [&](const auto& line) { return now >= line->removeAt(); });
        if (expired == _lines.end()) {
            break;
        }
        end(*expired);
    }
    if (GameSettings::gameLockedforEndOfRound || _lines.empty()) {
        return;
    }
    // Stable, so among equal priorities the older line stays ahead: A(1), B(2), C(2) become B, C,
    // A.
    std::stable_sort(_lines.begin(), _lines.end(),
                     [](const auto& a, const auto& b) { return a->priority > b->priority; });

    // Each speaker's top line, taken before any speaker runs: a speaker may ask for or stop lines.
    std::vector<std::pair<std::shared_ptr<ISpeechable>, std::shared_ptr<SpeechInstance>>> tops;
    for (const auto& line : _lines) {
        auto speaker = line->target.lock();
        if (!speaker) {
            continue;
        }
        const bool seen = std::any_of(tops.begin(), tops.end(), [&](const auto& top) { return top.first == speaker; });
        if (!seen) {
            tops.emplace_back(std::move(speaker), line);
        }
    }
    for (const auto& [speaker, line] : tops) {
        // An earlier speaker in this loop may have ended the line; tops still holds it, so the
        // flag can be read.
        if (!line->isDestroyed()) {
            speaker->say(line);
        }
    }
}

void SpeechManager::destroy()
{
    // Moved out first, so the queue already holds no lines while they are being ended.
    auto lines = std::move(_lines);
    _lines.clear();
    for (const auto& line : lines) {
        line->destroy();
    }
    _instance.release(this);
}

} // namespace zozizav
