#pragma once
// The small HTML subset that text fields accept: <font color='#RRGGBB'> (either
// quote, nested), <br> in any letter case, line breaks, the entities &amp; &lt;
// &gt; &quot; &apos; &nbsp; and numeric ones (&#NN; &#xHH;). Other tags are
// dropped with their contents kept; an "&" or "<" that starts nothing is taken
// literally. Never fails: whatever comes in yields some text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ColorSpan {
    std::size_t begin = 0; // byte offsets into StyledText::text
    std::size_t end = 0;
    std::uint32_t color = 0; // 0xRRGGBB
    friend bool operator==(const ColorSpan&, const ColorSpan&) = default;
};

struct StyledText {
    /// UTF-8, every line break as "\n".
    std::string text;
    /// The stretches inside a <font color>, in order, not overlapping, never empty.
    std::vector<ColorSpan> spans;
};

[[nodiscard]] StyledText parseHtmlText(std::string_view html);

/// Plain text with "\r\n" and "\r" turned into "\n".
[[nodiscard]] std::string normalizeLineBreaks(std::string_view text);

/// The text written as HTML of the same subset: &, < and > escaped, breaks as <br>.
[[nodiscard]] std::string escapeHtmlText(std::string_view text);

} // namespace platform
