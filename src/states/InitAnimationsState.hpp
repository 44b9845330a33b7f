#pragma once
// The animation-cache screen: fills the animation cache from the shell's
// configuration and converts one slice of it per update while it shows the
// percentage done and a bar, then hands over to the title menu. On low-power
// set-ups it first turns a fixed list of heavy animations into sprite sheets
// with merged frames.
#include "vantorgame/BasicState.hpp"

#include <memory>
#include <span>
#include <string_view>

namespace platform {
class MovieClip;
}

namespace zozizav {

class PipeText;

class InitAnimationsState : public BasicState {
public:
    /// The animations forced into sheets on low-power set-ups, in the order of forcing
    /// (93 entries, one id twice).
    [[nodiscard]] static std::span<const std::string_view> forcedToBitmap();
    /// Forces every listed animation that the cache defines; one trace line per forced id,
    /// and one naming those the cache lacks.
    static void hackAssetConfiguration();

    [[nodiscard]] std::string stateName() const override { return "InitAnimationsState"; }
    void update() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<PipeText>& percentText() const { return _percent; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& bar() const { return _bar; }

protected:
    void create() override;

private:
    std::shared_ptr<PipeText> _percent;
    std::shared_ptr<platform::MovieClip> _bar;
};

} // namespace zozizav
