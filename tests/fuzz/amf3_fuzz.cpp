// libFuzzer target for the AMF3 reader. Any buffer either decodes or gives an
// error message; a decoded value encodes, and that encoding reads back to a
// value that encodes to the same bytes.
#include "platform/formats/Amf3Reader.hpp"
#include "platform/formats/Amf3Writer.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void failure(const char* what)
{
    std::fprintf(stderr, "amf3 fuzz: %s\n", what);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::amf;
    ReadResult result = read(std::span<const std::uint8_t>(data, size));
    if (!result) {
        if (result.error.empty()) {
            failure("refused without a message");
        }
        return 0;
    }
    std::vector<std::uint8_t> once = write(*result.value);
    ReadResult again = read(std::span<const std::uint8_t>(once));
    if (!again) {
        std::fprintf(stderr, "%s\n", again.error.c_str());
        failure("the writer's output does not read back");
    }
    if (write(*again.value) != once) {
        failure("re-encoding changed the bytes");
    }
    return 0;
}
