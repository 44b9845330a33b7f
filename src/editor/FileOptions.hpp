#pragma once
// The editor's level file box: starts an empty level on the board, loads a
// stored level onto it, and saves it as a level file in the documents folder
// under the typed name, after which the level store is read again.
//
// It acts on the board of the play screen on show. A save that fails (a name
// the documents folder refuses, a folder that cannot be written, no board)
// changes nothing and the box says why beneath itself.
#include "vantorgame/ui/LabelledBox.hpp"

#include <memory>
#include <string>

namespace platform {
class List;
class PushButton;
} // namespace platform

namespace zozizav {

class ColumnBox;
class LabelledInputText;
class PipeText;

class FileOptions : public LabelledBox {
public:
    FileOptions() = default;

    void newLevel();
    void loadLevel();
    void saveLevel();

    [[nodiscard]] const std::shared_ptr<platform::List>& levelList() const { return _levelList; }
    [[nodiscard]] const std::shared_ptr<LabelledInputText>& levelName() const { return _levelName; }
    /// Why the last save failed; empty after a success and before any save.
    [[nodiscard]] std::string status() const;

    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    void say(const std::string& why);

    std::shared_ptr<platform::List> _levelList;
    std::shared_ptr<LabelledInputText> _levelName;
    std::shared_ptr<ColumnBox> _columns;
    std::shared_ptr<PipeText> _status;
};

} // namespace zozizav
