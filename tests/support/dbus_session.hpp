#pragma once

#include "tests/support/child_process.hpp"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace test_support {

// A private D-Bus session bus for one test: a `dbus-daemon` child with a
// configuration of its own (a socket in a fresh temporary folder, no
// service activation, everything allowed), killed and cleaned up on
// destruction. Throws std::runtime_error when the daemon cannot be started
// or gives no address within `timeout`.
class DbusSession {
 public:
  explicit DbusSession(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  DbusSession(const DbusSession&) = delete;
  DbusSession& operator=(const DbusSession&) = delete;
  ~DbusSession();

  // The bus address, for DBUS_SESSION_BUS_ADDRESS.
  const std::string& address() const { return address_; }

  // Sets DBUS_SESSION_BUS_ADDRESS of this process to `address()`.
  void exportAddress() const;

 private:
  std::filesystem::path directory_;
  std::optional<ChildProcess> daemon_;
  std::string address_;
};

// An address on which no bus listens: a socket path in a folder that does
// not exist.
std::string unreachableBusAddress();

}  // namespace test_support
