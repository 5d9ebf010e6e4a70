#pragma once
// The host's handle on one stream ID (vorlan::IAbstractTranscoderStreamIDInfo). Holds a
// reference to the stream ID for its whole life; once the stream ID has left its device the
// device slots answer the "no device" values. Thread rules: callable from any host thread,
// as CTranscoderStreamIDInfo allows. Made by the manager delegate, deleted when the host
// hands it back.

#include <Corelib/RefCounted.h>
#include <vorlan/IAbstractTranscoderStreamIDInfo.h>

#include "TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {

class CTranscoderStreamIDInfoDelegate : public vorlan::IAbstractTranscoderStreamIDInfo {
 public:
  explicit CTranscoderStreamIDInfoDelegate(
      const Corelib::CScopedRefptr<CTranscoderStreamIDInfo>& srStreamIDInfo);
  ~CTranscoderStreamIDInfoDelegate() override;
  CTranscoderStreamIDInfoDelegate(const CTranscoderStreamIDInfoDelegate&) = delete;
  CTranscoderStreamIDInfoDelegate& operator=(const CTranscoderStreamIDInfoDelegate&) = delete;

  // The record the host reads for |streamIDInfo| (its device's values read under one lock).
  static vorlan::TranscoderStreamIDInfoRecord MakeRecord(
      const CTranscoderStreamIDInfo& streamIDInfo);

  std::string GetPluginName() const override;
  bool IsLocalDevice() const override;

  int32_t GetDeviceID() const override;
  int32_t GetDeviceUserID() const override;
  std::string GetDeviceName() const override;
  int32_t GetDeviceCategory() const override;
  int32_t GetDeviceSubCategory() const override;
  vorlan::DeviceLoginInfo GetDeviceLoginParam() const override;
  int32_t GetDeviceType() const override;
  bool GetDeviceFlag() const override;
  std::string GetDeviceSerialNo() const override;
  std::string GetDeviceLoginIP() const override;
  uint16_t GetDeviceLoginPort() const override;
  int32_t GetChannelNo() const override;
  uint8_t GetDeviceCapabilityA() const override;
  uint8_t GetDeviceCapabilityB() const override;
  std::string GetDeviceRemark() const override;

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

 private:
  const Corelib::CScopedRefptr<CTranscoderStreamIDInfo> m_srStreamIDInfo;
};

}  // namespace TranscoderDevicePlugin
