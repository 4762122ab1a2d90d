// udev's byte escapes.

#include "platform/text/UdevData.h"

#include <gtest/gtest.h>

namespace {

// "\x" is decoded only when followed by two hex digits; a short or non-hex escape and a doubled
// backslash pass through. Decoded bytes are kept as they stand, so escaped UTF-8 becomes text.
TEST(UdevData, EscapesDecodeOnlyWhenWhole) {
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {
        {"My\\x20Stick", "My Stick"},
        {"\\xe4\\xb8\\xad\\xe6\\x96\\x87", "中文"},
        {"a\\x2", "a\\x2"},      // cut short
        {"a\\xZZb", "a\\xZZb"},  // not hex
        {"back\\\\slash", "back\\\\slash"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(text::DecodeUdevEscapes(c.in), c.out) << c.in;
}

}  // namespace
