#pragma once
// The palette of the things that stand on a level: animals, a pair of playing
// children, roosting birds and stationary protester groups. A click on one of
// its buttons arms that action; the next release over a board tile, off the
// palette, carries it out there once and disarms it.
#include "editor/panels/DragWindow.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class PushButton;
}

namespace zozizav {

class ColumnBox;

class SpecialOptionsPanel : public DragWindow {
public:
    static inline const std::string COW = "Add Cow";
    static inline const std::string DEER = "Add Deer";
    static inline const std::string BUNNY = "Add Bunny";
    static inline const std::string FISH = "Add Fish";
    static inline const std::string SHEEP = "Add Sheep";
    static inline const std::string REMOVE_ANIMAL = "Remove Animal";
    static inline const std::string CHILDREN = "Add Children";
    static inline const std::string REMOVE_CHILDREN = "Remove Children";
    static inline const std::string ADD_BIRD = "Add Roosting Bird";
    static inline const std::string REMOVE_BIRD = "Remove Roosting Bird";
    static inline const std::string ADD_SINGLE_PROTESTER = "Add 1 Protester";
    static inline const std::string ADD_DOUBLE_PROTESTER = "Add 2 Protester";
    static inline const std::string ADD_TRIPLE_PROTESTER = "Add 3 Protester";
    static inline const std::string REMOVE_PROTESTERS = "Remove Protesters";

    SpecialOptionsPanel();

    [[nodiscard]] static std::shared_ptr<SpecialOptionsPanel> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<SpecialOptionsPanel> instanceIfAny() { return _instance.ifAny(); }

    /// The armed action (a button's caption), or "" when none is armed.
    [[nodiscard]] const std::string& action() const { return _action; }
    [[nodiscard]] const std::vector<std::shared_ptr<platform::PushButton>>& buttons() const { return _buttons; }

    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;
    void placeSelected(platform::MouseEvent& event) override;

private:
    void setAction(const std::string& caption);
    std::shared_ptr<platform::PushButton> createButton(const std::string& caption);
    void carryOut(Grid& board, Tile& tile, double gameX, double gameY);

    static inline ScopedInstance<SpecialOptionsPanel, Scope::Run> _instance;

    std::string _action;
    std::shared_ptr<ColumnBox> _columns;
    std::vector<std::shared_ptr<platform::PushButton>> _buttons;
};

} // namespace zozizav
