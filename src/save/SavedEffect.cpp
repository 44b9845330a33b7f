/*
 * Converts one placed effect to an AMF3 object and back, with writer and reader agreeing on the
 * class name and three member names.
 */
#include "save/SavedEffect.hpp"

#include "save/RecordReader.hpp"

namespace zozizav {

using platform::amf::Object;
using platform::amf::Value;

Value SavedEffect::toAmf() const
{
    Object object{std::string(CLASS_ALIAS)};
    object.sealed.set("type", type.empty() ? Value(nullptr) : Value(type));
    object.sealed.set("tileI", tileI);
    object.sealed.set("tileJ", tileJ);
    return object;
}

std::optional<SavedEffect> SavedEffect::fromAmf(const Value& value, std::string_view context,
                                                std::vector<std::string>& notes)
{
    const Object* object = value.asObject();
    // The class name must match exactly, so an object of another class is refused even if it has
    // the same members.
    if (!object || object->className != CLASS_ALIAS) {
        return std::nullopt;
    }
    SavedEffect effect;
    RecordReader reader(*object, std::string(context), notes);
    reader.read("type", effect.type);
    reader.read("tileI", effect.tileI);
    reader.read("tileJ", effect.tileJ);
    return effect;
}

} // namespace zozizav
