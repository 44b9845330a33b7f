#pragma once
// Where the game's three folders are. Each is looked up anew on every call, so
// a test that sets an override sees it at once:
// - application (read only): ZOZIZAV_APP_DIR, else share/zozizav beside the
//   binary's folder when installed, else the folder "app" beside the binary;
// - documents: ZOZIZAV_DOCUMENTS_DIR, else $XDG_DOCUMENTS_DIR/Zozizav, else ~/Documents/Zozizav;
// - storage: ZOZIZAV_STORAGE_DIR, else $XDG_DATA_HOME/zozizav, else ~/.local/share/zozizav.
#include "platform/storage/Folder.hpp"

namespace platform {

class Folders {
public:
    [[nodiscard]] static Folder application();
    [[nodiscard]] static Folder documents();
    [[nodiscard]] static Folder storage();

    /// The folder of the running binary.
    [[nodiscard]] static std::filesystem::path executableDirectory();
};

} // namespace platform
