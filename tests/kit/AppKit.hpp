#pragma once
// What the tests of the shell and its screens share: temporary application,
// documents and storage folders reached through the ZOZIZAV_* overrides, a
// headless host, and the real entry object started on it (silent, its sound
// output advanced by hand), with the process-wide start-up state emptied
// before and after.
#include "platform/host/HeadlessHost.hpp"
#include "platform/media/ImageLoader.hpp"
#include "platform/system/Trace.hpp"
#include "shell/AppSession.hpp"
#include "shell/Dravel_Mobile.hpp"
#include "vantorgame/BasicState.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <unistd.h>
#include <string>
#include <vector>

namespace shellkit {

namespace fs = std::filesystem;

/// Sets an environment variable for its lifetime, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value) : _name(std::move(name))
    {
        if (const char* old = std::getenv(_name.c_str())) {
            _old = old;
        }
        setenv(_name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (_old) {
            setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

/// Three fresh folders under one temporary root, named by the overrides while it lives.
/// `appFolder` replaces the temporary application folder (the build's copy of app/, say).
class TempFolders {
public:
    explicit TempFolders(std::optional<fs::path> appFolder = std::nullopt)
        : root(fs::temp_directory_path() / ("zz-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++))),
          app(appFolder ? *appFolder : root / "app"), documents(root / "documents"), storage(root / "storage"),
          _app("ZOZIZAV_APP_DIR", app.string()), _documents("ZOZIZAV_DOCUMENTS_DIR", documents.string()),
          _storage("ZOZIZAV_STORAGE_DIR", storage.string())
    {
        // The overrides above are the game's names, as a session gives them.
        platform::Folders::configure(zozizav::AppSession::folderNames());
        fs::create_directories(root);
        if (!appFolder) {
            fs::create_directories(app);
        }
    }
    ~TempFolders()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path root;
    fs::path app;
    fs::path documents;
    fs::path storage;

    static void write(const fs::path& file, const std::string& bytes)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    static int& counter()
    {
        static int n = 0;
        return n;
    }
    ScopedEnv _app;
    ScopedEnv _documents;
    ScopedEnv _storage;
};

/// A configuration of the given sections.
inline std::string configWith(const std::string& sections) { return "<config>" + sections + "</config>"; }

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { zozizav::AppSession::resetProcessState(); }
    void TearDown() override
    {
        session.reset();
        zozizav::AppSession::resetProcessState();
    }

    /// Starts the application: construction, then create() when it joins the stage.
    zozizav::Dravel_Mobile& start()
    {
        session = std::make_unique<zozizav::AppSession>(host, platform::Audio::Output::Null);
        return session->game();
    }
    [[nodiscard]] std::string stateName() const
    {
        auto state = session->game().getState();
        return state ? state->stateName() : "";
    }
    /// Steps until the screen is `name`, waiting on the image loader between frames; false
    /// after `maxFrames`.
    bool stepUntilState(const std::string& name, int maxFrames = 400)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (stateName() == name) {
                return true;
            }
            platform::ImageLoader::shared().waitIdle();
            host.step();
        }
        return stateName() == name;
    }

    TempFolders folders;
    platform::HeadlessHost host;
    std::unique_ptr<zozizav::AppSession> session;
};

} // namespace shellkit
