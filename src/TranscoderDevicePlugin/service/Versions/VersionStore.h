#pragma once
// The versions of each transcoder's stream configuration: backups/<serial>/ in the data
// directory, one backup file (the backup format; the camera credentials encrypted with the
// versions' passphrase when one is set, else left out) per version, named
// v<number>-<UTC time>.json. A version is written only when the configuration differs from
// the last one, and only the newest |iKeep| stay.
// Thread rules: any thread; the calls of one store are serialised inside (one program writes
// a data directory at a time, so no other process writes these files meanwhile).

#include <QString>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/Backup/BackupFile.h"
#include "service/Backup/BackupRecords.h"

namespace TranscoderDevicePlugin {

struct VersionInfo {
  int iNumber = 0;
  QString strPath;
  QString strCreated;  // UTC, ISO 8601
};

struct VersionRecordResult {
  bool bOk = false;
  bool bWritten = false;  // false and bOk: equal to the last version, nothing written
  int iNumber = 0;        // the new version, or the last one when nothing was written
  BackupError error;      // when !bOk
  bool bDeviceFailed = false;  // when !bOk: the device could not be read (no file was tried)
};

class CVersionStore {
 public:
  static constexpr int kDefaultKeep = 30;

  // |strDataDir| ends with '/'; |strPassphrase| (VersionPassphrase) encrypts the credentials
  // of the versions written and opens those of the versions read; empty: none is kept.
  explicit CVersionStore(QString strDataDir, std::string strPassphrase = std::string());
  ~CVersionStore();
  CVersionStore(const CVersionStore&) = delete;
  CVersionStore& operator=(const CVersionStore&) = delete;

  // What opens the versions' credentials (empty: they are left out), for a restore of one.
  const std::string& Passphrase() const { return m_strPassphrase; }

  // backups/<serial>/ (characters outside [A-Za-z0-9._-] written as '_').
  QString DeviceDir(const std::string& strSerial) const;
  // Oldest first.
  std::vector<VersionInfo> List(const std::string& strSerial) const;
  // Version |iNumber| (0: the last); false with the reason, also when there is none.
  bool Read(const std::string& strSerial, int iNumber, DeviceBackup& backup,
            BackupError& error) const;
  // The last version, null when there is none or it cannot be read (|error| says which).
  std::shared_ptr<const DeviceBackup> Last(const std::string& strSerial, int& iNumber,
                                           BackupError& error) const;
  // A new version of |backup| when it differs from the last one; then the oldest beyond
  // |iKeep| are removed.
  VersionRecordResult Record(const DeviceBackup& backup, int iKeep);

 private:
  struct Cached {
    int iNumber = 0;
    std::shared_ptr<const DeviceBackup> spBackup;
  };
  bool LastLocked(const std::string& strSerial, Cached& cached, BackupError& error) const;

  QString m_strDataDir;
  std::string m_strPassphrase;
  mutable std::mutex m_mutex;
  mutable std::map<std::string, Cached> m_mapLast;  // under m_mutex
};

// The versions of the data directory |strDataDir|, with the passphrase its versions.ini
// names.
std::shared_ptr<CVersionStore> OpenVersionStore(const QString& strDataDir);

}  // namespace TranscoderDevicePlugin
