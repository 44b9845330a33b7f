#pragma once
// The editor's box of the level's hidden pipe defects: the percent chance that
// a laid piece hides one, and the most in one level. Every edit is in force at once.
#include "vantorgame/ui/LabelledBox.hpp"

#include <memory>

namespace zozizav {

class ColumnBox;
class LabelledInputText;

class LeakyPipes : public LabelledBox {
public:
    LeakyPipes() = default;

    [[nodiscard]] const std::shared_ptr<LabelledInputText>& chanceField() const { return _chance; }
    [[nodiscard]] const std::shared_ptr<LabelledInputText>& maxLeaksField() const { return _maxLeaks; }

    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    std::shared_ptr<ColumnBox> _column;
    std::shared_ptr<LabelledInputText> _chance;
    std::shared_ptr<LabelledInputText> _maxLeaks;
};

} // namespace zozizav
