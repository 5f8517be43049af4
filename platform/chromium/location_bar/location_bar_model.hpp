#pragma once

#include <string>

namespace security_state {

// How safe the connection to the page is.
enum SecurityLevel { NONE, WARNING, SECURE, DANGEROUS };

}  // namespace security_state

// What the location bar shows of the active tab's page: its address, its
// security state, and whether the page could be installed as an app.
struct LocationBarModel {
  std::string url;
  security_state::SecurityLevel security_level = security_state::NONE;
  bool installable = false;
};
