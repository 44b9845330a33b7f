/*
 * Maps the play screen's speaker names to the characters that talk, and queues a level's opening
 * lines with the speech manager.
 */
#include "reactions/Speakers.hpp"

#include "collections/SpeechCollection.hpp"
#include "reactions/Boss.hpp"
#include "reactions/Farmer.hpp"
#include "reactions/HudSpeaker.hpp"
#include "reactions/SpeechManager.hpp"
#include "settings/GameSettings.hpp"

namespace zozizav {

std::shared_ptr<ISpeechable> Speakers::of(IPlayScreen::Speaker speaker)
{
    switch (speaker) {
    case IPlayScreen::Speaker::Boss: return Boss::instance();
    case IPlayScreen::Speaker::Farmer: return Farmer::instance();
    case IPlayScreen::Speaker::Hud: return HudSpeaker::instance();
    }
    // Reached only by a value outside the three cases above; callers get null for it.
    return nullptr;
}

void Speakers::sayLevelStart(const std::string& levelName)
{
    const std::string extra = GameSettings::hackSpeechForLevelStart(levelName);
    // Asked for ahead of the level's own line, and even when the level has no line of its own.
    if (!extra.empty()) {
        SpeechManager::instance()->sayById(extra, Boss::instance());
    }
    const auto line = SpeechCollection::getDefinition(levelName);
    if (!line) {
        return;
    }
    if (line->target == "boss") {
        SpeechManager::instance()->sayById(levelName, Boss::instance());
    } else if (line->target == "farmer") {
        SpeechManager::instance()->sayById(levelName, Farmer::instance());
    }
}

} // namespace zozizav
