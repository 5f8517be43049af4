#include "platform/appkit/object.hpp"

#include <stdexcept>

namespace appkit {

NSObject::~NSObject() = default;

void NSObject::retain() { ++retainCount_; }

void NSObject::release() {
  // Releasing what nobody retained would free the object under its owner.
  if (retainCount_ == 0) throw std::logic_error(description() + " released more often than retained");
  --retainCount_;
}

std::string NSObject::description() const { return "NSObject"; }

std::string descriptionOf(const NSObject* object) { return object == nullptr ? "nil" : object->description(); }

}  // namespace appkit
