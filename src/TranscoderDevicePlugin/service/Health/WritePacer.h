#pragma once
// When the health files are written: at most once a second while something changes (the
// first change after a quiet second at once), and at least every 15 seconds, so that a
// reader can tell a running client from a stopped one by the file's age.
// Pure logic over the times handed in. Thread rules: one thread at a time.

#include <QtGlobal>

namespace TranscoderDevicePlugin {

class CWritePacer {
 public:
  static constexpr qint64 kMinGapMs = 1000;
  static constexpr qint64 kMaxGapMs = 15000;
  // A file older than this missed a write: its reader takes it for stale (health.json says
  // so). The margin covers a busy turn of the event loop and a slow disk's sync.
  static constexpr qint64 kStaleAfterMs = kMaxGapMs + 5000;

  // Something the files show changed at |llNowMs|.
  void MarkChanged(qint64 llNowMs);
  // When the next write is due: now or later; the first one at once.
  qint64 NextWriteMs() const;
  bool IsDue(qint64 llNowMs) const { return llNowMs >= NextWriteMs(); }
  // The files were written at |llNowMs| with every change up to then.
  void Written(qint64 llNowMs);

 private:
  bool m_bWritten = false;
  bool m_bChanged = false;
  qint64 m_llChangedMs = 0;
  qint64 m_llWrittenMs = 0;
};

}  // namespace TranscoderDevicePlugin
