#pragma once
// The base of the plug-in's domain objects (devices, stream IDs, alarm inputs): a fixed
// database ID, a validity flag and a thread-safe reference count.
// Thread rules: any thread may hold references and read ID and validity; a removed entity
// is destroyed on the notify loop by its CDestroyEntityTask.

#include <Corelib/RefCounted.h>
#include <vorlan/Types.h>

#include <atomic>

namespace TranscoderDevicePlugin {

class CEntity : public Corelib::CRefCountedThreadSafe<CEntity> {
 public:
  explicit CEntity(vorlan::ID id);

  // false once the entity has been removed from the system.
  bool IsValid() const { return m_bValid.load(); }
  vorlan::ID GetID() const { return m_id; }

  // Marks the entity removed; derived entities also tell their observers.
  virtual void Invalidate();

 protected:
  // Deleted only through the last Release().
  ~CEntity() override;

 private:
  friend struct Corelib::DefaultRefCountedThreadSafeTraits<CEntity>;

  std::atomic<bool> m_bValid{true};
  const vorlan::ID m_id;
};

}  // namespace TranscoderDevicePlugin
