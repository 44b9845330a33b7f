#pragma once
// A button of the pipe palette that moves the board's end tile and sets its kind.
#include "collections/EndCollection.hpp"
#include "definitions/EndDefinition.hpp"
#include "editor/panels/EndPointButton.hpp"

namespace zozizav {

class EndTileButton final : public EndPointButton<EndDefinition, &EndCollection::getDefinition> {
public:
    using EndPointButton::EndPointButton;
};

} // namespace zozizav
