#pragma once
// Waits for one device's login so that a page can run the wait in a worker under its wait
// animation. NoWaitLogin (GUI thread) asks the device to log in when it is not online;
// EmptyWaiteFunction (a worker) then waits for the outcome. Transcoders (category 8) are
// followed through the plug-in's manager and their change records; other devices by
// polling their state.

#include <PanelModel/PanelModelExport.h>
#include <vorlan/Types.h>

#include <QObject>
#include <memory>

namespace PanelModel {

namespace details {
class CLoginWatch;
}

class PANELMODEL_EXPORT CDeviceLoginWaitManager : public QObject {
  Q_OBJECT

 public:
  static constexpr int kDefaultWaitMs = 10000;

  explicit CDeviceLoginWaitManager(QObject* pParent = nullptr);
  ~CDeviceLoginWaitManager() override;

  // True when the device's login is running and EmptyWaiteFunction() must wait for it;
  // false when the outcome is known at once (GetLoginResult).
  bool NoWaitLogin(vorlan::ID idDevice, int iCategory);
  // Worker thread: waits, at most the wait time, for the login started by NoWaitLogin and
  // answers the login handle or -1. The error pair of a failure also becomes the GUI
  // thread's last error (posted there before this returns).
  int EmptyWaiteFunction();
  // The outcome for the device of the last NoWaitLogin: its login handle, or -1 (then the
  // error pair is also set as the calling thread's last error). -1 for another device.
  int GetLoginResult(vorlan::ID idDevice, int iCategory) const;

  void SetWaitTimeout(int iMilliseconds) { m_iWaitMs = iMilliseconds; }

 private:
  std::unique_ptr<details::CLoginWatch> m_pWatch;
  int m_iWaitMs = kDefaultWaitMs;
};

}  // namespace PanelModel
