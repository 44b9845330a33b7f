/*
 * Holds a kind id until the button reaches the stage, then looks up its definition and draws its
 * art on a square; destroy() undoes both.
 */
#include "editor/panels/EndTileButton.hpp"

#include "collections/EndCollection.hpp"
#include "definitions/EndDefinition.hpp"
#include "editor/panels/EndPointArt.hpp"

namespace zozizav {

EndTileButton::EndTileButton(std::string kind) : type(std::move(kind))
{
    setMouseChildren(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &EndTileButton::addedToStage);
}

void EndTileButton::addedToStage(platform::Event& /*event*/)
{
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &EndTileButton::addedToStage);
    config = EndCollection::getDefinition(type);
    // An unknown kind leaves config null, which passes null art and gives a bare square. The art
    // pointer points into config.
    _art = EndPointArt::onSquare(*this, config ? &config->assetClass : nullptr);
}

void EndTileButton::destroy()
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
