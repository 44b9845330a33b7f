// Every tool answers --help with its usage and refuses an argument it does not
// know before doing anything: exit status 2 and one line saying why, first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 for a tool that did not exit by itself, for instance one ended by a signal, so it
    // can match neither 0 nor 2.
    int status = -1;
    std::string out;
    std::string errors;
};

// A file that cannot be opened reads as an empty string, not as an error.
std::string readAll(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ToolArguments : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(root); }
    void TearDown() override
    {
        // With an error code passed in, remove_all reports trouble there instead of throwing, so a
        // failed clean-up does not fail the test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // The arguments go to the shell as one string and are split there, so "a.txt b.txt" reaches
    // the tool as two. Each run overwrites out.txt and errors.txt, which is why they are read back
    // before returning.
    Outcome run(const std::string& tool, const std::string& arguments) const
    {
        // From the temporary folder, so that nothing a tool might write lands elsewhere.
        const std::string command = "cd " + root.string() + " && " + (fs::path(ZZ_BUILD_DIR) / "tools" / tool).string()
            + " " + arguments + " >out.txt 2>errors.txt";
        // The shell's status is that of the last command it ran: the tool's own, or that of cd if
        // the folder could not be entered.
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(root / "out.txt"), readAll(root / "errors.txt")};
    }

    // The process id keeps test processes running at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("zz-tool-arguments-" + std::to_string(::getpid()));
};

TEST_F(ToolArguments, HelpPrintsTheUsageAndSucceeds)
{
    // Naming std::string as the loop type turns the literals into strings, which the + in the
    // checks below needs.
    for (const std::string tool : {"capture", "level-view", "levelc", "make-splash"}) {
        for (const std::string help : {"--help", "-h"}) {
            const Outcome r = run(tool, help);
            EXPECT_EQ(r.status, 0) << tool << " " << help;
            EXPECT_EQ(r.out.rfind("usage: " + tool + " ", 0), 0u) << tool << " " << help << ": " << r.out;
            EXPECT_EQ(r.errors, "") << tool << " " << help;
        }
    }
}

TEST_F(ToolArguments, AWrongArgumentIsRefusedWithItsReasonOnTheFirstLine)
{
    struct Case {
        std::string tool;
        std::string arguments;
        std::string reason;
    };
    // None of the named input files is ever created, so each refusal has to come from the
    // arguments alone.
    const std::vector<Case> cases = {
        {"capture", "--frobnicate a.txt", "capture: unknown argument --frobnicate"},
        {"capture", "-e", "capture: -e needs a value"},
        {"capture", "a.txt b.txt", "capture: one script only, not also b.txt"},
        {"level-view", "--scale 2 a.lvl b.png", "level-view: unknown argument --scale"},
        {"level-view", "a.lvl", "level-view: a level file and a picture file, not 1 argument(s)"},
        {"levelc", "-v a.txt 01.lvl", "levelc: unknown argument -v"},
        {"levelc", "a.txt 01.lvl 02.lvl", "levelc: a source and a level file, not 3 argument(s)"},
        {"make-splash", "--force", "make-splash: unknown argument --force"},
        {"make-splash", "a.png b.png", "make-splash: one picture file only, not also b.png"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.tool, c.arguments);
        EXPECT_EQ(r.status, 2) << c.tool << " " << c.arguments;
        // Without a newline, find gives npos and substr takes the whole text, so a one-line
        // message compares correctly too.
        EXPECT_EQ(r.errors.substr(0, r.errors.find('\n')), c.reason) << c.tool << " " << c.arguments;
        // A refusal prints the usage to the error stream, while --help prints it to standard
        // output.
        EXPECT_NE(r.errors.find("usage: " + c.tool + " "), std::string::npos) << c.tool << " " << c.arguments;
        EXPECT_EQ(r.out, "") << c.tool << " " << c.arguments;
    }
    // Refused before any work: nothing was written beside the run's own output.
    std::vector<std::string> left;
    // All the cases share this folder, so one look after the loop catches a file left by any of
    // them. The names are sorted because directory order is unspecified.
    for (const auto& entry : fs::directory_iterator(root)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"errors.txt", "out.txt"}));
}

} // namespace
