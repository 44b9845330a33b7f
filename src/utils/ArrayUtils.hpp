#pragma once
// List helpers. Random picks draw through MathUtils, from the host's one source.
#include "utils/MathUtils.hpp"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

namespace zozizav {

class ArrayUtils {
public:
    ArrayUtils() = delete;

    /// Removes the first occurrence of `item`. Nothing when it is not in the list, or when
    /// it is a null pointer (no item). 0 and "" are items like any other.
    template <class T, class U> static void removeItem(const U& item, std::vector<T>& list)
    {
        if constexpr (std::is_null_pointer_v<U>) {
            return;
        } else if constexpr (std::is_pointer_v<U> || requires { typename U::element_type; }) {
            if (!static_cast<bool>(item)) {
                return;
            }
        }
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) {
            list.erase(it);
        }
    }

    /// The item at floor(r * length); nothing (and no draw) for an empty list.
    template <class T> [[nodiscard]] static std::optional<T> pickRandom(const std::vector<T>& list)
    {
        if (list.empty()) {
            return std::nullopt;
        }
        return list[static_cast<std::size_t>(MathUtils::random(static_cast<int>(list.size())))];
    }

    /// A new list of the same items in random order: each step takes the item at a
    /// uniformly drawn position out of what is left. The given list is not changed.
    template <class T> [[nodiscard]] static std::vector<T> randomize(const std::vector<T>& list)
    {
        std::vector<T> left = list;
        std::vector<T> result;
        result.reserve(left.size());
        while (!left.empty()) {
            auto at = left.begin() + MathUtils::random(static_cast<int>(left.size()));
            result.push_back(std::move(*at));
            left.erase(at);
        }
        return result;
    }
};

} // namespace zozizav
