#pragma once
// An animal of a level file: its kind and the tile it stands on.
#include "platform/formats/Amf3Value.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zozizav {

struct SavedAnimal {
    /// The AMF3 class name of the record; registered by LevelSave::registerClassAliases.
    static constexpr std::string_view CLASS_ALIAS = "SavedAnimal";

    /// "cow", "deer", "bunny", "fish" or "sheep"; empty for none.
    std::string type;
    std::int32_t tileI = 0;
    std::int32_t tileJ = 0;

    /// An object of class "SavedAnimal" with the sealed members type, tileI, tileJ.
    [[nodiscard]] platform::amf::Value toAmf() const;
    /// Builds the record from an object of class "SavedAnimal"; nothing for any
    /// other value. Members of the wrong kind keep their initial values and add
    /// a note that starts with `context`.
    [[nodiscard]] static std::optional<SavedAnimal> fromAmf(const platform::amf::Value& value,
                                                            std::string_view context,
                                                            std::vector<std::string>& notes);

    [[nodiscard]] friend bool operator==(const SavedAnimal& a, const SavedAnimal& b) = default;
};

} // namespace zozizav
