#include "platform/user_notifications/bus_string.hpp"

#include "tests/support/dbus_session.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <systemd/sd-bus.h>

#include <memory>
#include <string>

namespace user_notifications {
namespace {

std::string utf8(char32_t codePoint) {
  char bytes[6];
  const int length = g_unichar_to_utf8(static_cast<gunichar>(codePoint), bytes);
  return std::string(bytes, static_cast<std::size_t>(length));
}

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// sd-bus itself decides which characters a string may carry: every code
// point is offered to a message of a real connection, and the text must
// come through unchanged exactly when sd-bus takes it.
TEST(BusString, KeepsEveryCharacterSdBusCarriesAndReplacesTheRest) {
  test_support::DbusSession session;
  sd_bus* raw = nullptr;
  ASSERT_GE(sd_bus_new(&raw), 0);
  std::unique_ptr<sd_bus, decltype(&sd_bus_flush_close_unref)> bus(raw, &sd_bus_flush_close_unref);
  ASSERT_GE(sd_bus_set_address(bus.get(), session.address().c_str()), 0);
  ASSERT_GE(sd_bus_set_bus_client(bus.get(), 1), 0);
  ASSERT_GE(sd_bus_start(bus.get()), 0);

  int refused = 0;
  for (char32_t c = 1; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // not UTF-8 at all
    const std::string text = "a" + utf8(c) + "z";
    sd_bus_message* message = nullptr;
    ASSERT_GE(sd_bus_message_new_signal(bus.get(), &message, "/t", "t.T", "S"), 0);
    const bool carried = sd_bus_message_append(message, "s", text.c_str()) >= 0;
    sd_bus_message_unref(message);
    const std::string sent = busString(text);
    if (carried) {
      ASSERT_EQ(sent, text) << "U+" << std::hex << static_cast<unsigned>(c);
    } else {
      ++refused;
      ASSERT_EQ(sent, std::string("a") + kReplacement + "z") << "U+" << std::hex << static_cast<unsigned>(c);
    }
  }
  // 32 in U+FDD0..U+FDEF and two at the end of each of the 17 planes.
  EXPECT_EQ(refused, 32 + 2 * 17);
}

TEST(BusString, ReplacesEachNulAndKeepsWhatSurroundsIt) {
  EXPECT_EQ(busString(std::string("\0a\0\0b\0", 6)), std::string(kReplacement) + "a" + kReplacement + kReplacement +
                                                          "b" + kReplacement);
  EXPECT_EQ(busString(""), "");
  // A sequence cut short at the end is left to the caller's UTF-8 check.
  EXPECT_EQ(busString("x\xEF\xBF"), "x\xEF\xBF");
}

}  // namespace
}  // namespace user_notifications
