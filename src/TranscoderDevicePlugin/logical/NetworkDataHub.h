#pragma once
// Brings login and guard results from the work-thread loop to the devices on the GUI thread:
// each Notify* re-emits its arguments as a signal that is queued to the hub's own slot.
// Thread rules: lives on the GUI thread; Notify* from any thread; the slots run on the GUI
// thread. Owned by the plug-in object (its Qt parent).

#include <Corelib/RefCounted.h>
#include <vorlan/Types.h>

#include <QMetaType>
#include <QObject>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>

#include "DeviceGuard.h"
#include "DeviceLoginRecords.h"
#include "FreeMemoryRelease.h"
#include "INetworkDataHub.h"
#include "ReconnectScheduler.h"
#include "TranscoderDevice.h"

Q_DECLARE_METATYPE(Corelib::CScopedRefptr<TranscoderDevicePlugin::CTranscoderDevice>)
Q_DECLARE_METATYPE(TranscoderDevicePlugin::DeviceLoginData)
Q_DECLARE_METATYPE(TranscoderDevicePlugin::DeviceGuard)

namespace TranscoderDevicePlugin {

class CNetworkDataHub : public QObject, public INetworkDataHub {
  Q_OBJECT

 public:
  explicit CNetworkDataHub(QObject* pParent = nullptr);
  ~CNetworkDataHub() override;

  void NotifyDeviceLogin(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice,
                         const DeviceLoginData& struParam, bool bImport2Group,
                         bool bPriority) override;
  void NotifyDeviceGuard(vorlan::ID idDevice, const DeviceGuard& struGuard) override;

  // Ends the SDK's reports of ended connections; none arrives after this returns (the
  // plug-in stops, the destructor calls it too).
  void StopConnectionReports();
  CReconnectScheduler* GetReconnectScheduler() const { return m_pReconnect; }
  // Applies the login results that wait for a later turn of the event loop (the plug-in
  // stops: no turn comes).
  void ApplyWaitingLogins();

 signals:
  void SignalDeviceLogin(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice,
                         const TranscoderDevicePlugin::DeviceLoginData& struParam,
                         bool bImport2Group, bool bPriority);
  void SignalDeviceGuard(vorlan::ID idDevice, const TranscoderDevicePlugin::DeviceGuard& struGuard);
  // An SDK report of a login connection or alarm channel that ended (DNK_EXCEPTION_*).
  void SignalConnectionLost(quint32 dwType, qint32 lHandle);

 private slots:
  // A result for a removed device is dropped; a login it still carries is ended.
  void OnDeviceLogin(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice,
                     const TranscoderDevicePlugin::DeviceLoginData& struParam, bool bImport2Group,
                     bool bPriority);
  // A result for a device that is gone is dropped; a channel it opened is closed.
  void OnDeviceGuard(vorlan::ID idDevice, const TranscoderDevicePlugin::DeviceGuard& struGuard);
  // The device of the handle logs out (or is no longer armed) and is brought back.
  void OnConnectionLost(quint32 dwType, qint32 lHandle);

 private:
  // The GUI thread applies login results up to this much work (stream IDs and alarm inputs,
  // one for the result) per turn of its event loop; the rest wait for the next turns, so
  // that 64 results of 4096 stream IDs arriving at once never freeze the window.
  static constexpr size_t kWorkPerTurn = 8192;
  struct WaitingLogin {
    Corelib::CScopedRefptr<CTranscoderDevice> srDevice;
    DeviceLoginData struData;
    bool bImport2Group;
    bool bPriority;
  };
  static size_t WorkOf(const DeviceLoginData& struData);
  void ApplyLogin(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice,
                  const DeviceLoginData& struParam, bool bImport2Group, bool bPriority);
  void OnTurnEnd();

  // The SDK's exception callback (an SDK thread): re-emitted, queued to the GUI thread.
  static void OnSdkException(uint32_t dwType, int32_t lHandle, void* pUser);

  CReconnectScheduler* m_pReconnect;  // child of this object
  // Logins reported ended before their result reached a device (the result is still queued).
  std::set<int32_t> m_setEndedLogins;
  std::deque<WaitingLogin> m_dequeWaiting;
  size_t m_nWorkThisTurn = 0;
  CFreeMemoryRelease m_freeMemoryRelease;  // after a burst of applied results
  bool m_bTurnEndPosted = false;
};

}  // namespace TranscoderDevicePlugin
