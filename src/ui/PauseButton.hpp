#pragma once
// The captioned button of the pause menu, the round summary and level select:
// the pause panel's button looks with a centred caption in the display face.
// The caption may carry HTML font colours; text without one shows white.
// Label and label size are kept until the button reaches the stage, where the
// looks and the caption field are made.
#include "ui/CustomButton.hpp"
#include "ui/PipeText.hpp"

#include <memory>
#include <string>

namespace zozizav {

class PauseButton : public CustomButton {
public:
    static constexpr const char* UP_ANIMATION = "pausepanelbuttonbackerneutral";
    static constexpr const char* DOWN_ANIMATION = "pausepanelbuttonbackerpressed";
    /// Caption size at full scale, before the global scale is applied and cut.
    static constexpr int DEFAULT_LABEL_SIZE = 11;

    PauseButton();

    [[nodiscard]] const std::string& label() const { return _label; }
    /// Keeps the caption (HTML allowed) and shows it at once once the button is on the stage.
    void setLabel(const std::string& html);
    [[nodiscard]] int labelSize() const { return _labelSize; }
    /// The caption's size, cut to a whole number; set it before the button is shown.
    void setLabelSize(double size) { _labelSize = static_cast<int>(size); }
    /// The caption field; null until the button has reached the stage, and after destroy.
    [[nodiscard]] const std::shared_ptr<PipeText>& labelField() const { return _labelField; }

    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    std::string _label;
    int _labelSize;
    std::shared_ptr<PipeText> _labelField;
};

} // namespace zozizav
