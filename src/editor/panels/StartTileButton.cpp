/*
 * Looks up the start definition when the button first reaches the stage and draws its art on a
 * square; destroy drops both. The listener removes itself on that first arrival, so adding the
 * button again does not repeat the work.
 */
#include "editor/panels/StartTileButton.hpp"

#include "collections/StartCollection.hpp"
#include "definitions/StartDefinition.hpp"
#include "editor/panels/EndPointArt.hpp"

namespace zozizav {

StartTileButton::StartTileButton(std::string kind) : type(std::move(kind))
{
    setMouseChildren(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &StartTileButton::addedToStage);
}

void StartTileButton::addedToStage(platform::Event& /*event*/)
{
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &StartTileButton::addedToStage);
    config = StartCollection::getDefinition(type);
    // A kind without a definition passes a null art class.
    _art = EndPointArt::onSquare(*this, config ? &config->assetClass : nullptr);
}

void StartTileButton::destroy()
{
    removeEventListeners(this);
    if (_art) {
        _art->destroy();
    }
    _art.reset();
    config.reset();
    platform::Sprite::destroy();
}

} // namespace zozizav
