#pragma once
// The devices the plug-in is changing right now, kept in backups/changes-pending.json of the
// data directory, so that a change whose version was never kept (the program stopped during
// the writes, or the version could not be written) is still known as the plug-in's own at the
// next start: the next check of such a device keeps what it holds as a version, instead of
// reporting the plug-in's own writes as drift. A device is marked before the first write of a
// change and cleared once the version of the change is kept.
// The file is small (one entry per device being changed) and written by a thread of its own,
// so that marking many devices never holds the caller; Flush waits for it.
// Thread rules: any thread; the calls are serialised inside.

#include <QString>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace TranscoderDevicePlugin {

class CChangeGuard {
 public:
  static constexpr const char* kFileName = "changes-pending.json";

  // |strDataDir| ends with '/'. Reads the marks left by an earlier run.
  explicit CChangeGuard(QString strDataDir);
  // Writes what was marked or cleared, then ends its thread.
  ~CChangeGuard();
  CChangeGuard(const CChangeGuard&) = delete;
  CChangeGuard& operator=(const CChangeGuard&) = delete;

  // A change of the device |strSerial| begins (counted: changes may overlap).
  void Begin(const std::string& strSerial);
  // One change of it ended: |bKept|, its version was kept; else the mark stays (the version
  // could not be written, or what was written is not known) until Clear.
  void End(const std::string& strSerial, bool bKept);
  // Every change of it is accounted for by a version of what the device holds.
  void Clear(const std::string& strSerial);
  // Whether a change of the device is marked (by this run or left by an earlier one).
  bool IsPending(const std::string& strSerial) const;
  // Whether a change of the device ended without its version and none runs now: what the
  // device holds is to be kept as a version, not compared.
  bool NeedsVersion(const std::string& strSerial) const;
  // Returns once the marks as they stand now are written; false with the reason when the file
  // could not be written (the marks stay in memory and are written with the next change).
  bool Flush(QString* pError = nullptr);
  // Why the marks of an earlier run could not be read (empty: read, or there were none).
  const QString& LoadError() const { return m_strLoadError; }

 private:
  void Load();
  void Run();
  void PostLocked();

  const QString m_strPath;
  QString m_strLoadError;
  mutable std::mutex m_mutex;
  std::condition_variable m_cvWork;
  std::condition_variable m_cvDone;
  struct Mark {
    int nRunning = 0;
    bool bUnkept = false;  // a change ended without its version: only Clear ends the mark
  };
  std::map<std::string, Mark> m_mapPending;  // serial -> its mark
  unsigned long long m_ullPosted = 0;
  unsigned long long m_ullWritten = 0;
  bool m_bLastOk = true;
  QString m_strLastError;
  bool m_bStop = false;
  std::thread m_thread;
};

}  // namespace TranscoderDevicePlugin
