#pragma once
// Writes the health files of the data directory on a thread of its own, so that neither the
// formatting nor a slow disk ever holds the window: health.json and metrics.prom replaced
// whole (a temporary file, synced, renamed; never through a symbolic link), events.jsonl
// appended a line an event, each event also a record of the log (ERROR when a device went
// down or refused a write, INFO otherwise). A file that cannot be written is logged once
// until it can be again; nothing else stops.
// Thread rules: Post and Flush from any thread; the destructor from the thread that made it.

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "HealthFormats.h"
#include "HealthRecords.h"

namespace TranscoderDevicePlugin {

class CHealthFileWriter {
 public:
  static constexpr const char* kHealthFile = "health.json";
  static constexpr const char* kMetricsFile = "metrics.prom";
  static constexpr const char* kEventsFile = "events.jsonl";

  struct Snapshot {
    std::vector<DeviceHealth> vecDevices;
    EventCounts counts{};
    qint64 llNowMs = 0;
  };

  // The files go into |strDir| (ending with '/').
  explicit CHealthFileWriter(const QString& strDir);
  // Writes what was handed in, then ends the thread.
  ~CHealthFileWriter();
  CHealthFileWriter(const CHealthFileWriter&) = delete;
  CHealthFileWriter& operator=(const CHealthFileWriter&) = delete;

  // The events are appended in order; of the snapshots waiting, only the newest is written.
  void PostEvents(std::vector<HealthEvent> vecEvents);
  void PostSnapshot(Snapshot snapshot);
  // Returns once everything posted before is written.
  void Flush();

  // How long the last write of health.json and metrics.prom took, formatting included.
  int64_t LastFilesMicros() const;
  const QString& Dir() const { return m_strDir; }

 private:
  void Run();
  void AppendEvents(const std::vector<HealthEvent>& vecEvents);
  void WriteFiles(const Snapshot& snapshot);
  // Logs a failed write of |szFile| once, until the file is written again.
  void Report(const char* szFile, bool bOk, const QString& strReason);

  const QString m_strDir;
  mutable std::mutex m_mutex;
  std::condition_variable m_cvWork;
  std::condition_variable m_cvDone;
  std::vector<HealthEvent> m_vecEvents;
  Snapshot m_snapshot;
  bool m_bSnapshot = false;
  bool m_bStop = false;
  uint64_t m_uPosted = 0;   // jobs handed in
  uint64_t m_uWritten = 0;  // jobs done
  int64_t m_llLastFilesMicros = 0;
  std::vector<QString> m_vecFailing;  // the writer thread's
  std::thread m_thread;
};

}  // namespace TranscoderDevicePlugin
