#pragma once

#include <stdexcept>

namespace appkit {

// A message sent to an object (or class) that does not respond to it: an
// optional setter a kind of window lacks, an interface of a newer system.
class UnrecognizedSelector : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace appkit
