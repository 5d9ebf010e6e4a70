#pragma once
// Brings back devices whose connection ended: each device handed to Watch() is asked to
// log in again (or to arm again, when only its alarm channel ended) after a short back-off
// that doubles up to kMaxDelayMs, until it is online and, if arming is wanted, armed. The
// bound keeps a device that comes back after a long outage from waiting minutes for its
// next try: it is online again within seconds.
// Devices are independent of each other: each has its own back-off and timer.
// Thread rules: GUI thread only. Owned by the network data hub.

#include <vorlan/Types.h>

#include <QObject>
#include <cstdint>
#include <map>

namespace TranscoderDevicePlugin {

class CReconnectScheduler : public QObject {
  Q_OBJECT

 public:
  static constexpr int kFirstDelayMs = 1000;
  static constexpr int kMaxDelayMs = 8000;

  explicit CReconnectScheduler(QObject* pParent = nullptr);
  ~CReconnectScheduler() override;

  // Starts the back-off for |idDevice| unless one runs already.
  void Watch(vorlan::ID idDevice);
  // Ends the back-off when the device is back (online, armed when wanted).
  void Settle(vorlan::ID idDevice);
  bool IsWatching(vorlan::ID idDevice) const { return m_mapWatched.count(idDevice) != 0; }

 signals:
  // The next try of |idDevice| is due in |iDelayMs|; -1: no try is due, the device is back
  // (or gone).
  void SignalNextTry(vorlan::ID idDevice, int iDelayMs);

 private:
  struct Backoff {
    int iDelayMs = kFirstDelayMs;
    uint64_t uGeneration = 0;
  };

  void Schedule(vorlan::ID idDevice, Backoff& struBackoff);
  void Attempt(vorlan::ID idDevice, uint64_t uGeneration);

  std::map<vorlan::ID, Backoff> m_mapWatched;
  uint64_t m_uNextGeneration = 1;
};

}  // namespace TranscoderDevicePlugin
