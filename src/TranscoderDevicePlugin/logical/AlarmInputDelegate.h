#pragma once
// The host's handle on one alarm input (vorlan::IAbstractAlarmInput). Holds a reference to
// the input for its whole life, so a removed input keeps answering its last values.
// Thread rules: called from any host thread, as CAlarmInput allows; made by the manager
// delegate and deleted when the host hands it back.

#include <Corelib/RefCounted.h>
#include <vorlan/IAbstractAlarmInput.h>

#include "AlarmInput.h"
#include "DeviceElementDelegate.h"

namespace TranscoderDevicePlugin {

class CAlarmInputDelegate
    : public CDeviceElementDelegate<vorlan::IAbstractAlarmInput, CAlarmInput> {
 public:
  explicit CAlarmInputDelegate(const Corelib::CScopedRefptr<CAlarmInput>& srAlarmInput);
  ~CAlarmInputDelegate() override;

  vorlan::ID GetID() const override;
  int32_t GetAlarmInputNo() const override;
  std::string GetName() const override;
  int32_t GetAlarmInputType() const override;
  bool GetState() const override;
  int32_t GetRelatedChanNo() const override;
  vorlan::AlarmInputRecord GetAlarmInputInfo() const override;
  bool RefreshName() override;
  bool GetEventConfig(vorlan::EventSetting* pOut, int iEventType) const override;
  bool SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting) override;
  bool RemoveObserver(vorlan::IAbstractAlarmInputObserver* pObserver) override;
  bool AddObserver(vorlan::IAbstractAlarmInputObserver* pObserver) override;
  bool RemoveObserverSync(vorlan::IAbstractAlarmInputObserver* pObserver) override;
};

}  // namespace TranscoderDevicePlugin
