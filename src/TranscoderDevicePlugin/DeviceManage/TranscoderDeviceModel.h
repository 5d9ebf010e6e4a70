#pragma once
// One row of the management list: the name, address, serial number and state of one
// transcoder device, following the device's change records.
// Thread rules: GUI thread; the device's records arrive on the notify loop and reach the
// items through the queued self-connection of SignalTranscoderDeviceEvent.

#include <Corelib/RefCounted.h>
#include <PanelModel/AbstractTranscoderDeviceModel.h>

#include <QString>

namespace TranscoderDevicePlugin {

class CTranscoderDevice;

class CTranscoderDeviceModel : public PanelModel::CAbstractTranscoderDeviceModel {
  Q_OBJECT

 public:
  // |srDevice| must not be null.
  CTranscoderDeviceModel(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice,
                         QObject* pParent);
  ~CTranscoderDeviceModel() override;

 private slots:
  void OnTranscoderDeviceEvent(const PanelModel::CTranscoderDeviceEvent& eventDevice);

 private:
  // The stored serial number, and the state's tool tip saying when another device answers.
  void ShowIdentity();
  void SetAddress(const QString& strAddress);
  void SetState(bool bOnline);

  Corelib::CScopedRefptr<CTranscoderDevice> m_srDevice;
  QString m_strOfflineTip;
};

}  // namespace TranscoderDevicePlugin
