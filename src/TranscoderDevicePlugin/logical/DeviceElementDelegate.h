#pragma once
// The device slots the host's handle on a part of a device (a stream ID, an alarm input)
// answers, forwarded to the part's CTranscoderDeviceElement. |Interface| is the host's
// interface and the only base before this one, so the slots keep the interface's order.
// Holds a reference to the part for the handle's whole life.

#include <Corelib/RefCounted.h>
#include <vorlan/IAbstractDeviceElement.h>

#include <cstdint>
#include <string>

#include "PluginName.h"

namespace TranscoderDevicePlugin {

template <class Interface, class Element>
class CDeviceElementDelegate : public Interface {
 public:
  CDeviceElementDelegate(const CDeviceElementDelegate&) = delete;
  CDeviceElementDelegate& operator=(const CDeviceElementDelegate&) = delete;

  std::string GetPluginName() const override { return kPluginName; }
  bool IsLocalDevice() const override { return false; }

  int32_t GetDeviceID() const override { return m_srElement->GetDeviceID(); }
  int32_t GetDeviceUserID() const override { return m_srElement->GetDeviceUserID(); }
  std::string GetDeviceName() const override { return m_srElement->GetDeviceName(); }
  int32_t GetDeviceCategory() const override { return m_srElement->GetDeviceCategory(); }
  int32_t GetDeviceSubCategory() const override { return m_srElement->GetDeviceSubCategory(); }
  vorlan::DeviceLoginInfo GetDeviceLoginParam() const override {
    return m_srElement->GetDeviceLoginParam();
  }
  int32_t GetDeviceType() const override { return m_srElement->GetDeviceType(); }
  bool GetDeviceFlag() const override { return m_srElement->GetDeviceFlag() != 0; }
  std::string GetDeviceSerialNo() const override { return m_srElement->GetDeviceSerialNo(); }
  std::string GetDeviceLoginIP() const override { return m_srElement->GetDeviceLoginIP(); }
  uint16_t GetDeviceLoginPort() const override { return m_srElement->GetDeviceLoginPort(); }
  int32_t GetChannelNo() const override { return -1; }
  uint8_t GetDeviceCapabilityA() const override { return m_srElement->GetDeviceCapabilityA(); }
  uint8_t GetDeviceCapabilityB() const override { return m_srElement->GetDeviceCapabilityB(); }
  std::string GetDeviceRemark() const override { return std::string(); }

 protected:
  explicit CDeviceElementDelegate(const Corelib::CScopedRefptr<Element>& srElement)
      : m_srElement(srElement) {}
  ~CDeviceElementDelegate() override = default;

  const Corelib::CScopedRefptr<Element> m_srElement;
};

}  // namespace TranscoderDevicePlugin
