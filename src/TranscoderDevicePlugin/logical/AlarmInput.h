#pragma once
// One alarm input of a transcoder: a row of the AlarmInput table, its state as last
// reported, and its linkage settings (event type 0).
// Thread rules: created, changed and removed by its device on the GUI thread (state and
// Update under the device's exclusive alarm-input lock); getters from any thread (host
// lookups); held through CScopedRefptr and destroyed on the notify loop (CDestroyEntityTask).

#include <Corelib/NonThreadSafe.h>
#include <Corelib/RefCounted.h>
#include <vorlan/AlarmInputRecord.h>
#include <vorlan/EventSetting.h>
#include <vorlan/IAbstractAlarmInputObserver.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "AlarmInputEvent.h"
#include "Entity.h"
#include "ObserverNotifier.h"
#include "StoredEventSetting.h"
#include "TranscoderDeviceElement.h"

namespace TranscoderDevicePlugin {

using CAlarmInputNotifier =
    CObserverNotifier<vorlan::IAbstractAlarmInputObserver,
                      &vorlan::IAbstractAlarmInputObserver::UpdateAlarmInputState>;

class CAlarmInput : public CEntity,
                    public CTranscoderDeviceElement,
                    public CAlarmInputNotifier,
                    private Corelib::CNonThreadSafe {
 public:
  // Record types posted to the observers.
  enum : int32_t {
    kRecordStateOn = 0,
    kRecordStateOff = 1,
    kRecordUpdated = 2,
    kRecordRemoved = 1000,
  };

  // |id| is the row's ID; |mapEvents| maps event type to setting.
  CAlarmInput(vorlan::ID id, const std::string& strName, int32_t iAlarmInputType,
              int32_t iAlarmInputNo, bool bState, int32_t iRelatedChanNo,
              CTranscoderDevice* pDevice, const std::map<int32_t, StoredEventSetting>& mapEvents);

  std::string GetName() const;
  int32_t GetAlarmInputType() const;
  int32_t GetAlarmInputNo() const;
  bool GetState() const { return m_bState.load(); }
  int32_t GetRelatedChanNo() const { return m_iRelatedChanNo; }

  // Stores a changed state and posts record 0 (on) or 1 (off).
  void SetState(bool bState);
  // Stores a changed name, number or type, writes the row (with |iRelatedChanNo|) and posts
  // record 2; nothing when all three are unchanged.
  void Update(const std::string& strName, int32_t iAlarmInputNo, int32_t iAlarmInputType,
              int32_t iRelatedChanNo);
  // Reads the input's name from the logged-in device and stores a changed one. false with
  // the last error {0, 113} offline, {0, 2} for a type without a device name, {1, SDK
  // error} when the device refused. Blocks on the device; posts nothing.
  bool RefreshName();

  // Fills |struOut| with the device's values (read under one lock) and the input's.
  void GetAlarmInputInfo(vorlan::AlarmInputRecord& struOut) const;

  bool GetEventConfig(vorlan::EventSetting& struOut, int iEventType) const;
  bool SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting);

  // Marks the input removed and posts record 1000.
  void Invalidate() override;

 protected:
  ~CAlarmInput() override;

 private:
  // Posts a state or removal record (empty name, type 0, numbers -1).
  void PostPlainRecord(int32_t iType);

  // Name, type and number change while host threads may read them.
  mutable std::mutex m_fieldLock;
  std::string m_strName;
  int32_t m_iAlarmInputType;
  int32_t m_iAlarmInputNo;
  std::atomic<bool> m_bState;
  const int32_t m_iRelatedChanNo;
  CAlarmInputEvent m_events;
};

// Creates a new alarm input of |pDevice| (null for none): its row, its one event row (type
// 0, every trigger on, sound 4, next event row ID) and the entity with state off. The
// database writes report no failure.
Corelib::CScopedRefptr<CAlarmInput> CreateAlarmInput(vorlan::ID id, CTranscoderDevice* pDevice,
                                                     const std::string& strName,
                                                     int32_t iAlarmInputNo, int32_t iAlarmInputType,
                                                     int32_t iRelatedChanNo, int32_t iEventID);

}  // namespace TranscoderDevicePlugin
