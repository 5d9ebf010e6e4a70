#pragma once
// Backups for the backup file tests: records with every byte set, and a set of named
// backups whose files, as written before, are kept in data/ (backup-NAME.json).

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "service/Backup/BackupRecords.h"

namespace pagetest {

// A stream of source layout |bySourceType| whose record bytes are all set from |bySeed| (no
// NUL in the source; the direct layout's address ends at byte 9 with bytes after its end).
TranscoderDevicePlugin::StreamBackup Filled(uint8_t bySourceType, uint8_t bySeed);

struct BackupSample {
  const char* szName;
  TranscoderDevicePlugin::DeviceBackup backup;
  std::string strPassphrase;  // sealed when not empty
  // False for a backup the file cannot give back as it was (a name that no reader takes, or
  // one that is no UTF-8 and is written as what it replaces).
  bool bReadsBack = true;
};

// empty, one stream, every layout, special characters, widest values, sealed.
std::vector<BackupSample> BackupSamples();
// The file data/backup-NAME.json.
QString BackupSamplePath(const char* szName);
QByteArray ReadBackupSample(const char* szName);

}  // namespace pagetest
