/*
 * Looks art up in two steps, from registry id to class name and from class name to resource, with
 * `emplace` leaving a name's existing entry alone.
 */
#include "art/kit/ArtTable.hpp"

namespace zozizav {

void ArtTable::add(const std::string& id, ArtResource art)
{
    // Comes before the next line, which moves `art` away.
    _classOfId.emplace(id, art.className());
    _byClass.emplace(art.className(), std::move(art));
}

void ArtTable::alias(const std::string& id, const std::string& className)
{
    _classOfId.emplace(id, className);
}

void ArtTable::addClassOnly(ArtResource art)
{
    _classOnly.push_back(art.className());
    _byClass.emplace(art.className(), std::move(art));
}

const ArtResource* ArtTable::find(std::string_view idOrClass) const
{
    std::string_view name = idOrClass;
    // One step only: the class name found here is not looked up as an id again, and a name that is
    // no id is tried as a class.
    if (const auto alias = _classOfId.find(idOrClass); alias != _classOfId.end()) {
        name = alias->second;
    }
    const auto it = _byClass.find(name);
    return it == _byClass.end() ? nullptr : &it->second;
}

std::vector<std::string> ArtTable::ids() const
{
    std::vector<std::string> out;
    out.reserve(_classOfId.size());
    for (const auto& [id, cls] : _classOfId) {
        out.push_back(id);
    }
    return out;
}

std::string ArtTable::classOf(std::string_view id) const
{
    const auto it = _classOfId.find(id);
    return it == _classOfId.end() ? std::string(id) : it->second;
}

} // namespace zozizav
