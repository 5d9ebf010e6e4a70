#pragma once
// The base of a transcoder device's one-row model (its row kept as own items). It observes the
// device and turns each change record into a CTranscoderDeviceEvent signal, emitted on the thread
// that delivered the record (the notify loop); derived models connect it to a slot of their own, so
// the automatic connection queues it to the GUI thread.

#include <PanelModel/PanelModelExport.h>
#include <PanelModel/TranscoderDeviceEvent.h>
#include <VorlanGUIToolkit/CombinationModel.h>
#include <vorlan/IAbstractDevice.h>
#include <vorlan/IAbstractTranscoderDeviceObserver.h>

namespace PanelModel {

class PANELMODEL_EXPORT CAbstractTranscoderDeviceModel
    : public VorlanGUIToolkit::CCombinationModel,
      public vorlan::IAbstractTranscoderDeviceObserver {
  Q_OBJECT

 public:
  CAbstractTranscoderDeviceModel(unsigned int dwDeviceID, QObject* pParent);
  ~CAbstractTranscoderDeviceModel() override;

  unsigned int GetID() const { return m_dwDeviceID; }
  vorlan::Device::DeviceCategory GetDeviceCategoty() const { return vorlan::Device::Transcoder; }

  // Record types 0 logged in, 1 login failed, 2 logged out and 7 modified become events 1, 2
  // (the record's error module and code as the two error values), 3 and 8; others nothing.
  void UpdateTranscoderDeviceState(const Param& struParam) override;

 signals:
  void SignalTranscoderDeviceEvent(const PanelModel::CTranscoderDeviceEvent& eventDevice);

 private:
  unsigned int m_dwDeviceID;
};

}  // namespace PanelModel
