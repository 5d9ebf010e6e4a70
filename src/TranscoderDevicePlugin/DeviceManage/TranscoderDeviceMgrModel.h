#pragma once
// The management list: one row per managed transcoder device (a CTranscoderDeviceModel
// each), and the page's only road to the device manager for creating, changing and
// deleting devices. Observes the manager, so devices added or deleted elsewhere come and go.
// Thread rules: GUI thread.

#include <Corelib/RefCounted.h>
#include <PanelModel/AbstractTranscoderDeviceMgrModel.h>

#include <QList>

#include "DeviceLoginInfo.h"

namespace TranscoderDevicePlugin {

class CTranscoderDevice;

class CTranscoderDeviceMgrModel : public PanelModel::CAbstractTranscoderDeviceMgrModel {
  Q_OBJECT

 public:
  explicit CTranscoderDeviceMgrModel(QObject* pParent);
  // Stops observing the manager, then logs every device out.
  ~CTranscoderDeviceMgrModel() override;

  // Creates the device and, unless bNoLogin, starts its login; |pdwDeviceID|, when given,
  // receives the new device's ID. False with the last error set by the manager or the device.
  bool AddDevice(const LDEVICE_LOGIN_INFO& struInfo, bool bPriority,
                 unsigned int* pdwDeviceID = nullptr);
  // Changes the device of the row of |miIndex| (an index of this model). What the record
  // leaves as GetLoginInfo gave it stays as stored, byte for byte: the login mode of either
  // family (by address, through an IP server) and a text the local code page cannot carry.
  bool ModifyDevice(const LDEVICE_LOGIN_INFO& struInfo, const QModelIndex& miIndex);
  // Deletes the device: its stream sources are released on it, then its login ends.
  bool DeleteDevice(unsigned int dwDeviceID);
  // False when the row shows no device or the device is gone.
  bool GetLoginInfo(const QModelIndex& miIndex, LDEVICE_LOGIN_INFO* pInfo) const;
  // Leaves |pInfo| unchanged when there is no such device.
  void GetLoginInfoByID(unsigned int dwDeviceID, LDEVICE_LOGIN_INFO* pInfo) const;
  // Serial number, address and port of every managed device.
  QList<LDEVICE_LOGIN_INFO> GetAllLoginInfo() const;

 protected:
  PanelModel::CAbstractTranscoderDeviceModel* CreateDeviceModel(unsigned int dwDeviceID) override;

 private:
  Corelib::CScopedRefptr<CTranscoderDevice> DeviceOfIndex(const QModelIndex& miIndex) const;
};

}  // namespace TranscoderDevicePlugin
