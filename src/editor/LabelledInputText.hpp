#pragma once
// A caption beside a one-line text input: the field of the editor's boxes.
// The change handler runs on every edit of the text (every keystroke), not
// when the text is set in code.
#include "platform/controls/HBox.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class InputText;
}

namespace zozizav {

class PipeText;

class LabelledInputText : public platform::HBox {
public:
    using ChangeHandler = std::function<void(const std::string& text)>;

    /// Builds the caption (white, 100 x 50, "\n" breaks a line) and the input (35 high).
    /// The caller adds the box to its container (a box cannot share itself while it is made).
    LabelledInputText(double x = 0, double y = 0, const std::string& caption = "", const std::string& text = "",
                      ChangeHandler onChange = {});

    [[nodiscard]] const std::shared_ptr<PipeText>& label() const { return _label; }
    [[nodiscard]] const std::shared_ptr<platform::InputText>& input() const { return _input; }
    /// The input's text; "" once destroyed.
    [[nodiscard]] std::string text() const;
    /// Sets the text without running the change handler.
    void setText(const std::string& text);

    void destroy() override;

private:
    std::shared_ptr<PipeText> _label;
    std::shared_ptr<platform::InputText> _input;
    ChangeHandler _onChange;
};

} // namespace zozizav
