#pragma once
// A button of the pipe palette that moves the board's end tile and sets its
// kind. It takes the pointer as a whole; the kind's marker art shows on a dark
// square once the button is on the stage.
#include "platform/display/Sprite.hpp"

#include <memory>
#include <string>

namespace zozizav {

struct EndDefinition;

class EndTileButton : public platform::Sprite {
public:
    explicit EndTileButton(std::string kind);

    /// The kind id ("endLeft", "endUp", "endRight" or "endDown").
    const std::string type;
    /// The kind's catalog record, looked up when the button reaches the stage.
    std::shared_ptr<const EndDefinition> config;

    void destroy() override;

private:
    void addedToStage(platform::Event& event);

    std::shared_ptr<platform::DisplayObject> _art;
};

} // namespace zozizav
