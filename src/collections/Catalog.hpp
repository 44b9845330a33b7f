#pragma once
// The storage shared by the static catalogs: records keyed by type id, each
// record shared and never changed once stored. A lookup of an id the catalog
// does not hold gives null.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zozizav {

template <class Record>
class Catalog {
public:
    using Pointer = std::shared_ptr<const Record>;

    /// Stores the record under `type`, replacing a record of the same id.
    void add(const std::string& type, Pointer record) { _definitions[type] = std::move(record); }
    [[nodiscard]] Pointer get(const std::string& type) const
    {
        const auto it = _definitions.find(type);
        return it == _definitions.end() ? nullptr : it->second;
    }
    /// A new list of every record once; changing it leaves the catalog alone.
    [[nodiscard]] std::vector<Pointer> all() const
    {
        std::vector<Pointer> list;
        list.reserve(_definitions.size());
        for (const auto& [type, record] : _definitions) {
            list.push_back(record);
        }
        return list;
    }
    [[nodiscard]] std::size_t size() const { return _definitions.size(); }

private:
    std::map<std::string, Pointer> _definitions;
};

} // namespace zozizav
