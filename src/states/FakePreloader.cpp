/*
 * Shows loading progress as a percentage and a bar over a backdrop. Construction only registers
 * for ADDED_TO_STAGE; the children are built when that event arrives, and from then on refresh
 * updates text and bar from fraction on each frame. destroy ends the refreshing and gives up the
 * shared instance.
 */
#include "states/FakePreloader.hpp"

#include "art/ArtLibrary.hpp"
#include "platform/display/MovieClip.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/PlatformSettings.hpp"
#include "states/ProgressBar.hpp"
#include "ui/PipeText.hpp"
#include "utils/GeneralUtils.hpp"

#include <cmath>

namespace zozizav {

namespace {
// Neither is scaled: the overlay shows before anything else is laid out.
constexpr int TEXT_SIZE = 16;
constexpr double TEXT_HEIGHT = 30;
constexpr double BAR_BELOW_MIDDLE = 50;
} // namespace

FakePreloader& FakePreloader::instance() { return *instancePointer(); }

std::shared_ptr<FakePreloader> FakePreloader::instancePointer() { return _instance.instance(); }

FakePreloader::FakePreloader()
{
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &FakePreloader::addedToStage);
}

double FakePreloader::fraction() const
{
    // Stays at one half until soundLoadStarted is set; the sounds then fill the second half, so
    // 0.4 loaded gives 0.5 + 0.5 * 0.4 = 0.7.
    return soundLoadStarted ? 0.5 + 0.5 * PipeSounds::instance().percentLoaded() : 0.5;
}

void FakePreloader::addedToStage(platform::Event& /*event*/)
{
    // Removed at once, so that adding the overlay to the stage again does not build a second set
    // of children.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &FakePreloader::addedToStage);
    // The title's sky behind the loading, so that start-up does not jump from black to bright.
    auto backdrop = ArtLibrary::get("startupBackdrop").makeClip();
    backdrop->setCacheAsBitmap(true);
    addChild(backdrop);
    _progress = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _progress->setSize(TEXT_SIZE);
    _progress->setAlign(platform::TextAlign::Center);
    _progress->setWidth(PlatformSettings::WIDTH);
    _progress->setHeight(TEXT_HEIGHT);
    _progress->setY(PlatformSettings::HALF_HEIGHT);
    addChild(_progress);

    _bar = ProgressBar::make();
    const platform::Rectangle box = _bar->localBounds();
    // Centres the drawn box, whose corner need not be the bar's origin: with x -10 and width 200
    // the bar goes to HALF_WIDTH - 90, and the box reaches 100 to either side.
    _bar->setPosition(PlatformSettings::HALF_WIDTH - box.x - box.width / 2,
                      PlatformSettings::HALF_HEIGHT + BAR_BELOW_MIDDLE - box.y - box.height / 2);
    addChild(_bar);

    addEventListener(platform::Event::ENTER_FRAME, this, &FakePreloader::refresh);
    platform::Event first(platform::Event::ENTER_FRAME);
    refresh(first);
}

void FakePreloader::refresh(platform::Event& /*event*/)
{
    const double p = fraction();
    // Rounded down, so 0.999 shows 99% and 100% appears only once the fraction reaches 1.
    _progress->setText(std::to_string(static_cast<int>(std::floor(100 * p))) + "%");
    ProgressBar::show(*_bar, p);
}

void FakePreloader::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // refresh uses _progress and _bar unchecked, so it must be off before they are reset.
    removeEventListener(platform::Event::ENTER_FRAME, this, &FakePreloader::refresh);
    // The shared pointer may be the last hold on this overlay.
    auto keep = weak_from_this().lock();
    _instance.release(this);
    GeneralUtils::smartDestroy(this);
    _progress.reset();
    _bar.reset();
    platform::Sprite::destroy();
}

} // namespace zozizav
