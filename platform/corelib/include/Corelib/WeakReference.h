#pragma once
// Weak references: an owner hands out references that turn invalid when the owner
// invalidates them or is destroyed.
// Thread rules: IsValid() and copies of references from any thread; GetRef() and
// Invalidate() from any thread as well (the owner serialises them). A valid reference does
// not keep the object alive: check and use it on the thread that destroys the object.

#include <Corelib/CorelibExport.h>
#include <Corelib/RefCounted.h>

#include <atomic>
#include <mutex>

namespace Corelib {
namespace details {

// The validity flag shared, by atomic reference count, by an owner and its references.
class CORELIB_EXPORT CWeakReferenceFlag : public CRefCountedThreadSafe<CWeakReferenceFlag> {
 public:
  CWeakReferenceFlag();
  void Invalidate();
  bool IsValid() const;

 private:
  friend struct DefaultRefCountedThreadSafeTraits<CWeakReferenceFlag>;
  ~CWeakReferenceFlag() override;

  std::atomic<bool> m_bValid{true};
};

class CORELIB_EXPORT CWeakReference {
 public:
  // An invalid reference.
  CWeakReference();
  explicit CWeakReference(const CWeakReferenceFlag* pFlag);
  CWeakReference(const CWeakReference& other);
  CWeakReference& operator=(const CWeakReference& other);
  ~CWeakReference();

  bool IsValid() const;

 private:
  CScopedRefptr<const CWeakReferenceFlag> m_flag;
};

class CORELIB_EXPORT CWeakReferenceOwner {
 public:
  CWeakReferenceOwner();
  // Invalidates every reference handed out.
  ~CWeakReferenceOwner();
  CWeakReferenceOwner(const CWeakReferenceOwner&) = delete;
  CWeakReferenceOwner& operator=(const CWeakReferenceOwner&) = delete;

  // A reference valid until the next Invalidate() (or the owner's destruction).
  CWeakReference GetRef() const;
  // true while a reference handed out since the last Invalidate() may still exist.
  bool HasRefs() const;
  // Makes every reference handed out so far invalid; later GetRef() calls hand out valid ones.
  void Invalidate();

 private:
  mutable std::mutex m_mutex;
  mutable CScopedRefptr<CWeakReferenceFlag> m_flag;
};

// Keeps a weak reference; the base of typed weak pointers.
class CORELIB_EXPORT CWeakPtrBase {
 public:
  CWeakPtrBase();
  explicit CWeakPtrBase(const CWeakReference& ref);
  CWeakPtrBase(const CWeakPtrBase& other);
  CWeakPtrBase& operator=(const CWeakPtrBase& other);
  ~CWeakPtrBase();

 protected:
  CWeakReference m_ref;
};

}  // namespace details

// A pointer to T that answers null once its owner's references were invalidated.
template <class T>
class CWeakPtr : public details::CWeakPtrBase {
 public:
  CWeakPtr() = default;
  CWeakPtr(const details::CWeakReference& ref, T* ptr) : details::CWeakPtrBase(ref), m_ptr(ptr) {}

  T* get() const { return m_ref.IsValid() ? m_ptr : nullptr; }
  T& operator*() const { return *get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset() {
    m_ref = details::CWeakReference();
    m_ptr = nullptr;
  }

 private:
  T* m_ptr = nullptr;
};

}  // namespace Corelib
