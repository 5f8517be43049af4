/*
 * Checks the JSON reader and writer by round trips, by text that is not exactly one JSON value,
 * and by strings that cannot be written.
 */
#include "platform/foundation/json.hpp"

#include <gtest/gtest.h>

namespace foundation {
namespace {

TEST(JSON, ValuesComeBackAsTheyWereWrittenNumbersIncluded) {
  // 18446744073709551615 is 2^64 - 1, which a double cannot hold exactly, so it has to stay an
  // integer.
  for (const char* text : {R"({"a":1,"b":-2,"c":1.5,"d":18446744073709551615,"e":1e-07,"f":[true,null,"x"]})",
                           R"("caf\u00e9")", "0.1", "[]", "{}"}) {
    const auto value = JSONObjectWithData(text);
    ASSERT_TRUE(value) << text;
    const auto again = JSONObjectWithData(*dataWithJSONObject(*value));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *value) << text;
  }
  EXPECT_EQ(dataWithJSONObject(*JSONObjectWithData(" { \"k\" : [ 1 , 2 ] } \r\n")), R"({"k":[1,2]})");
}

TEST(JSON, RejectsWhatIsNotOneJSONText) {
  for (const char* text : {"", " ", "{", "{}{}", "{'a':1}", "nul", "[1,]", "{\"a\":1}x"}) {
    EXPECT_FALSE(JSONObjectWithData(text)) << text;
  }
}

TEST(JSON, WritingAStringThatIsNotUTF8Fails) {
  // C3 opens a two-byte UTF-8 sequence that never ends. Control characters, by contrast, are valid
  // and come out escaped.
  EXPECT_EQ(dataWithJSONObject(JSONValue{{"id", "\xC3"}}), std::nullopt);
  EXPECT_EQ(dataWithJSONObject(JSONValue{{"id", "line\nbreak\t\x01"}}), R"({"id":"line\nbreak\t\u0001"})");
}

}  // namespace
}  // namespace foundation
