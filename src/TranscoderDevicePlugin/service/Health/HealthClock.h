#pragma once
// The time the health of the devices is told in: milliseconds since 1970 (UTC). Grace, hold
// and the pace of the files are measured in it, so tests hand in a clock they move by hand.
// Thread rules: NowMs from any thread.

#include <QElapsedTimer>
#include <QtGlobal>

namespace TranscoderDevicePlugin {

class IHealthClock {
 public:
  virtual qint64 NowMs() const = 0;

 protected:
  ~IHealthClock() = default;
};

// The wall clock read once, then moved on by a monotonic timer: a clock set back or forward
// while the client runs neither repeats an alert nor cuts a grace time short.
class CSteadyWallClock final : public IHealthClock {
 public:
  CSteadyWallClock();
  qint64 NowMs() const override;

 private:
  qint64 m_llStartMs;
  QElapsedTimer m_elapsed;
};

}  // namespace TranscoderDevicePlugin
