/*
 * Checks how a stream of bytes is cut at newlines into JSON objects, and which lines are dropped.
 * The helper feeds a list of writes to one framer and collects the objects it hands over as text,
 * so a case is simply writes in and dumps out. Most dropped lines are followed by a good one, to
 * show that the framer recovers at the next newline. Two more tests watch the amount of buffered
 * data and the treatment of numbers.
 */
#include "notifications_helper/command_line_framer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace notifications_helper {
namespace {

using foundation::JSONValue;
using namespace std::string_literals;

// Feeds each write in turn and returns the objects handed over, dumped.
std::vector<std::string> frame(const std::vector<std::string>& writes, CommandLineFramer& framer) {
  // The framer belongs to the caller and keeps an unfinished line between feeds, so a command may
  // start in one write and end in a later one.
  std::vector<std::string> out;
  for (const auto& bytes : writes) {
    framer.feed(bytes, [&](JSONValue&& command) { out.push_back(command.dump()); });
  }
  return out;
}

struct FramingCase {
  const char* name;
  // Each element is passed to feed in a separate call; where the breaks fall is part of the case.
  std::vector<std::string> writes;
  // The objects in compact dump form, so spaces around the input and a carriage return don't
  // appear.
  std::vector<std::string> expected;
};

// One byte over the limit even before its newline is added.
const std::string kOverlong(CommandLineFramer::kMaxLineBytes + 1, 'x');

class FramingTest : public ::testing::TestWithParam<FramingCase> {};

TEST_P(FramingTest, HandsOverExactlyTheAcceptedObjectsInOrder) {
  CommandLineFramer framer;
  EXPECT_EQ(frame(GetParam().writes, framer), GetParam().expected);
}

// Several inputs are built to sit on an edge. The object itself is one level, so kMaxNesting - 1
// brackets inside it reach the limit exactly and one more exceeds it. The longest kept line has 6
// bytes before the x run and 2 after it, which with the newline makes kMaxLineBytes. The NUL case
// needs the s suffix, since a plain literal would end at the zero byte. In the split character
// case neither write is valid UTF-8 alone, so validity can only be judged on the whole line.
INSTANTIATE_TEST_SUITE_P(
    Lines, FramingTest,
    ::testing::Values(
        FramingCase{"TwoCommandsInOneWrite",
                    {"{\"command\":\"A\"}\n{\"command\":\"B\"}\n"},
                    {R"({"command":"A"})", R"({"command":"B"})"}},
        FramingCase{"OneCommandSplitOverTwoWrites", {"{\"comm", "and\":\"A\"}\n"}, {R"({"command":"A"})"}},
        FramingCase{"NoFinalNewlineWaits", {"{\"command\":\"A\"}"}, {}},
        FramingCase{"NewlineLaterCompletesIt", {"{\"command\":\"A\"}", "\n"}, {R"({"command":"A"})"}},
        FramingCase{"EmptyLinesBetween", {"\n\n{\"a\":1}\n\n\n{\"b\":2}\n"}, {R"({"a":1})", R"({"b":2})"}},
        FramingCase{"CarriageReturnBeforeNewline", {"{\"a\":1}\r\n"}, {R"({"a":1})"}},
        FramingCase{"SpacesAroundTheObject", {" \t{\"a\":1} \n"}, {R"({"a":1})"}},
        FramingCase{"OnlySpacesIsDropped", {"   \n{\"a\":1}\n"}, {R"({"a":1})"}},
        FramingCase{"NotJSONThenGood", {"hello\n{\"a\":1}\n"}, {R"({"a":1})"}},
        FramingCase{"ArrayDropped", {"[1,2]\n{\"a\":1}\n"}, {R"({"a":1})"}},
        FramingCase{"StringDropped", {"\"text\"\n{\"a\":1}\n"}, {R"({"a":1})"}},
        FramingCase{"NumberDropped", {"42\n{\"a\":1}\n"}, {R"({"a":1})"}},
        FramingCase{"TwoObjectsOnOneLineDropped", {"{\"a\":1}{\"b\":2}\n{\"c\":3}\n"}, {R"({"c":3})"}},
        FramingCase{"InvalidUTF8Dropped", {"{\"t\":\"\xC3\x28\"}\n{\"a\":1}\n"}, {R"({"a":1})"}},
        FramingCase{"SurrogateInUTF8Dropped", {"{\"t\":\"\xED\xA0\x80\"}\n{\"a\":1}\n"}, {R"({"a":1})"}},
        FramingCase{"OverlongEncodingDropped", {"{\"t\":\"\xC0\xAF\"}\n{\"a\":1}\n"}, {R"({"a":1})"}},
        FramingCase{"TwoByteCharacterSplitBetweenWrites",
                    {"{\"title\":\"caf\xC3", "\xA9\"}\n"},
                    {"{\"title\":\"caf\xC3\xA9\"}"}},
        FramingCase{"NulByteAfterTheObjectDropped",
                    {"{\"command\":\"SHUTDOWN\"}\0garbage\n{\"a\":1}\n"s},
                    {R"({"a":1})"}},
        FramingCase{"NestingAtTheLimitKept",
                    {"{\"a\":" + std::string(CommandLineFramer::kMaxNesting - 1, '[') +
                     std::string(CommandLineFramer::kMaxNesting - 1, ']') + "}\n"},
                    {"{\"a\":" + std::string(CommandLineFramer::kMaxNesting - 1, '[') +
                     std::string(CommandLineFramer::kMaxNesting - 1, ']') + "}"}},
        FramingCase{"NestingBeyondTheLimitDropped",
                    {"{\"a\":" + std::string(CommandLineFramer::kMaxNesting, '[') +
                     std::string(CommandLineFramer::kMaxNesting, ']') + "}\n{\"b\":1}\n"},
                    {R"({"b":1})"}},
        FramingCase{"BracketsInStringsDoNotNest",
                    {"{\"t\":\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"}\n"},
                    {"{\"t\":\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"}"}},
        FramingCase{"OverlongLineThenGood", {kOverlong + "\n{\"a\":1}\n"}, {R"({"a":1})"}},
        FramingCase{"OverlongLineOverManyWrites",
                    {std::string(700'000, 'x'), std::string(700'000, 'y'), "tail\n{\"a\":1}\n"},
                    {R"({"a":1})"}},
        FramingCase{"LineOfExactlyTheLimitIsKept",
                    {"{\"t\":\"" + std::string(CommandLineFramer::kMaxLineBytes - 9, 'x') + "\"}\n"},
                    {"{\"t\":\"" + std::string(CommandLineFramer::kMaxLineBytes - 9, 'x') + "\"}"}}),
    [](const auto& test) { return std::string(test.param.name); });

// An overlong line must not be stored until its newline arrives, as a sender could then make the
// buffer grow without end.
TEST(CommandLineFramer, MemoryStaysBoundedWhileAnOverlongLineStreams) {
  CommandLineFramer framer;
  const std::string chunk(4095, 'z');
  std::size_t handed = 0;
  for (int i = 0; i < 1000; ++i) {  // about 4 MiB without a newline
    framer.feed(chunk, [&](JSONValue&&) { ++handed; });
    // Checked after each write, not just at the end, so a temporary rise above the limit between
    // calls is caught too.
    ASSERT_LE(framer.pendingBytes(), CommandLineFramer::kMaxLineBytes);
  }
  // The first newline ends the overlong line, which is dropped whole. The object after it is the
  // single one counted, and no bytes remain pending.
  framer.feed("\n{\"a\":1}\n", [&](JSONValue&&) { ++handed; });
  EXPECT_EQ(handed, 1u);
  EXPECT_EQ(framer.pendingBytes(), 0u);
}

// Guards against numbers being forced into one type. The value of u is the largest unsigned 64-bit
// integer: it doesn't fit a signed one, and a double would round it to 18446744073709551616.
TEST(CommandLineFramer, NumbersKeepTheirKind) {
  CommandLineFramer framer;
  const auto out = frame({"{\"i\":12345678901234,\"n\":-7,\"f\":1.5,\"u\":18446744073709551615}\n"}, framer);
  // Stops the test if the line was dropped, because out[0] would then be out of range.
  ASSERT_EQ(out.size(), 1u);
  // The dump lists the keys in alphabetical order, not in the order of the input.
  EXPECT_EQ(out[0], R"({"f":1.5,"i":12345678901234,"n":-7,"u":18446744073709551615})");
}

}  // namespace
}  // namespace notifications_helper
