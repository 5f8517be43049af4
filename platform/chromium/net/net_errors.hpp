#pragma once

#include <string_view>

namespace net {

// The network layer's error codes (0 or negative) used by navigations.
enum Error : int {
  OK = 0,
  ERR_FAILED = -2,
  ERR_ABORTED = -3,
  ERR_BLOCKED_BY_CLIENT = -20,
  ERR_BLOCKED_BY_RESPONSE = -27,
  ERR_NAME_NOT_RESOLVED = -105,
  ERR_INVALID_URL = -300,
  ERR_INVALID_REDIRECT = -303,
  ERR_TOO_MANY_REDIRECTS = -310,
};

// The short name of an error ("ABORTED" for ERR_ABORTED); "UNKNOWN" for a
// code outside the table.
std::string_view ErrorToShortString(int error);

}  // namespace net
