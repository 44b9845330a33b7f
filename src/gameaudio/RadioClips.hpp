#pragma once
// Which score-card animation goes with each radio news segment, keyed by the
// segment's mp3 file name as written (spaces, brackets, letter case, ".mp3").
#include <map>
#include <optional>
#include <string>

namespace zozizav {

class RadioClips {
public:
    RadioClips() = delete;

    /// Adds the 48 pairs of the shipped segments.
    static void init();
    /// Stores the pair; a file name already held takes the new animation.
    static void addClipToAnimationMapping(const std::string& fileName, const std::string& animationId);
    /// The animation of an exact file name, or nothing.
    [[nodiscard]] static std::optional<std::string> getAnimationForClip(const std::string& fileName);
    /// Every pair held, by file name.
    [[nodiscard]] static const std::map<std::string, std::string>& getAllMappings() { return mappings(); }

    /// The file name of a played sound's URL: the text after its last "/", or
    /// after its last "\" when it has none, with every "%20" turned into a space
    /// (no other escape is undone).
    [[nodiscard]] static std::string clipNameFromUrl(const std::string& url);
    /// getAnimationForClip(clipNameFromUrl(url)).
    [[nodiscard]] static std::optional<std::string> getAnimationForUrl(const std::string& url);

private:
    static std::map<std::string, std::string>& mappings();
};

} // namespace zozizav
