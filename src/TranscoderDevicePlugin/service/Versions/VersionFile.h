#pragma once
// One version on disk (docs/backup-format.md, "Configuration versions"): a full version is a
// backup file, gzip-compressed (or plain, as earlier releases wrote it); a delta is the
// gzip of one line naming its full version (number, length and CRC-32 of its text) with the
// positions of the base's streams it no longer holds, then a backup file of the streams that
// are new or differ from the base's. Reading a delta finds its base beside it and checks that
// it is the text it was made on.
// Thread rules: any thread; no shared state.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "VersionNames.h"
#include "service/Backup/BackupFile.h"

namespace TranscoderDevicePlugin {

// The first line of a delta.
struct VersionDeltaHead {
  int iBase = 0;
  qint64 llBaseBytes = 0;            // the length of the base's text
  uint32_t dwBaseCrc = 0;            // its CRC-32
  std::vector<uint32_t> vecRemoved;  // base positions, ascending
  uint32_t dwCount = 0;              // the streams of the version
};

// A version as read: its full version, and for a delta the delta on it.
struct VersionParts {
  VersionFileName name;
  DeviceBackup base;  // the full version (the version itself, or the delta's base)
  qint64 llBaseBytes = 0;
  uint32_t dwBaseCrc = 0;
  qint64 llBaseFileBytes = 0;  // on disk
  VersionDeltaHead head;       // a delta only
  DeviceBackup changes;        // a delta only: its streams and the version's device and time
};

// The text of a delta.
bool EncodeVersionDelta(const VersionDeltaHead& head, const DeviceBackup& changes,
                        const std::string& strPassphrase, QByteArray& baText, BackupError& error);
bool DecodeVersionDelta(const QByteArray& baText, const std::string& strPassphrase,
                        VersionDeltaHead& head, DeviceBackup& changes, BackupError& error);
// The version a delta makes of its base: the base's streams less the removed ones, each
// changed one in place of the base's of its stream ID, the new ones after them.
bool ApplyVersionDelta(const DeviceBackup& base, const VersionDeltaHead& head, DeviceBackup changes,
                       DeviceBackup& version, BackupError& error);

// The text of a version file (inflated when compressed); never through a link.
bool ReadVersionText(const QString& strPath, QByteArray& baText, qint64& llFileBytes,
                     BackupError& error);
// The version file |strPath| (a name of VersionNames.h) in its parts; a delta's base is the
// full version of its number in the same folder.
bool ReadVersionParts(const QString& strPath, const std::string& strPassphrase, VersionParts& parts,
                      BackupError& error);
// The version file |strPath| as one backup.
bool ReadVersionFile(const QString& strPath, const std::string& strPassphrase,
                     DeviceBackup& version, BackupError& error);

// A file to restore or compare with: a version file when its name is one (its serial
// number checked against |strSerial| unless that is empty), else a backup file.
bool ReadBackupOrVersionFile(const QString& strPath, const std::string& strPassphrase,
                             const std::string& strSerial, DeviceBackup& backup,
                             BackupError& error);
// False with the reason when the version |iNumber| read as |version| is not of |strSerial|.
bool CheckVersionSerial(const DeviceBackup& version, int iNumber, const std::string& strSerial,
                        BackupError& error);

}  // namespace TranscoderDevicePlugin
