#pragma once

#include <cstddef>
#include <string>

namespace appkit {

// The root of the objects that menus point at (an item's target, the
// application). It counts the references taken on it with `retain` and given
// back with `release`, so a caller can see who holds it; the count does not
// decide the object's life, which stays with whoever made it.
class NSObject {
 public:
  NSObject() = default;
  virtual ~NSObject();
  NSObject(const NSObject&) = delete;
  NSObject& operator=(const NSObject&) = delete;

  virtual void retain();
  virtual void release();
  std::size_t retainCount() const { return retainCount_; }

  // How the object is named where a message carries it as argument.
  virtual std::string description() const;

 private:
  std::size_t retainCount_ = 0;
};

// A strong reference: retains the object while it points at it, releases it
// when it lets go. Null is nil.
template <class T>
class Retained {
 public:
  Retained() = default;
  // Implicit, so a nil or an object can stand wherever a reference is taken.
  Retained(T* object) : object_(object) {  // NOLINT(google-explicit-constructor)
    if (object_ != nullptr) object_->retain();
  }
  Retained(const Retained& other) : Retained(other.object_) {}
  Retained& operator=(const Retained& other) {
    Retained copy(other);
    swap(copy);
    return *this;
  }
  ~Retained() {
    if (object_ != nullptr) object_->release();
  }

  T* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  void swap(Retained& other) {
    T* mine = object_;
    object_ = other.object_;
    other.object_ = mine;
  }

  T* object_ = nullptr;
};

// The text a message shows for an object argument: its description, or
// "nil".
std::string descriptionOf(const NSObject* object);

}  // namespace appkit
