#pragma once
// The editor's box of the level's eight threat lists: one field per list, the
// list written as whole numbers joined by ",". Every edit replaces the board's
// list at once.
#include "vantorgame/ui/LabelledBox.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class ColumnBox;
class LabelledInputText;

class ThreatOptions : public LabelledBox {
public:
    ThreatOptions() = default;

    /// The text cut at every "," and each piece read as a whole number (castToInt).
    [[nodiscard]] static std::vector<std::int32_t> castArrayToInt(const std::string& text);
    /// A number with blanks around it, cut toward zero; anything else is 0. A number
    /// beyond the int range saturates; infinities and NaN are 0.
    [[nodiscard]] static std::int32_t castToInt(const std::string& text);

    [[nodiscard]] const std::vector<std::shared_ptr<LabelledInputText>>& fields() const { return _fields; }

    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    std::shared_ptr<ColumnBox> _columns;
    std::vector<std::shared_ptr<LabelledInputText>> _fields;
};

} // namespace zozizav
