/*
 * Decides from the text alone, without looking at the disk, whether a name may serve as a file
 * name or as a path below a folder. checkRelative() cuts a path at its slashes, settles "." and
 * ".." itself and hands the remaining parts to check(). Both quote the refused text through the
 * same escaping helper, which keeps the message short.
 */
#include "platform/storage/FileName.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

namespace {

// The name as it can be shown in a trace line: control bytes escaped, long names cut.
std::string inQuotes(std::string_view name)
{
    // Counts bytes of the name, not of the output: 60 control bytes still grow to 240 characters.
    constexpr std::size_t shown = 60;
    std::string out = "\"";
    for (std::size_t i = 0; i < name.size() && i < shown; ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
            // Room for four characters and the final zero; a line feed becomes \x0A.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (name.size() > shown) {
        out += "...";
    }
    return out + "\"";
}

bool hasControlCharacter(std::string_view name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F) {
            return true;
        }
        // U+0080 to U+009F in UTF-8.
        if (c == 0xC2 && i + 1 < name.size()) {
            auto next = static_cast<unsigned char>(name[i + 1]);
            // C2 85 encodes U+0085 and is refused, while C2 A0, the no-break space, passes.
            if (next >= 0x80 && next <= 0x9F) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Status FileName::check(std::string_view name)
{
    auto refuse = [&](const char* why) { return Status::failure("file name " + inQuotes(name) + " refused: " + why); };
    if (name.empty()) {
        return refuse("empty");
    }
    if (name.size() > MAX_BYTES) {
        return refuse("longer than 200 bytes");
    }
    if (name == "." || name == "..") {
        return refuse("not a file name");
    }
    if (name.find_first_of("/\\") != std::string_view::npos) {
        return refuse("contains a separator");
    }
    if (hasControlCharacter(name)) {
        return refuse("contains a control character");
    }
    return Status::success();
}

Result<std::filesystem::path> FileName::checkRelative(std::string_view relative)
{
    using R = Result<std::filesystem::path>;
    auto refuse = [&](const std::string& why) { return R::failure("path " + inQuotes(relative) + " refused: " + why); };
    if (relative.empty()) {
        return refuse("empty");
    }
    if (relative.front() == '/') {
        return refuse("absolute");
    }
    // For "a/./b//../c" the list grows to a, b, drops b at "..", then takes c, which gives "a/c".
    // The views point into `relative` and are joined before it can go away.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) {
            end = relative.size();
        }
        std::string_view part = relative.substr(start, end - start);
        // Moved on before the tests below, so that their `continue` cannot repeat the same part.
        // After the last part it is size() + 1, which ends the loop.
        start = end + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            // "a/../.." stops here: the first ".." removes a, and the second finds nothing left to
            // remove.
            if (parts.empty()) {
                return refuse("leaves its folder");
            }
            parts.pop_back();
            continue;
        }
        if (Status status = check(part); !status) {
            return refuse(status.error());
        }
        parts.push_back(part);
    }
    // Reached by paths such as "." or "a/..", which stay inside the folder but mean the folder
    // itself.
    if (parts.empty()) {
        return refuse("names no file");
    }
    std::filesystem::path path;
    for (std::string_view part : parts) {
        path /= std::filesystem::path(part);
    }
    return R::success(std::move(path));
}

} // namespace platform
