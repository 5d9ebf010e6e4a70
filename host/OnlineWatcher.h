#pragma once
// Waits until every transcoder device the plug-in manages is online, by asking the
// plug-in's device manager every 250 ms. GUI thread only.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace vorlan {
class IAbstractTranscoderDeviceManager;
}

namespace VorlanClient {

class COnlineWatcher : public QObject {
  Q_OBJECT

 public:
  explicit COnlineWatcher(QObject* pParent = nullptr);

  // Starts watching |pManager| (may be null: counts as no devices); gives up after
  // |iTimeoutMs|.
  void Start(vorlan::IAbstractTranscoderDeviceManager* pManager, int iTimeoutMs);
  void Stop();

 signals:
  // Every device is online (or the wait timed out, then |bAllOnline| is false).
  void SignalFinished(bool bAllOnline, int iOnline, int iTotal);

 private:
  void OnPoll();
  // Counts the manager's devices and those of them that are online.
  void Count(int& iOnline, int& iTotal) const;

  QTimer m_timerPoll;
  QElapsedTimer m_elapsed;
  vorlan::IAbstractTranscoderDeviceManager* m_pManager = nullptr;
  int m_iTimeoutMs = 0;
};

}  // namespace VorlanClient
