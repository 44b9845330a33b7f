#pragma once
// A button of the pipe palette that moves the board's start tile and sets its
// kind ("startLeft", "startUp", "startRight" or "startDown").
#include "collections/StartCollection.hpp"
#include "definitions/StartDefinition.hpp"
#include "editor/panels/EndPointButton.hpp"

namespace zozizav {

class StartTileButton final : public EndPointButton<StartDefinition, &StartCollection::getDefinition> {
public:
    using EndPointButton::EndPointButton;
};

} // namespace zozizav
