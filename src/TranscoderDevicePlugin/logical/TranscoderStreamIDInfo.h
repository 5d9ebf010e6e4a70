#pragma once
// One camera stream imported into a transcoder under a stream ID: a row of the
// TranscoderStreamIDInfo table plus whether the device reported it at the last comparison.
// Thread rules: created, changed and removed by its device on the GUI thread; getters from
// any thread (host lookups); held through CScopedRefptr and destroyed on the notify loop
// (CDestroyEntityTask).

#include <Corelib/NonThreadSafe.h>
#include <vorlan/IAbstractTranscoderStreamIDInfoObserver.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "Entity.h"
#include "ObserverNotifier.h"
#include "TranscoderDeviceElement.h"

namespace TranscoderDevicePlugin {

using CStreamIDInfoNotifier = CObserverNotifier<
    vorlan::IAbstractTranscoderStreamIDInfoObserver,
    &vorlan::IAbstractTranscoderStreamIDInfoObserver::UpdateTranscoderStreamIDInfoState>;

class CTranscoderStreamIDInfo : public CEntity,
                                public CTranscoderDeviceElement,
                                public CStreamIDInfoNotifier,
                                private Corelib::CNonThreadSafe {
 public:
  // Record types posted to the observers.
  enum : int32_t { kRecordPresent = 0, kRecordAbsent = 1, kRecordRemoved = 2 };

  // |id| is the row's ID; the row's device is |pDevice| (null for none).
  CTranscoderStreamIDInfo(vorlan::ID id, int32_t iCameraID, int32_t iStreamIDIndex,
                          std::string strStreamIDName, std::string strStreamID, bool bPresent,
                          CTranscoderDevice* pDevice);

  std::string GetStreamIDName() const;
  std::string GetStreamID() const { return m_strStreamID; }
  int32_t GetCameraID() const { return m_iCameraID; }
  int32_t GetStreamIDIndex() const { return m_iStreamIDIndex; }
  bool IsPresent() const { return m_bPresent.load(); }

  // Stores a changed flag and posts record 0 (now present) or 1 (now absent).
  void SetPresent(bool bPresent);
  // Stores and writes a changed name, cut to kStreamIDNameBytes; posts nothing.
  void SetStreamIDName(const std::string& strName);

  // Marks the stream ID removed and posts record 2.
  void Invalidate() override;

 protected:
  ~CTranscoderStreamIDInfo() override;

 private:
  // The one field renamed while host threads may read it; guarded by
  // details::StripedMutexFor(this).
  std::string m_strStreamIDName;
  const std::string m_strStreamID;
  const int32_t m_iCameraID;
  const int32_t m_iStreamIDIndex;
  std::atomic<bool> m_bPresent;
};

}  // namespace TranscoderDevicePlugin
