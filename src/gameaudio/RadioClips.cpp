/*
 * Finds the animation for a radio segment from the URL of its sound. init turns a table grouped by
 * animation into a map keyed by file name; a lookup by URL first cuts out and unescapes the file
 * name, then asks that map for an exact match. The map is shared by all callers and stays empty
 * until init or addClipToAnimationMapping has run, so lookups before that find nothing.
 */
#include "gameaudio/RadioClips.hpp"

#include <string_view>

#include <initializer_list>

namespace zozizav {

namespace {
// The list does not own its elements: they live only as long as the local table in init, so a
// Story must not be kept beyond it.
struct Story {
    const char* animation;
    std::initializer_list<const char*> files;
};
} // namespace

void RadioClips::init()
{
    // Names must be spelled exactly as the files are, letter case included: "(Minor)" and
    // "(major)" both occur, and a different spelling is simply not found.
    const Story stories[] = {
        {"RCanim01genericforest",
         {"Benefits to Economy.mp3", "First Nations Concerns.mp3", "General Industry Benefits 1.mp3",
          "General Industry Benefits 2.mp3", "Deforestation.mp3", "Reward etc.mp3", "Arrest in Bombing.mp3"}},
        {"RCanim02deerbolting", {"Wildlife Displacement.mp3"}},
        // The first name is held without its ending as well as with it.
        {"RCanim03smallprotest",
         {"Industry Response to Environmentalists 2", "Industry Response to Environmentalists 2.mp3",
          "Environmental Concerns (Minor).mp3", "Industry Response to Protests 1.mp3", "Protests.mp3"}},
        {"RCanim04birdflyingaway", {"Industry Response to Noise Pollution Concerns.mp3"}},
        {"RCanim05pipecracking",
         {"Claims of Safety Measures.mp3", "Self Regulation of Industry.mp3", "SubStandard Material Concerns.mp3"}},
        {"RCanim05vandalvandalizing", {"Acts of Vandalism (Defacing).mp3"}},
        {"RCanim07contaminatewater", {"Industry Response to Water Table Concerns.mp3"}},
        {"RCanim08largeprotest",
         {"Environmental Concerns (major).mp3", "Industry Response to Protests 2.mp3",
          "Industry Response to Environmentalists 1.mp3", "Raising Protests.mp3"}},
        {"RCanim10lonefarm", {"Note on Subsurface Rights 1.mp3"}},
        {"RCanim11wheatblowing", {"Bombing Threats.mp3"}},
        {"RCanim12failedbomb", {"Acts of Vandalism (Possible Tampering).mp3", "Early Stage Story of Bomber.mp3"}},
        {"RCanim13cowdying", {"Claims of Livestock Death.mp3", "Industry Response to Livestock Death Claims.mp3"}},
        {"RCanim14MIBfine", {"Fines Issued.mp3"}},
        {"RCanim14MIBinjunction", {"Injunctions Issued Against Companies.mp3"}},
        {"RCanim17kidsplaying", {"Claims of Miscarriage.mp3"}},
        {"RCanim18oldbarn", {"General Struggles of Farming Industry.mp3"}},
        {"RCanim20farmscene", {"Note on Subsurface Rights 2.mp3"}},
        {"RCanim20ruralscene",
         {"Size of Industry.mp3", "Benefits to Local Residents.mp3", "Accidents.mp3",
          "Industry and Community Partnerships.mp3", "Burned Lungs.mp3", "Proximity of Lines to Community.mp3",
          "Lack of Regulation.mp3", "Industry Sponsorship of Universities.mp3", "US Pipeline Plans.mp3",
          "Plans for US to be Net Exporter of Gas.mp3"}},
        {"RCanim20ruralscenecopy", {"Export to Asia.mp3"}},
        {"RCanim23birdsoverwater", {"Water Table Concerns.mp3"}},
        {"RCanim25fixpipe", {"Industry Counters Claims Regarding Quality Standards.mp3"}},
        {"RCanim26minorbomb", {"Late Stage Story of Bomber.mp3"}},
    };
    // Each name is copied into the map, so nothing there points back into the table. Running init
    // again stores the same pairs over the old ones.
    for (const Story& story : stories) {
        for (const char* file : story.files) {
            addClipToAnimationMapping(file, story.animation);
        }
    }
}

void RadioClips::addClipToAnimationMapping(const std::string& fileName, const std::string& animationId)
{
    mappings()[fileName] = animationId;
}

std::optional<std::string> RadioClips::getAnimationForClip(const std::string& fileName)
{
    // Looked up with find, because operator[] would add an empty animation for each unknown name,
    // and getAllMappings would then show it.
    const auto it = mappings().find(fileName);
    if (it == mappings().end()) {
        return std::nullopt;
    }
    return it->second;
}

std::string RadioClips::clipNameFromUrl(const std::string& url)
{
    // A backslash counts only when there is no "/" at all: "a/b\c.mp3" gives "b\c.mp3".
    std::size_t cut = url.rfind('/');
    if (cut == std::string::npos) {
        cut = url.rfind('\\');
    }
    std::string_view rest(url);
    if (cut != std::string::npos) {
        // For a URL that ends in its separator this removes everything, and the name comes out
        // empty.
        rest.remove_prefix(cut + 1);
    }
    // Built forwards rather than replaced in place: simpler, and in-place
    // replace trips a false -Wrestrict in GCC 12 at -O2.
    std::string name;
    name.reserve(rest.size());
    while (!rest.empty()) {
        // "sounds/Export%20to%20Asia.mp3" becomes "Export to Asia.mp3", which is a key of the map.
        // The output is not read again, so "%2520" stays as it is.
        if (rest.starts_with("%20")) {
            name.push_back(' ');
            rest.remove_prefix(3);
        } else {
            name.push_back(rest.front());
            rest.remove_prefix(1);
        }
    }
    return name;
}

std::optional<std::string> RadioClips::getAnimationForUrl(const std::string& url)
{
    return getAnimationForClip(clipNameFromUrl(url));
}

std::map<std::string, std::string>& RadioClips::mappings()
{
    // Made at the first call, so the map is ready even for code that runs while other statics are
    // still being set up.
    static std::map<std::string, std::string> map;
    return map;
}

} // namespace zozizav
