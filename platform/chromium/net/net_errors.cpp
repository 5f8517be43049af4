/*
 * Turns a network error code into a short fixed name by searching a small constant table.
 */
#include "platform/chromium/net/net_errors.hpp"

#include <array>

namespace net {
namespace {

struct ErrorName {
  int code;
  std::string_view name;
};

// The names drop the ERR_ prefix. The array's count must be raised with each added row, or the
// extra row does not compile.
constexpr std::array<ErrorName, 9> kErrorNames = {{
    {OK, "OK"},
    {ERR_FAILED, "FAILED"},
    {ERR_ABORTED, "ABORTED"},
    {ERR_BLOCKED_BY_CLIENT, "BLOCKED_BY_CLIENT"},
    {ERR_BLOCKED_BY_RESPONSE, "BLOCKED_BY_RESPONSE"},
    {ERR_NAME_NOT_RESOLVED, "NAME_NOT_RESOLVED"},
    {ERR_INVALID_URL, "INVALID_URL"},
    {ERR_INVALID_REDIRECT, "INVALID_REDIRECT"},
    {ERR_TOO_MANY_REDIRECTS, "TOO_MANY_REDIRECTS"},
}};

}  // namespace

std::string_view ErrorToShortString(int error) {
  for (const ErrorName& entry : kErrorNames) {
    if (entry.code == error) return entry.name;
  }
  return "UNKNOWN";
}

}  // namespace net
