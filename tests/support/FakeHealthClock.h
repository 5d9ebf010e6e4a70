#pragma once
// A health clock that stands still until the test moves it (header only).

#include <QtGlobal>

#include "service/Health/HealthClock.h"

namespace testsupport {

class CFakeHealthClock final : public TranscoderDevicePlugin::IHealthClock {
 public:
  // 2024-05-01T08:00:00Z: far from 0, which the files take for "none".
  static constexpr qint64 kStartMs = 1714550400000;

  qint64 NowMs() const override { return m_llNowMs; }
  void Advance(qint64 llMs) { m_llNowMs += llMs; }
  void Set(qint64 llMs) { m_llNowMs = llMs; }

 private:
  qint64 m_llNowMs = kStartMs;
};

}  // namespace testsupport
