#include <Corelib/RefCounted.h>

namespace Corelib {
namespace details {

CRefCountedThreadSafeBase::CRefCountedThreadSafeBase() = default;

CRefCountedThreadSafeBase::~CRefCountedThreadSafeBase() = default;

int32_t CRefCountedThreadSafeBase::GetRefCount() const {
  return m_iRefCount.load(std::memory_order_acquire);
}

void CRefCountedThreadSafeBase::AddRef() const {
  m_iRefCount.fetch_add(1, std::memory_order_relaxed);
}

bool CRefCountedThreadSafeBase::Release() const {
  // acq_rel: every write made through other references happens before the deletion.
  return m_iRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1;
}

}  // namespace details
}  // namespace Corelib
