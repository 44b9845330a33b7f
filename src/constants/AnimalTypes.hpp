#pragma once
// The animal kind ids, also the values stored in level files.
#include <string>

namespace zozizav {

class AnimalTypes {
public:
    AnimalTypes() = delete;

    static inline const std::string COW = "cow";
    static inline const std::string DEER = "deer";
    static inline const std::string BUNNY = "bunny";
    static inline const std::string FISH = "fish";
    static inline const std::string SHEEP = "sheep";
};

} // namespace zozizav
