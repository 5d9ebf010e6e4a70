#pragma once
// Marker bases without data.

namespace Corelib {

// Marks a class that is used on one thread only.
class CNonThreadSafe {
 protected:
  CNonThreadSafe() = default;
  ~CNonThreadSafe() = default;
};

// Marks a class that is never copied.
class CNoncopyable {
 protected:
  CNoncopyable() = default;
  ~CNoncopyable() = default;

 public:
  CNoncopyable(const CNoncopyable&) = delete;
  CNoncopyable& operator=(const CNoncopyable&) = delete;
};

}  // namespace Corelib
