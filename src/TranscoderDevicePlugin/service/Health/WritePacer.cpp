/*
 * Computes the next due write from the time of the first unwritten change and of the last write.
 */
#include "WritePacer.h"

#include <algorithm>

namespace TranscoderDevicePlugin {

void CWritePacer::MarkChanged(qint64 llNowMs) {
  // Keeps the earliest unwritten change, so further changes never push the due time later.
  if (!m_bChanged) {
    m_bChanged = true;
    m_llChangedMs = llNowMs;
  }
}

qint64 CWritePacer::NextWriteMs() const {
  if (!m_bWritten) {
    return m_bChanged ? m_llChangedMs : 0;
  }
  if (m_bChanged) {
    return std::max(m_llChangedMs, m_llWrittenMs + kMinGapMs);
  }
  return m_llWrittenMs + kMaxGapMs;
}

void CWritePacer::Written(qint64 llNowMs) {
  m_bWritten = true;
  m_bChanged = false;
  m_llWrittenMs = llNowMs;
}

}  // namespace TranscoderDevicePlugin
