#pragma once
// The base of the transcoder device list: one sub-model per device, joined into one table.
// It observes the plug-in's device manager; each record (delivered on the notify loop) is
// carried to the GUI thread, where an added device gets its sub-model and a deleted one loses
// it. A derived model creates the sub-models (CreateDeviceModel) and must stop observing the
// manager (RemoveObserverSync) before it is destroyed.

#include <PanelModel/AbstractTranscoderDeviceModel.h>
#include <PanelModel/PanelModelExport.h>
#include <VorlanGUIToolkit/CombinationModel.h>
#include <vorlan/IAbstractTranscoderDeviceManagerObserver.h>

#include <QMap>

namespace PanelModel {

class PANELMODEL_EXPORT CAbstractTranscoderDeviceMgrModel
    : public VorlanGUIToolkit::CCombinationModel,
      public vorlan::IAbstractTranscoderDeviceManagerObserver {
  Q_OBJECT

 public:
  explicit CAbstractTranscoderDeviceMgrModel(QObject* pParent);
  ~CAbstractTranscoderDeviceMgrModel() override;

  // GUI thread. Adds the sub-model that CreateDeviceModel makes for the device; false when
  // the device has one already or none is made.
  bool AddDeviceModel(unsigned int dwDeviceID);
  // GUI thread. False when the device has no sub-model.
  bool RemoveDeviceModel(unsigned int dwDeviceID);
  CAbstractTranscoderDeviceModel* GetDeviceModel(unsigned int dwDeviceID) const;
  // The sub-model that shows the row of |miIndex|; null for other rows.
  CAbstractTranscoderDeviceModel* GetDeviceModelOfIndex(const QModelIndex& miIndex) const;

  // Notify loop: type 0 adds, type 1 removes the device's sub-model, on the GUI thread.
  void UpdateTranscoderDeviceMgrState(const Param& struParam) override;

 protected:
  // The sub-model of one device, or null when there is no such device.
  virtual CAbstractTranscoderDeviceModel* CreateDeviceModel(unsigned int dwDeviceID) = 0;

 private:
  QMap<unsigned int, CAbstractTranscoderDeviceModel*> m_mapDeviceModels;
};

}  // namespace PanelModel
