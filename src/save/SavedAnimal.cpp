/*
 * Converts one animal to an AMF3 object and back, using the same three member names in both
 * directions; a name changed on one side only would make that member fall back to its default on
 * reading.
 */
#include "save/SavedAnimal.hpp"

#include "save/RecordReader.hpp"

namespace zozizav {

using platform::amf::Object;
using platform::amf::Value;

Value SavedAnimal::toAmf() const
{
    Object object{std::string(CLASS_ALIAS)};
    // Reading turns null back into the empty text, so an empty type survives the round trip.
    object.sealed.set("type", type.empty() ? Value(nullptr) : Value(type));
    object.sealed.set("tileI", tileI);
    object.sealed.set("tileJ", tileJ);
    return object;
}

std::optional<SavedAnimal> SavedAnimal::fromAmf(const Value& value, std::string_view context,
                                                std::vector<std::string>& notes)
{
    const Object* object = value.asObject();
    if (!object || object->className != CLASS_ALIAS) {
        return std::nullopt;
    }
    SavedAnimal animal;
    RecordReader reader(*object, std::string(context), notes);
    reader.read("type", animal.type);
    reader.read("tileI", animal.tileI);
    reader.read("tileJ", animal.tileJ);
    return animal;
}

} // namespace zozizav
