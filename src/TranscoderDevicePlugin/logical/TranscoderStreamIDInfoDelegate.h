#pragma once
// The host's handle on one stream ID (vorlan::IAbstractTranscoderStreamIDInfo). Holds a
// reference to the stream ID for its whole life; once the stream ID has left its device the
// device slots answer the "no device" values. Thread rules: callable from any host thread,
// as CTranscoderStreamIDInfo allows. Made by the manager delegate, deleted when the host
// hands it back.

#include <Corelib/RefCounted.h>
#include <vorlan/IAbstractTranscoderStreamIDInfo.h>

#include "DeviceElementDelegate.h"
#include "TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {

class CTranscoderStreamIDInfoDelegate
    : public CDeviceElementDelegate<vorlan::IAbstractTranscoderStreamIDInfo,
                                    CTranscoderStreamIDInfo> {
 public:
  explicit CTranscoderStreamIDInfoDelegate(
      const Corelib::CScopedRefptr<CTranscoderStreamIDInfo>& srStreamIDInfo);
  ~CTranscoderStreamIDInfoDelegate() override;

  // The record the host reads for |streamIDInfo| (its device's values read under one lock).
  static vorlan::TranscoderStreamIDInfoRecord MakeRecord(
      const CTranscoderStreamIDInfo& streamIDInfo);

  vorlan::ID GetID() const override;
  std::string GetStreamIDName() const override;
  std::string GetStreamID() const override;
  int32_t GetCameraID() const override;
  int32_t GetStreamIDIndex() const override;
  bool IsPresent() const override;
  vorlan::TranscoderStreamIDInfoRecord GetStreamIDInfo() const override;
  bool AddObserver(vorlan::IAbstractTranscoderStreamIDInfoObserver* pObserver) override;
  bool RemoveObserver(vorlan::IAbstractTranscoderStreamIDInfoObserver* pObserver) override;
  bool RemoveObserverSync(vorlan::IAbstractTranscoderStreamIDInfoObserver* pObserver) override;
};

}  // namespace TranscoderDevicePlugin
