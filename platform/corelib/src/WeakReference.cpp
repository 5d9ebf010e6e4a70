/*
 * Weak references: an owner hands out references that share one reference-counted flag. Invalidate
 * clears that flag, so every reference made before then reports invalid, while a later GetRef gets
 * a fresh flag. The owner's destructor invalidates, and its mutex serialises GetRef, HasRefs and
 * Invalidate.
 */
#include <Corelib/WeakReference.h>

namespace Corelib {
namespace details {

CWeakReferenceFlag::CWeakReferenceFlag() = default;

CWeakReferenceFlag::~CWeakReferenceFlag() = default;

// The release store pairs with the acquire load in IsValid, so a thread that sees false also sees
// the writes made before the invalidation.
void CWeakReferenceFlag::Invalidate() { m_bValid.store(false, std::memory_order_release); }

bool CWeakReferenceFlag::IsValid() const { return m_bValid.load(std::memory_order_acquire); }

CWeakReference::CWeakReference() = default;

CWeakReference::CWeakReference(const CWeakReferenceFlag* pFlag) : m_flag(pFlag) {}

CWeakReference::CWeakReference(const CWeakReference& other) = default;

CWeakReference& CWeakReference::operator=(const CWeakReference& other) = default;

CWeakReference::~CWeakReference() = default;

bool CWeakReference::IsValid() const { return m_flag && m_flag->IsValid(); }

CWeakReferenceOwner::CWeakReferenceOwner() = default;

CWeakReferenceOwner::~CWeakReferenceOwner() { Invalidate(); }

CWeakReference CWeakReferenceOwner::GetRef() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The flag is made on first demand and again after each Invalidate().
  if (!m_flag) {
    m_flag = new CWeakReferenceFlag();
  }
  return CWeakReference(m_flag.get());
}

bool CWeakReferenceOwner::HasRefs() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A count above one means some reference still shares the flag besides the owner's own hold on
  // it.
  return m_flag && m_flag->GetRefCount() > 1;
}

void CWeakReferenceOwner::Invalidate() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_flag) {
    m_flag->Invalidate();
    m_flag.reset();
  }
}

CWeakPtrBase::CWeakPtrBase() = default;

CWeakPtrBase::CWeakPtrBase(const CWeakReference& ref) : m_ref(ref) {}

CWeakPtrBase::CWeakPtrBase(const CWeakPtrBase& other) = default;

CWeakPtrBase& CWeakPtrBase::operator=(const CWeakPtrBase& other) = default;

CWeakPtrBase::~CWeakPtrBase() = default;

}  // namespace details
}  // namespace Corelib
