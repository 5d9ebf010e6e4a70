#pragma once
// The snapshot an apply of a profile makes first: in backups/ of the data directory a folder
// "snapshot-<ID>" (the ID is the UTC time, yyyyMMddTHHmmssZ, with "-2", "-3", ... for a
// second one of the same second) holding the usual backup file of every device the apply
// touches (credentials left out), "snapshot.json", which names the profile, and per such
// device "device-N.json" with its backup file and the stream IDs the apply writes there,
// written before the first of them is. An undo restores those stream IDs only, from the
// backup files (docs/profile-format.md).
// Thread rules: any thread; no shared state.

#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

#include "service/Backup/BackupFile.h"

namespace TranscoderDevicePlugin {

struct SnapshotDevice {
  std::string strName;
  std::string strSerialNo;
  std::string strFile;  // the backup file's name in the snapshot's folder
  std::vector<std::string> vecStreamID;
};

struct ProfileSnapshot {
  std::string strID;
  std::string strProfile;
  std::string strCreated;  // UTC, ISO 8601
  std::vector<SnapshotDevice> vecDevices;
};

class CProfileSnapshotStore {
  Q_DECLARE_TR_FUNCTIONS(CProfileSnapshotStore)

 public:
  static constexpr size_t kMaxManifestBytes = 16 * 1024 * 1024;

  // Makes the folder of a new snapshot (and backups/ when missing, owner-only); its ID in
  // |strID|.
  static bool Create(std::string& strID, QString& strFolder, BackupError& error);
  static QString FolderOf(const std::string& strID);
  // The snapshot's head (ID, profile, time; its devices are written one by one).
  static bool WriteHead(const ProfileSnapshot& snapshot, BackupError& error);
  // The entry of the |nDevice|th device of the run (the numbers need not follow each other).
  static bool WriteDevice(const std::string& strID, size_t nDevice, const SnapshotDevice& device,
                          BackupError& error);
  static bool Read(const std::string& strID, ProfileSnapshot& snapshot, BackupError& error);
  // The IDs of the snapshots with a manifest, oldest first.
  static std::vector<std::string> List();
  // An ID names a folder of backups/ only: digits, 'T', 'Z' and '-'.
  static bool IsValidID(const std::string& strID);
};

}  // namespace TranscoderDevicePlugin
