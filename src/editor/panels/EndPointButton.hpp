#pragma once
// What the start and end buttons of the pipe palette share: a kind id, its catalog
// record looked up when the button reaches the stage, and the kind's marker art on
// a dark square. The button takes the pointer as a whole.
#include "editor/panels/EndPointArt.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <string>

namespace zozizav {

template <class Definition, std::shared_ptr<const Definition> (*lookup)(const std::string&)>
class EndPointButton : public platform::Sprite {
public:
    explicit EndPointButton(std::string kind) : type(std::move(kind))
    {
        setMouseChildren(false);
        addEventListener(platform::Event::ADDED_TO_STAGE, this, &EndPointButton::addedToStage);
    }

    /// The kind id.
    const std::string type;
    /// The kind's catalog record, looked up when the button reaches the stage.
    std::shared_ptr<const Definition> config;

    void destroy() override
    {
        removeEventListeners(this);
        if (_art) {
            _art->destroy();
        }
        _art.reset();
        config.reset();
        platform::Sprite::destroy();
    }

private:
    void addedToStage(platform::Event& /*event*/)
    {
        removeEventListener(platform::Event::ADDED_TO_STAGE, this, &EndPointButton::addedToStage);
        config = lookup(type);
        _art = EndPointArt::onSquare(*this, config ? &config->assetClass : nullptr);
    }

    std::shared_ptr<platform::DisplayObject> _art;
};

} // namespace zozizav
