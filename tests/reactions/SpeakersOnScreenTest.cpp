// The bottom of the play screen with the real art: the farmer with a line in
// his bubble and the boss with a tutorial line, the game paused behind the
// blackout. Writes speakers.png into the build folder to be looked at, and
// checks that each bubble's text stays inside its bubble at game size.
#include "reactions/ReactionKit.hpp"

#include "art/ZozizavMovieSpriteAssets.hpp"
#include "art/board/BoardArt.hpp"
#include "platform/formats/Xml.hpp"
#include "reactions/TutorialBlackOut.hpp"
#include "settings/SessionInfo.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/interfaces/IEmbeddedAssets.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace zozizav {
namespace {

class BoardArtFirst final : public IEmbeddedAssets {
public:
    [[nodiscard]] const ArtResource& getClassByID(const std::string& id) const override
    {
        if (const ArtResource* drawn = findBoardArt(id)) {
            return *drawn;
        }
        return ZozizavMovieSpriteAssets::instance().getClassByID(id);
    }
};

void collect(const platform::DisplayObjectContainer& container, std::set<std::string>& ids)
{
    for (const auto& child : container.childList()) {
        if (const auto* sprite = dynamic_cast<const MovieSprite*>(child.get())) {
            ids.insert(sprite->animation());
        }
        if (const auto* nested = dynamic_cast<const platform::DisplayObjectContainer*>(child.get())) {
            collect(*nested, ids);
        }
    }
}

// The real animation cache: every definition of the configuration, and with `only` just those
// ids, converted to their sheets as start-up converts them.
void fillAnimationCache(const std::set<std::string>* only)
{
    pugi::xml_document config;
    ASSERT_TRUE(config.load_file((std::string(ZZ_SOURCE_DIR) + "/app/config.xml").c_str()));
    if (only) {
        for (pugi::xml_node movieclips : config.document_element().children("movieclips")) {
            for (pugi::xml_node node : platform::Xml::descendants(movieclips, "animation")) {
                if (!only->contains(node.attribute("id").value())) {
                    node.parent().remove_child(node);
                }
            }
        }
    }
    static const BoardArtFirst assets;
    AnimationCollection::resetInstance();
    auto& cache = AnimationCollection::instance();
    cache.init(config, assets);
    while (only && !cache.isInitComplete()) {
        cache.initUpdate();
    }
}

platform::Rectangle boundsOnStage(const platform::DisplayObject& object)
{
    return object.getBounds(object.stage());
}

// Where the laid-out lines of a field stand on the stage (the field centres them in its box).
platform::Rectangle inkOnStage(const platform::TextField& text)
{
    const double gutter = platform::TextField::GUTTER;
    const double left = gutter + (text.boxWidth() - 2 * gutter - text.textWidth()) / 2;
    const auto topLeft = text.localToGlobal({left, gutter});
    const auto bottomRight = text.localToGlobal({left + text.textWidth(), gutter + text.textHeight()});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

bool inside(const platform::Rectangle& inner, const platform::Rectangle& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

struct Scene {
    reactionkit::Level level;

    explicit Scene(const std::set<std::string>* only)
    {
        EmbeddedText::addFont(PipeText::TURNPIKE, PipeText::TurnpikeFont);
        fillAnimationCache(only);
        auto background = std::make_shared<MovieSprite>();
        background->depth = Depths::BACKGROUND_ANIMATED;
        background->setPosition(0, 16);
        background->playAnimation("backgroundStatic");
        level.board.state->addChild(background);
        level.board.load(boardkit::emptyLevel());
        SessionInfo::instance()->budget = 700;
        level.showCharacters();
        Farmer::instance()->setThreat(2);
        level.frames(30); // his mood settles
        SpeechManager::instance()->sayById("01", Boss::instance()); // the first line of a level: a tutorial
        SpeechManager::instance()->sayById("pipeNearBarn", Farmer::instance());
        level.frames(40);
    }
};

TEST(SpeakersOnScreen, BothCharactersWithANormalAndATutorialBubble)
{
    std::set<std::string> shown;
    {
        Scene first(nullptr);
        collect(*first.level.board.state, shown);
    }
    for (const auto* table : {&FarmerAnimations::THREAT_ORDER, &BossAnimations::THREAT_ORDER}) {
        for (const std::string& mood : *table) {
            shown.insert({mood, mood + "in", mood + "out"});
        }
    }
    shown.insert({"SpeechBubble", "SpeechBubblePop", "angergauge", "gaugeneedle", "cashBundle"});
    Scene scene(&shown);
    auto& level = scene.level;
    ASSERT_TRUE(level.paused());
    auto farmer = Farmer::instance();
    auto boss = Boss::instance();
    EXPECT_EQ(farmer->getAnimationState(), "farmerangry01");
    EXPECT_EQ(boss->getAnimationState(), "repneutral00");
    EXPECT_EQ(TutorialBlackOut::instance()->parent(), level.board.state);

    for (const SpeakingCharacter* character : {static_cast<const SpeakingCharacter*>(farmer.get()),
                                               static_cast<const SpeakingCharacter*>(boss.get())}) {
        const auto& text = *character->speechText();
        SCOPED_TRACE(text.text());
        ASSERT_TRUE(text.visible());
        EXPECT_TRUE(inside(inkOnStage(text), boundsOnStage(*character->speechBubble())));
        EXPECT_LE(text.textHeight() + 2 * platform::TextField::GUTTER, text.boxHeight());
        EXPECT_LE(text.textWidth() + 2 * platform::TextField::GUTTER, text.boxWidth());
    }

    const std::filesystem::path out = std::filesystem::path(ZZ_BUILD_DIR) / "speakers.png";
    ASSERT_TRUE(level.board.host.capture(out.string()));

    // Everything but the two characters is dimmed to a quarter.
    const auto dimmed = level.board.host.capture();
    TutorialBlackOut::instance()->destroy();
    const auto bright = level.board.host.capture();
    for (const platform::Point at : {platform::Point{500, 60}, platform::Point{60, 150}}) {
        const std::uint32_t before = bright->getPixel32(int(at.x), int(at.y));
        const std::uint32_t after = dimmed->getPixel32(int(at.x), int(at.y));
        for (int shift : {0, 8, 16}) {
            const double channel = (before >> shift) & 0xFF;
            EXPECT_NEAR(double((after >> shift) & 0xFF), channel * 0.25, 2) << at.x << "," << at.y;
        }
    }
    // The characters are not.
    const platform::Point face{PlatformSettings::BOSS_X + 60, PlatformSettings::BOSS_Y + 100};
    EXPECT_EQ(dimmed->getPixel32(int(face.x), int(face.y)), bright->getPixel32(int(face.x), int(face.y)));
}

} // namespace
} // namespace zozizav
