#pragma once
// The versions of each transcoder's stream configuration: backups/<folder of its serial
// number>/ in the data directory (VersionNames.h), one file per version (VersionFile.h): a
// full version (a compressed backup file; the camera credentials encrypted with the
// versions' passphrase when one is set, else left out), or a delta on a full version that
// holds only the stream IDs that differ from it. A new full version is written when a delta
// would name more than a quarter of its base's stream IDs or take more than half its bytes. A
// version is written only when the configuration differs from the last one, and only the newest
// |iKeep| are listed; a full version past the limit stays (not listed) while a listed delta is made
// on it. Every version holds its serial number; one of another serial number is refused, never
// used. In memory the store keeps per transcoder only hashes of its last version's streams
// (VersionPrints.h), never the decoded records; Read and Last decode on demand.
// Thread rules: any thread; the calls for one transcoder are serialised inside, those for
// different transcoders run side by side (one program writes a data directory at a time, so
// no other process writes these files meanwhile).

#include <QString>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ConfigDiff.h"
#include "VersionPrints.h"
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
  bool bWritten = false;       // false and bOk: equal to the last version, nothing written
  int iNumber = 0;             // the new version, or the last one when nothing was written
  BackupError error;           // when !bOk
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

  // backups/<folder>/ (VersionFolderName: two serial numbers never share one).
  QString DeviceDir(const std::string& strSerial) const;
  // Oldest first, by number.
  std::vector<VersionInfo> List(const std::string& strSerial) const;
  // Version |iNumber| (0: the last); false with the reason, also when there is none and when
  // the version is of another serial number.
  bool Read(const std::string& strSerial, int iNumber, DeviceBackup& backup,
            BackupError& error) const;
  // The last version, null when there is none or it cannot be read (|error| says which).
  std::shared_ptr<const DeviceBackup> Last(const std::string& strSerial, int& iNumber,
                                           BackupError& error) const;
  // A new version of |backup| when it differs from the last one; then the oldest beyond
  // |iKeep| are removed.
  VersionRecordResult Record(const DeviceBackup& backup, int iKeep);

  // |device| compared with the last version, as CompareConfigurations(last, device) gives it;
  // on the kept hashes alone when nothing differs, the last version read only when something
  // does. |iNumber|: the last version.
  enum class ELastComparison { kNoVersion, kCompared, kFailed };
  ELastComparison CompareWithLast(const std::string& strSerial, const DeviceBackup& device,
                                  int& iNumber, std::vector<ConfigDifference>& vecDifferences,
                                  BackupError& error) const;

  // The bytes the store keeps in memory for the transcoders it has seen.
  size_t MemoryBytes() const;

 private:
  struct DeviceState;
  struct StoredFile;
  std::shared_ptr<DeviceState> StateOf(const std::string& strSerial) const;
  // Every version file of the folder (listed and kept bases), by number.
  static std::vector<StoredFile> Scan(const QString& strDir);
  // The state of |strSerial| as its last listed version gives it (under its mutex).
  void Refresh(const std::string& strSerial, const std::vector<StoredFile>& vecFiles,
               DeviceState& state) const;
  // Writes |backup| as version |iNumber| (a delta on the state's base, or a full version).
  bool WriteVersion(const DeviceBackup& backup, const std::string& strCreated,
                    const std::vector<StreamPrint>& vecPrints, int iNumber, const QString& strStamp,
                    const std::vector<StoredFile>& vecFiles, DeviceState& state,
                    BackupError& error);
  // The compressed delta of |backup| on the state's base.
  bool EncodeDelta(const DeviceBackup& backup, const std::string& strCreated,
                   const PrintDelta& delta, const DeviceState& state, QByteArray& baFile,
                   BackupError& error) const;
  // What a version keeps of |backup| with |vecStreams|: the credentials left out without a
  // passphrase. Made only where it is written (a full version's copy is megabytes).
  DeviceBackup Stored(const DeviceBackup& backup, const std::string& strCreated,
                      const std::vector<StreamBackup>& vecStreams) const;
  // Writes a new file, never over one that is there.
  static bool SaveNew(const QString& strPath, const QByteArray& baFile, BackupError& error);
  static void Prune(const QString& strDir, int iKeep);

  QString m_strDataDir;
  std::string m_strPassphrase;
  uint64_t m_ullSeed;
  mutable std::mutex m_mutex;
  mutable std::map<std::string, std::shared_ptr<DeviceState>> m_mapStates;  // under m_mutex
  // Full versions encoded at once (each holds its whole text, megabytes at 4096 stream IDs):
  // no more than the cores that could encode them, so that the first sighting of a fleet
  // does not hold a text per worker of the device pool.
  std::mutex m_mutexFull;
  std::condition_variable m_cvFull;
  int m_nFullWriting = 0;  // under m_mutexFull
};

// The versions of the data directory |strDataDir|, with the passphrase its versions.ini
// names.
std::shared_ptr<CVersionStore> OpenVersionStore(const QString& strDataDir);

}  // namespace TranscoderDevicePlugin
