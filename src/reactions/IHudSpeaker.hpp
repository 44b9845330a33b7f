#pragma once
// What the speech lines ask of the in-game HUD: it is a speaker (the gas and
// leak countdowns show on it) and it drops the piece in the player's hand when
// a tutorial line opens.
#include "reactions/ISpeechable.hpp"

namespace zozizav {

class IHudSpeaker : public ISpeechable {
public:
    /// The piece panel drops its selection and the preview pipe goes.
    virtual void clearSelected() = 0;
};

} // namespace zozizav
