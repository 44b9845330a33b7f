#pragma once
// The outcome of an operation on outside data: a value, or the reason it could
// not be had. Marked [[nodiscard]] so that no failure passes unseen. Reading
// the value of a failed result is a programming error and throws.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Raw file contents.
using Bytes = std::vector<std::uint8_t>;

/// Success, or failure with a message that names what failed and why.
class [[nodiscard]] Status {
public:
    static Status success() { return Status(); }
    static Status failure(std::string error) { return Status(std::move(error)); }

    [[nodiscard]] bool ok() const { return !_error.has_value(); }
    explicit operator bool() const { return ok(); }
    /// The reason for a failure; empty on success.
    [[nodiscard]] const std::string& error() const
    {
        static const std::string none;
        return _error ? *_error : none;
    }

private:
    Status() = default;
    explicit Status(std::string error) : _error(std::move(error)) {}
    std::optional<std::string> _error;
};

template <typename T>
class [[nodiscard]] Result {
public:
    static Result success(T value) { return Result(std::move(value), {}); }
    static Result failure(std::string error) { return Result(std::nullopt, std::move(error)); }
    /// Carries the failure of a Status over; a successful Status here is a programming error.
    static Result failure(const Status& status)
    {
        if (status.ok()) {
            throw std::logic_error("Result::failure given a successful status");
        }
        return failure(status.error());
    }

    [[nodiscard]] bool ok() const { return _value.has_value(); }
    explicit operator bool() const { return ok(); }
    [[nodiscard]] const std::string& error() const { return _error; }

    [[nodiscard]] const T& value() const&
    {
        check();
        return *_value;
    }
    [[nodiscard]] T& value() &
    {
        check();
        return *_value;
    }
    [[nodiscard]] T&& value() &&
    {
        check();
        return std::move(*_value);
    }
    /// The failure alone, for passing it on.
    [[nodiscard]] Status status() const { return ok() ? Status::success() : Status::failure(_error); }

private:
    Result(std::optional<T> value, std::string error) : _value(std::move(value)), _error(std::move(error)) {}
    void check() const
    {
        if (!_value) {
            throw std::logic_error("value() of a failed result: " + _error);
        }
    }
    std::optional<T> _value;
    std::string _error;
};

} // namespace platform
