#pragma once
// Writes the health files of the data directory on a thread of its own, so that neither the
// formatting nor a slow disk ever holds the window: health.json and metrics.prom replaced
// whole (a temporary file, synced, renamed; never through a symbolic link), events.jsonl
// appended a line an event, each event also a record of the log (ERROR when a device went
// down, was replaced, refused a write or could not be read or kept, INFO otherwise).
// events.jsonl is rotated at a size (events.jsonl.1 the newest old one). Events that
// events.jsonl cannot take (a full disk) wait in memory, in order, and are written once it
// can, tried again at every write and every few seconds; beyond a bound the oldest are
// dropped, and a "gap" line in their place says how many of which kinds. A file that cannot
// be written is logged once until it can be again; nothing else stops.
// Thread rules: Post and Flush from any thread; the destructor from the thread that made it.

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "HealthFileSystem.h"
#include "HealthFormats.h"
#include "HealthRecords.h"
#include "HealthSettings.h"

namespace TranscoderDevicePlugin {

class CHealthFileWriter {
 public:
  static constexpr const char* kHealthFile = "health.json";
  static constexpr const char* kMetricsFile = "metrics.prom";
  static constexpr const char* kEventsFile = "events.jsonl";
  static constexpr size_t kMaxUnwritten = 10000;
  // How often events that wait are tried again when nothing else is written.
  static constexpr int kRetryMs = 5000;

  struct Options {
    QString strDir;  // ending with '/'
    EventFileSettings events;
    size_t nMaxUnwritten = kMaxUnwritten;
    std::shared_ptr<IHealthFileSystem> spFiles;  // null: the disk
  };

  struct Snapshot {
    std::vector<DeviceHealth> vecDevices;
    EventCounts counts{};
    qint64 llNowMs = 0;
  };

  // The files go into |strDir| (ending with '/').
  explicit CHealthFileWriter(const QString& strDir);
  explicit CHealthFileWriter(Options options);
  // Writes what was handed in, then ends the thread. Events that still cannot be written
  // are named in the log.
  ~CHealthFileWriter();
  CHealthFileWriter(const CHealthFileWriter&) = delete;
  CHealthFileWriter& operator=(const CHealthFileWriter&) = delete;

  // The events are appended in order; of the snapshots waiting, only the newest is written.
  void PostEvents(std::vector<HealthEvent> vecEvents);
  void PostSnapshot(Snapshot snapshot);
  // Returns once everything posted before was tried (written, or waiting for the disk).
  void Flush();

  // How long the last write of health.json and metrics.prom took, formatting included.
  int64_t LastFilesMicros() const;
  // The events waiting for events.jsonl and those dropped, as of the last write.
  EventBacklog Backlog() const;
  const QString& Dir() const { return m_options.strDir; }

 private:
  // An event formatted once, waiting for events.jsonl.
  struct Unwritten {
    qint64 llTimeMs = 0;
    EHealthEventKind eKind = EHealthEventKind::kDown;
    QByteArray baLine;
  };

  void Run();
  // The writer thread's: logs the events and queues them behind those waiting, dropping the
  // oldest beyond the bound.
  void QueueEvents(const std::vector<HealthEvent>& vecEvents);
  // Appends every waiting event (after the gap line, if some were dropped); false when
  // events.jsonl cannot take them.
  bool WriteEvents();
  bool HasUnwritten() const { return !m_deqUnwritten.empty() || m_gap.nLost > 0; }
  // Renames events.jsonl and its older ones one up when |nAdding| bytes would take it past
  // the size of the settings.
  void RotateIfDue(const std::string& strPath, size_t nAdding);
  void WriteFiles(const Snapshot& snapshot, const EventBacklog& backlog);
  std::string PathOf(const char* szName) const;
  QString NotWritten(const char* szFile, const Corelib::FileUtil::FileFailure& failure) const;
  // Logs |strMessage| when |strWhat| failed, once until it succeeds again.
  void Report(const QString& strWhat, bool bOk, const QString& strMessage);

  const Options m_options;
  const std::shared_ptr<IHealthFileSystem> m_spFiles;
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
  EventBacklog m_backlog;  // as of the last pass
  // The writer thread's:
  std::deque<Unwritten> m_deqUnwritten;
  EventGap m_gap;  // dropped since events.jsonl was last written
  quint64 m_ullLostTotal = 0;
  std::vector<QString> m_vecFailing;
  std::thread m_thread;
};

}  // namespace TranscoderDevicePlugin
