#pragma once
// Brings the devices' results to the health model: the change records every device posts
// (logged in, login failed with its error pair, logged out, armed, arming failed, modified,
// stream ID removed) and the manager's (device added, deleted), the reconnect back-off's
// next try and the login cycle's; with a login, whether another unit answered at the
// device's address (CTranscoderDevice::IsReplaced). The records arrive on the notify loop and are
// passed on as queued calls; on the GUI thread each one reads a few values of its device (no work
// that grows with the stream IDs). Thread rules: made, used and destroyed on the GUI thread; the
// observer calls come on the notify loop.

#include <Corelib/RefCounted.h>
#include <vorlan/IAbstractTranscoderDeviceManagerObserver.h>
#include <vorlan/IAbstractTranscoderDeviceObserver.h>

#include <QObject>
#include <QPointer>
#include <map>
#include <mutex>

namespace TranscoderDevicePlugin {

class CGlobalTimer;
class CHealthModel;
class CReconnectScheduler;
class CTranscoderDevice;

class CHealthFeed : public QObject,
                    private vorlan::IAbstractTranscoderDeviceManagerObserver,
                    private vorlan::IAbstractTranscoderDeviceObserver {
  Q_OBJECT

 public:
  // Observes the device manager and every device it holds; the model gets them at once.
  explicit CHealthFeed(CHealthModel* pModel, QObject* pParent = nullptr);
  ~CHealthFeed() override;

  void WatchReconnects(CReconnectScheduler* pScheduler);
  void WatchCycles(CGlobalTimer* pTimer);
  // Reads what no record announces (stream IDs imported, a serial number, arming) from
  // every device: a few values a device.
  void Refresh();

 signals:
  void SignalManagerRecord(qint32 iType, quint32 dwDeviceID);
  void SignalDeviceRecord(quint32 dwDeviceID, qint32 iType, qint32 iModule, qint32 iCode);

 private:
  using DeviceRef = Corelib::CScopedRefptr<CTranscoderDevice>;

  void UpdateTranscoderDeviceMgrState(
      const vorlan::IAbstractTranscoderDeviceManagerObserver::Param& struParam) override;
  void UpdateTranscoderDeviceState(
      const vorlan::IAbstractTranscoderDeviceObserver::Param& struParam) override;
  // Any thread: starts observing the device (once).
  void Observe(const DeviceRef& srDevice);
  DeviceRef StopObserving(quint32 dwDeviceID);
  void OnManagerRecord(qint32 iType, quint32 dwDeviceID);
  void OnDeviceRecord(quint32 dwDeviceID, qint32 iType, qint32 iModule, qint32 iCode);
  void AddToModel(const DeviceRef& srDevice);
  void UpdateLiveValues(const DeviceRef& srDevice);

  CHealthModel* m_pModel;
  QPointer<CReconnectScheduler> m_pReconnect;
  std::mutex m_mutex;
  std::map<quint32, DeviceRef> m_mapObserved;  // under m_mutex
};

}  // namespace TranscoderDevicePlugin
