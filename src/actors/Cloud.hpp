#pragma once
// The ambient cloud: one at a time drifts across the board at one display
// unit per update (whatever the scale), its picture centred on its position,
// seen only over the board, gone at the end of its path.
#include "actors/Actor.hpp"

namespace zozizav {

class Cloud : public Actor {
public:
    static constexpr const char* ANIMATION = "cloudFormation01";

    /// The live cloud, or null: the play state makes a cloud only while there is none.
    static inline Cloud* instance = nullptr;

    Cloud();
    ~Cloud() override;

    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;
};

} // namespace zozizav
