// The capture tool's handling of its arguments and of a bad script; both are
// settled before the application starts, so these runs are quick. Two runs
// play the first level with debug commands allowed.
#include "save/LevelFiles.hpp"
#include "save/LevelSave.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path TOOL = fs::path(ZZ_BUILD_DIR) / "tools" / "capture";

class CaptureTool : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(root); }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // The tool's exit status; its error output goes to `errors`.
    int run(const std::string& arguments)
    {
        const std::string command = TOOL.string() + " " + arguments + " 2>" + (root / "errors.txt").string();
        const int status = std::system(command.c_str());
        std::ifstream in(root / "errors.txt");
        std::ostringstream text;
        text << in.rdbuf();
        errors = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root = fs::temp_directory_path() / ("zz-capture-test-" + std::to_string(::getpid()));
    std::string errors;
};

TEST_F(CaptureTool, ABadLineStopsTheRunBeforeItStartsNamingFileAndLine)
{
    const fs::path script = root / "menu.txt";
    std::ofstream(script) << "# open the menu\nwait-for-state MenuState\nkey Shift+Banana\nshot "
                          << (root / "never.png").string() << "\n";
    EXPECT_EQ(run(script.string()), 1);
    EXPECT_NE(errors.find(script.string() + ": line 3: unknown key \"Shift+Banana\""), std::string::npos) << errors;
    EXPECT_EQ(errors.find("State instanced"), std::string::npos) << "the application never started";
    EXPECT_FALSE(fs::exists(root / "never.png"));

    EXPECT_EQ(run("-e 'frames 1' -e 'frames x'"), 1);
    EXPECT_NE(errors.find("capture: line 2: \"x\" is not a frame count"), std::string::npos) << errors;

    EXPECT_EQ(run((root / "missing.txt").string()), 1);
    EXPECT_NE(errors.find("cannot read"), std::string::npos) << errors;
}

TEST_F(CaptureTool, WithoutAScriptOrWithBothKindsItShowsItsUsage)
{
    for (const std::string arguments :
         {"", "--documents", "a.txt -e 'frames 1'", "a.txt b.txt", "--frobnicate a.txt"}) {
        EXPECT_EQ(run(arguments), 2) << arguments;
        EXPECT_NE(errors.find("usage: capture"), std::string::npos) << arguments;
        EXPECT_NE(errors.find("wait-for-state NAME"), std::string::npos) << "the language is documented";
    }
}

TEST_F(CaptureTool, WithDebugCommandsTheDeleteKeyOnALevelWritesAScreenshot)
{
    const fs::path documents = root / "documents";
    fs::create_directories(documents);
    // "New Game" on the title menu, then the first level.
    EXPECT_EQ(run("--debug-commands --documents " + documents.string() +
                  " -e 'wait-for-state MenuState' -e 'frames 5' -e 'down 547 512' -e 'frames 1' -e 'up 547 512'"
                  " -e 'wait-for-state GameState 120' -e 'frames 2' -e 'key Delete' -e 'frames 1'"),
              0)
        << errors;
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(documents)) {
        pictures += entry.path().extension() == ".png" ? 1 : 0;
    }
    EXPECT_EQ(pictures, 1);
}

// The tool types into the editor's fields: a threat list typed and saved with
// the level reads back from the file.
TEST_F(CaptureTool, TextTypedIntoTheEditorIsSavedWithTheLevel)
{
    const fs::path documents = root / "documents";
    fs::create_directories(documents);
    // New Game, F1, the "Fines" field, "1,3,5", then Save under the level's own name.
    EXPECT_EQ(run("--debug-commands --documents " + documents.string() +
                  " -e 'wait-for-state MenuState' -e 'frames 5' -e 'down 547 512' -e 'frames 1' -e 'up 547 512'"
                  " -e 'wait-for-state GameState 120' -e 'frames 2' -e 'key F1' -e 'frames 1'"
                  " -e 'down 592 338' -e 'frames 1' -e 'up 592 338' -e 'frames 1' -e 'type 1,3,5' -e 'frames 1'"
                  " -e 'down 276 188' -e 'frames 1' -e 'up 276 188' -e 'frames 1'"),
              0)
        << errors;
    zozizav::LevelSave::registerClassAliases();
    const auto saved = zozizav::LevelFiles::readLevelFile(
        platform::Folder(documents, platform::Folder::Access::ReadOnly), "01.lvl");
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(saved.value()->threats.farmerThreatForFine, (std::vector<std::int32_t>{1, 3, 5}));
}

} // namespace
