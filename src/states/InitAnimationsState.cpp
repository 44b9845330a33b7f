/*
 * Fills the animation cache behind a percentage and a bar, then moves on to the menu. create()
 * builds the display first and then calls the cache's init with the shell's configuration; on
 * low-power set-ups the listed definitions are changed straight after that, before update() asks
 * for the first slice of work. Each update() does one slice, shows the new share done and leaves
 * once the cache reports completion. The cache is shared, so what is prepared here outlasts this
 * screen.
 */
#include "states/InitAnimationsState.hpp"

#include "art/ArtLibrary.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/system/Trace.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "states/IGameShell.hpp"
#include "vantorgame/VantorGame.hpp"
#include "art/ZozizavMovieSpriteAssets.hpp"
#include "states/MenuState.hpp"
#include "states/ProgressBar.hpp"
#include "ui/PipeText.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <cmath>

namespace zozizav {

namespace {

// The order here is the order of the trace lines. "vandalwalk" stands twice, which only sets the
// same fields again and traces a second time.
constexpr std::string_view FORCED[] = {
    // ambient and effects
    "Effectsbigexplosion", "birdflapping", "sheepwhitestanding", "deer_grazing",
    // farm buildings
    "TerrainBarn1", "TerrainBarn2", "TerrainHouse", "TerrainSilo",
    // trees and bushes
    "TREE_1", "TREE_2", "TREE_3", "TREE_4", "BUSH_1", "BUSH_2", "BUSH_3", "BUSH_4", "BUSH_5", "BUSH_6",
    // pipes and fills (all but the plain vertical pipe)
    "bend0", "bend1", "bend2", "bend3", "bendFillDownToLeft", "bendFillDownToRight", "bendFillLeftToDown",
    "bendFillLeftToUp", "bendFillRightToDown", "bendFillRightToUp", "bendFillUpToLeft", "bendFillUpToRight",
    "horizontal", "horizontalFillLeft", "horizontalFillRight", "Horizontalreservoirfillleft",
    "Horizontalreservoirfillright", "horizontalResevoir", "verticalFillDown", "verticalFillUp",
    "VerticalReservoirFillDown", "VerticalReservoirFillUp", "verticalResevoir",
    // protesters: poses, then walks
    "orvakprotest", "ulmenprotest", "riotgrrlprotest", "hippieprotest", "bolvinprotest", "oldhippieprotest",
    "redhippieprotest", "signguy01protest", "orvakwalk", "ulmenwalk", "riotgrrlwalk", "hippie_walk", "bolvinwalk",
    "oldhippiewalk", "redhippiewalk", "signguy01walk",
    // the vandal, then the bombers (whose walk is the vandal's)
    "vandalwalk", "vandalvandalize", "BomberFailing", "BomberBombing", "vandalwalk", "BomberFailedWalk",
    // the farmer
    "farmerangry01", "farmerangry01in", "farmerangry01out", "farmerangry02", "farmerangry02in", "farmerangry02out",
    "farmerangry03", "farmerangry03in", "farmerangry03out", "farmerangry04", "farmerangry04in", "farmerangry04out",
    "farmerneutral00", "farmerneutral00in", "farmerneutral00out",
    // the boss
    "repangry01", "repangry01in", "repangry01out", "repangry02", "repangry02in", "repangry02out", "repangry03",
    "repangry03in", "repangry03out", "repangry04", "repangry04in", "repangry04out", "repneutral00",
    "repneutral00in", "repneutral00out",
};

constexpr int TEXT_SIZE = 32;
constexpr double TEXT_HEIGHT = 50;
constexpr double TEXT_Y = 400;
constexpr double BAR_BELOW_MIDDLE = 100;

} // namespace

std::span<const std::string_view> InitAnimationsState::forcedToBitmap() { return FORCED; }

void InitAnimationsState::hackAssetConfiguration()
{
    const AnimationCollection& cache = AnimationCollection::instance();
    std::string missing;
    for (std::string_view id : FORCED) {
        // The definition is changed in place, so this has to run after the cache's init has read
        // the configuration and before the conversion reaches the animation.
        const auto definition = cache.getDefinition(std::string(id));
        if (!definition) {
            // Only a configuration without the shipped art lacks one (none at all, say).
            if (missing.find(" " + std::string(id) + ",") == std::string::npos) {
                // The leading space and the trailing comma mark off a whole id, so a search for
                // one id cannot match inside a longer one, and a repeated id is named once.
                missing += " " + std::string(id) + ",";
            }
            continue;
        }
        definition->assetType = AssetTypes::MOVIECLIP_AS_BITMAP;
        definition->optimizeFrames = true;
        definition->convertToBitmap = true;
        platform::trace("Hacking asset: " + std::string(id) + " forcing conversion to bitmap");
    }
    if (!missing.empty()) {
        // Drops the last comma: " TREE_1, TREE_2," becomes " TREE_1, TREE_2", whose own leading
        // space follows the colon.
        missing.pop_back();
        platform::trace("Hacking asset: not defined, so not forced:" + missing);
    }
}

void InitAnimationsState::create()
{
    const double scale = AnimationCollection::globalScale;
    // The title's sky behind the loading, so that start-up does not jump from black to bright.
    auto backdrop = ArtLibrary::get("startupBackdrop").makeClip();
    backdrop->setScale(scale);
    backdrop->setCacheAsBitmap(true);
    addChild(backdrop);
    _percent = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _percent->setSize(static_cast<int>(TEXT_SIZE * scale));
    _percent->setAlign(platform::TextAlign::Center);
    // The field has the full width, so centre alignment keeps the percentage in the middle however
    // many digits it has.
    _percent->setWidth(PlatformSettings::WIDTH);
    _percent->setHeight(TEXT_HEIGHT * scale);
    _percent->setY(TEXT_Y * scale);
    addChild(_percent);

    _bar = ProgressBar::make();
    // The bar is centred by its drawn box, not its origin. With box.x = -10 and a width of 200, x
    // becomes HALF_WIDTH - 90, and the bar is drawn from 100 left of the middle to 100 right of
    // it.
    const platform::Rectangle box = _bar->localBounds();
    _bar->setPosition(PlatformSettings::HALF_WIDTH - box.x - box.width / 2,
                      PlatformSettings::HALF_HEIGHT + BAR_BELOW_MIDDLE * scale - box.y - box.height / 2);
    addChild(_bar);

    const IGameShell& shell = IGameShell::instance();
    AnimationCollection::instance().init(shell.configuration(), ZozizavMovieSpriteAssets::instance());
    if (GameSettings::isLowEndDevice(shell.deviceType()) ||
        GameSettings::hackAssetConfigurationForLowPowerDevices) {
        hackAssetConfiguration();
    }
}

void InitAnimationsState::update()
{
    BasicState::update();
    AnimationCollection& cache = AnimationCollection::instance();
    cache.initUpdate();
    const double done = cache.initPercentComplete();
    // Rounds to the nearest whole number: 0.346 gives floor(35.1), so "35%". A share of 0.996
    // already reads "100%", which is why leaving depends on isInitComplete() and not on the number
    // shown.
    _percent->setText(std::to_string(static_cast<int>(std::floor(100 * done + 0.5))) + "%");
    ProgressBar::show(*_bar, done);
    if (cache.isInitComplete()) {
        // The switch comes last, so nothing in this method touches the text or the bar after it.
        game->changeState<MenuState>();
    }
}

void InitAnimationsState::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Holds a reference until the method returns, because the base destroy() may release the last
    // other owner while the lines below still use this object.
    auto keep = weak_from_this().lock();
    BasicState::destroy();
    _percent.reset();
    _bar.reset();
    GeneralUtils::smartDestroy(this);
}

} // namespace zozizav
