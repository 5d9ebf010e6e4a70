#pragma once
// Thread-safe reference counting and the holder of one reference.
// Thread rules: AddRef()/Release() from any thread; one CScopedRefptr object is used by one
// thread at a time (copies may live on different threads).

#include <Corelib/CorelibExport.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Corelib {

namespace details {

class CORELIB_EXPORT CRefCountedThreadSafeBase {
 public:
  CRefCountedThreadSafeBase(const CRefCountedThreadSafeBase&) = delete;
  CRefCountedThreadSafeBase& operator=(const CRefCountedThreadSafeBase&) = delete;

  // The number of references held right now (0 after construction).
  int32_t GetRefCount() const;
  void AddRef() const;
  // true when this dropped the last reference: the caller then deletes the object.
  bool Release() const;

 protected:
  CRefCountedThreadSafeBase();
  virtual ~CRefCountedThreadSafeBase();

 private:
  // A plain 32-bit field in memory, changed atomically.
  mutable std::atomic<int32_t> m_iRefCount{0};
  static_assert(sizeof(std::atomic<int32_t>) == sizeof(int32_t), "count is a 32-bit field");
  static_assert(std::atomic<int32_t>::is_always_lock_free, "count needs no lock");
};

}  // namespace details

template <class T>
struct DefaultRefCountedThreadSafeTraits {
  // Deletes through the (virtual) destructor of T.
  static void Destruct(const T* x) { delete x; }
};

template <class T, class Traits = DefaultRefCountedThreadSafeTraits<T>>
class CRefCountedThreadSafe : public details::CRefCountedThreadSafeBase {
 public:
  void AddRef() const { details::CRefCountedThreadSafeBase::AddRef(); }
  void Release() const {
    if (details::CRefCountedThreadSafeBase::Release()) {
      Traits::Destruct(static_cast<const T*>(this));
    }
  }

 protected:
  CRefCountedThreadSafe() = default;
  ~CRefCountedThreadSafe() override = default;
};

// Holds one reference to a T (null allowed).
template <class T>
class CScopedRefptr {
 public:
  CScopedRefptr() = default;
  CScopedRefptr(std::nullptr_t) {}
  CScopedRefptr(T* p) : m_ptr(p) {
    if (m_ptr) m_ptr->AddRef();
  }
  CScopedRefptr(const CScopedRefptr& other) : CScopedRefptr(other.m_ptr) {}
  template <class U>
  CScopedRefptr(const CScopedRefptr<U>& other) : CScopedRefptr(other.get()) {}
  CScopedRefptr(CScopedRefptr&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }
  template <class U>
  CScopedRefptr(CScopedRefptr<U>&& other) noexcept : m_ptr(other.release()) {}
  ~CScopedRefptr() {
    if (m_ptr) m_ptr->Release();
  }

  CScopedRefptr& operator=(T* p) {
    CScopedRefptr(p).swap(*this);  // AddRef before Release: self-assignment stays safe
    return *this;
  }
  CScopedRefptr& operator=(const CScopedRefptr& other) { return *this = other.m_ptr; }
  CScopedRefptr& operator=(CScopedRefptr&& other) noexcept {
    CScopedRefptr(std::move(other)).swap(*this);
    return *this;
  }

  T* get() const { return m_ptr; }
  T& operator*() const { return *m_ptr; }
  T* operator->() const { return m_ptr; }
  explicit operator bool() const { return m_ptr != nullptr; }

  // Drops the reference held, if any.
  void reset() { CScopedRefptr().swap(*this); }
  void swap(CScopedRefptr& other) noexcept { std::swap(m_ptr, other.m_ptr); }
  // Gives up the reference without releasing it; the caller now owns it.
  T* release() {
    T* p = m_ptr;
    m_ptr = nullptr;
    return p;
  }

 private:
  T* m_ptr = nullptr;
};

template <class T, class U>
bool operator==(const CScopedRefptr<T>& a, const CScopedRefptr<U>& b) {
  return a.get() == b.get();
}
template <class T, class U>
bool operator!=(const CScopedRefptr<T>& a, const CScopedRefptr<U>& b) {
  return a.get() != b.get();
}
template <class T, class U>
bool operator==(const CScopedRefptr<T>& a, const U* b) {
  return a.get() == b;
}
template <class T, class U>
bool operator!=(const CScopedRefptr<T>& a, const U* b) {
  return a.get() != b;
}
template <class T>
bool operator==(const CScopedRefptr<T>& a, std::nullptr_t) {
  return a.get() == nullptr;
}
template <class T>
bool operator!=(const CScopedRefptr<T>& a, std::nullptr_t) {
  return a.get() != nullptr;
}
template <class T, class U>
bool operator<(const CScopedRefptr<T>& a, const CScopedRefptr<U>& b) {
  return a.get() < b.get();
}

}  // namespace Corelib
