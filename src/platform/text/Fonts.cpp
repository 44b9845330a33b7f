/*
 * Maps font ids to Pango descriptions and font files. registerFont() asks fontconfig for a face,
 * falls back to the system sans when the family is absent, and stores the outcome in one shared
 * table. The textdetail functions give text code the Pango context, the description for an id and
 * a generation number. That number grows with every registration, so a caller can compare it with
 * an earlier one to notice that fonts changed. The table's mutex guards the entries, the
 * missing-id reports and the generation.
 */
#include "platform/text/Fonts.hpp"

#include "platform/system/Trace.hpp"
#include "platform/text/PangoFonts.hpp"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <strings.h>

namespace platform {

namespace {

struct DescriptionFree {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using Description = std::unique_ptr<PangoFontDescription, DescriptionFree>;

struct Entry {
    Description description;
    std::string file;
};

const char* const SYSTEM_FAMILY = "sans-serif";

// With no match at all, file stays empty and familyFound false.
struct Match {
    std::string file;
    bool familyFound = false;
};

// Asks fontconfig which file it would use for the face, and whether that file
// really is of the family asked for (fontconfig always answers with something).
Match locate(const FontFace& face)
{
    Match result;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_WIDTH, face.condensed ? FC_WIDTH_CONDENSED : FC_WIDTH_NORMAL);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Applies the user's and system's fontconfig rules, then fills in the unset properties;
    // FcFontMatch expects both steps first.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &status);
    FcPatternDestroy(pattern);
    if (!found) {
        return result;
    }
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file) {
        // The string belongs to the found pattern, so it is copied before that pattern is
        // destroyed.
        result.file = reinterpret_cast<const char*>(file);
    }
    FcChar8* family = nullptr;
    // A font may list several family names, for instance in different languages, so each is
    // compared, ignoring case. Asking for a missing "Foo" may return a file of "DejaVu Sans"; no
    // name matches and familyFound stays false.
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(family), face.family.c_str()) == 0) {
            result.familyFound = true;
        }
    }
    FcPatternDestroy(found);
    return result;
}

Description describe(const std::string& family, bool bold, bool condensed)
{
    Description d(pango_font_description_new());
    pango_font_description_set_family(d.get(), family.c_str());
    pango_font_description_set_weight(d.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_stretch(d.get(), condensed ? PANGO_STRETCH_CONDENSED : PANGO_STRETCH_NORMAL);
    pango_font_description_set_style(d.get(), PANGO_STYLE_NORMAL);
    return d;
}

struct Table {
    Table()
        : fontMap(pango_cairo_font_map_new()), context(pango_font_map_create_context(fontMap))
    {
        cairo_font_options_t* options = cairo_font_options_create();
        // Without hinting, glyph shapes and advances are not rounded to the pixel grid, so text
        // keeps its proportions when scaled.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        system.description = describe(SYSTEM_FAMILY, false, false);
        // Only the file is taken: the generic name is an alias that fontconfig resolves to a
        // concrete family, so familyFound says nothing useful here.
        system.file = locate(FontFace{SYSTEM_FAMILY, false, false}).file;
    }
    ~Table()
    {
        g_object_unref(context);
        g_object_unref(fontMap);
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    std::mutex mutex;
    std::map<int, Entry> entries;
    std::set<int> reportedMissing;
    unsigned generation = 0;
    PangoFontMap* fontMap;
    PangoContext* context;
    // Set only in the constructor, so it can be read without the mutex afterwards.
    Entry system;
};

// Made on first use, shared by every field until exit.
Table& table()
{
    static Table t;
    return t;
}

} // namespace

bool Fonts::registerFont(int id, const FontFace& face)
{
    if (id == SYSTEM) {
        throw std::logic_error("Fonts::registerFont: the system font id cannot be replaced");
    }
    Table& t = table();
    // The font lookup and the trace run before the lock is taken, so other threads can use the
    // table meanwhile.
    Match match = locate(face);
    Entry entry;
    if (match.familyFound) {
        entry.description = describe(face.family, face.bold, face.condensed);
        entry.file = match.file;
    } else {
        trace("Font \"" + face.family + "\" is not installed; text in font " + std::to_string(id) +
              " uses the system sans");
        // The substitute keeps the requested weight and width, unlike the plain system entry.
        entry.description = describe(SYSTEM_FAMILY, face.bold, face.condensed);
        entry.file = locate(FontFace{SYSTEM_FAMILY, face.bold, face.condensed}).file;
    }
    std::lock_guard lock(t.mutex);
    // Replacing an entry frees its old description, so a pointer from fontDescription() for this
    // id must not be used after this.
    t.entries[id] = std::move(entry);
    // Forgets an earlier report of the id as missing. The generation also rises when the system
    // sans was substituted.
    t.reportedMissing.erase(id);
    ++t.generation;
    return match.familyFound;
}

bool Fonts::isRegistered(int id)
{
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return id == SYSTEM || t.entries.contains(id);
}

std::string Fonts::fontFile(int id)
{
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (id == SYSTEM) {
        return t.system.file;
    }
    auto it = t.entries.find(id);
    // An unregistered id gives an empty path, although fontDescription() serves it the system
    // font.
    return it == t.entries.end() ? std::string() : it->second.file;
}

namespace textdetail {

PangoContext* pangoContext() { return table().context; }

const PangoFontDescription* fontDescription(int id)
{
    Table& t = table();
    std::unique_lock lock(t.mutex);
    if (id != Fonts::SYSTEM) {
        auto it = t.entries.find(id);
        if (it != t.entries.end()) {
            return it->second.description.get();
        }
        // insert() reports true only the first time, so an id asked for on every draw is traced
        // once.
        if (t.reportedMissing.insert(id).second) {
            // Released first so that the trace is written without holding up other users of the
            // table.
            lock.unlock();
            trace("Text font " + std::to_string(id) + " is not registered; using the system sans");
        }
    }
    return t.system.description.get();
}

unsigned fontGeneration()
{
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return t.generation;
}

} // namespace textdetail

} // namespace platform
