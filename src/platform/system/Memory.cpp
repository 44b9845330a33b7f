/*
 * Turns the "Name: number kB" text that Linux keeps under /proc into byte counts. current() reads
 * the files whole and passes their text to the parsers, which look up each figure by name with
 * field(). The parsers touch no files, so they can be run on fixed text. A missing required figure
 * ends in nullopt, while optional ones fall back to a near equivalent.
 */
#include "platform/system/Memory.hpp"

#include <charconv>
#include <cstdio>
#include <malloc.h>
#include <string>

namespace platform {

namespace {

// The kB figure of a "Name:   1234 kB" line, in bytes.
std::optional<std::uint64_t> field(std::string_view status, std::string_view name)
{
    std::size_t at = 0;
    while (at < status.size()) {
        std::size_t end = status.find('\n', at);
        if (end == std::string_view::npos) {
            end = status.size();
        }
        std::string_view line = status.substr(at, end - at);
        // Moves on before any continue, so the loop always advances; after a last line without a
        // newline it passes the end and stops.
        at = end + 1;
        // The length test keeps line[name.size()] in range, and the colon rejects a longer name
        // that merely starts with this one.
        if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':') {
            continue;
        }
        std::string_view rest = line.substr(name.size() + 1);
        std::size_t digits = rest.find_first_not_of(" \t");
        if (digits == std::string_view::npos) {
            return std::nullopt;
        }
        rest.remove_prefix(digits);
        std::uint64_t kilobytes = 0;
        auto [next, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
        // The rest after the digits must be exactly " kB": "VmRSS:  12 kB" gives 12 * 1024 =
        // 12288, while "12 MB" or "12" gives nothing.
        if (error != std::errc() || std::string_view(next, rest.size() - std::size_t(next - rest.data())) != " kB") {
            return std::nullopt;
        }
        return kilobytes * 1024;
    }
    return std::nullopt;
}

std::optional<std::string> readFile(const char* path)
{
    std::FILE* in = std::fopen(path, "r");
    if (!in) {
        return std::nullopt;
    }
    std::string text;
    char chunk[4096];
    std::size_t got = 0;
    // Reads until nothing comes, since /proc files report a size of 0.
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
        text.append(chunk, got);
    }
    std::fclose(in);
    return text;
}

} // namespace

std::optional<MemoryFigures> Memory::parseStatus(std::string_view status)
{
    auto resident = field(status, "VmRSS");
    auto size = field(status, "VmSize");
    if (!resident || !size) {
        return std::nullopt;
    }
    MemoryFigures figures;
    figures.residentBytes = *resident;
    figures.virtualBytes = *size;
    figures.inUseBytes = field(status, "RssAnon").value_or(*resident);
    return figures;
}

std::optional<std::uint64_t> Memory::parsePrivate(std::string_view smapsRollup)
{
    auto clean = field(smapsRollup, "Private_Clean");
    auto dirty = field(smapsRollup, "Private_Dirty");
    if (!clean || !dirty) {
        return std::nullopt;
    }
    return *clean + *dirty;
}

std::optional<MemoryFigures> Memory::current()
{
    auto status = readFile("/proc/self/status");
    if (!status) {
        return std::nullopt;
    }
    auto figures = parseStatus(*status);
    if (!figures) {
        return std::nullopt;
    }
    // Kernels before 4.14 have no rollup; the anonymous memory is nearly all private.
    auto rollup = readFile("/proc/self/smaps_rollup");
    auto privateBytes = rollup ? parsePrivate(*rollup) : std::nullopt;
    // Also covers a rollup that was read but lacks a figure.
    figures->privateBytes = privateBytes.value_or(figures->inUseBytes);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    figures->heldBytes = mallinfo2().fordblks;
#endif
    return figures;
}

} // namespace platform
