#pragma once
// Where the application's three folders are, under the names the application
// gives at start-up (configure). Each is looked up anew on every call, so a
// test that sets an override sees it at once:
// - application (read only): the application override variable, else
//   share/<dataName> beside the binary's folder when installed, else the
//   folder "app" beside the binary;
// - documents: the documents override, else $XDG_DOCUMENTS_DIR/<documentsName>,
//   else ~/Documents/<documentsName>;
// - storage: the storage override, else $XDG_DATA_HOME/<dataName>, else
//   ~/.local/share/<dataName>.
#include "platform/storage/Folder.hpp"

#include <string>

namespace platform {

class Folders {
public:
    /// The application's names for its folders and their overrides.
    struct Settings {
        /// The installed application folder share/<dataName> and the storage folder <data home>/<dataName>.
        std::string dataName;
        /// The documents folder <documents>/<documentsName>.
        std::string documentsName;
        /// Environment variables that name a folder outright when set and not empty.
        std::string applicationOverride;
        std::string documentsOverride;
        std::string storageOverride;
    };

    /// Start-up gives the names before any folder is asked for; asking for a
    /// folder before is a std::logic_error. A later call replaces them. Every
    /// name must be given, and the two folder names must be plain names.
    static void configure(Settings settings);
    /// The names given; a std::logic_error before configure.
    [[nodiscard]] static Settings settings();

    [[nodiscard]] static Folder application();
    [[nodiscard]] static Folder documents();
    [[nodiscard]] static Folder storage();

    /// The folder of the running binary.
    [[nodiscard]] static std::filesystem::path executableDirectory();
};

} // namespace platform
