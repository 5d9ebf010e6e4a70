/*
 * NowMs is one wall-clock reading taken at construction plus the monotonic time elapsed since
 * then.
 */
#include "HealthClock.h"

#include <QDateTime>

namespace TranscoderDevicePlugin {

CSteadyWallClock::CSteadyWallClock() : m_llStartMs(QDateTime::currentMSecsSinceEpoch()) {
  m_elapsed.start();
}

qint64 CSteadyWallClock::NowMs() const { return m_llStartMs + m_elapsed.elapsed(); }

}  // namespace TranscoderDevicePlugin
