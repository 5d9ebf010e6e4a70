#pragma once
// Keeps every stored device connected: every three minutes, and once at Start(), asks each
// offline device to log in and each online device that should be armed but is not to arm.
// Thread rules: GUI thread only (the timer and its slot). Owned by the plug-in object.

#include <QObject>

class QTimer;

namespace TranscoderDevicePlugin {

class CGlobalTimer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kCycleIntervalMs = 180000;
  // The environment variable VORLAN_DEVICE_CYCLE_MS shortens (or lengthens) the cycle, from
  // 500 ms to the default; long runs of the fleet use it. Anything else: the default.
  static int CycleIntervalMs();

  explicit CGlobalTimer(QObject* pParent = nullptr);
  ~CGlobalTimer() override;

  // Starts the repeating timer, then runs one cycle before returning.
  void Start();

 signals:
  // A cycle ran; the next one is due in |iNextMs|.
  void SignalCycle(int iNextMs);

 public slots:
  // One cycle: posts login and guard requests; waits for no result.
  void OnDeviceCycleTimer();

 private:
  QTimer* m_pTimer;  // child of this object
};

}  // namespace TranscoderDevicePlugin
