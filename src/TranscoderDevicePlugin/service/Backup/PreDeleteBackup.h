#pragma once
// The backup written before a delete clears a device's stream IDs on the device: the usual
// backup file without credentials, in backups/ of the data directory (made owner-only),
// named from the device's name and serial number and the UTC time, in safe characters only.
//
//   PreparePreDeleteBackup (GUI) -> RunPreDeleteBackup (worker: folder, device read, file)

#include <QDateTime>
#include <QString>
#include <string>

#include "BackupJobs.h"

namespace TranscoderDevicePlugin {

// GUI thread: the job for |srDevice| (no passphrase: credentials are left out).
BackupJob PreparePreDeleteBackup(const TranscoderDeviceRef& srDevice);
// Worker: makes the folder and a file name no earlier backup has, then runs the backup;
// job.strFile is the file written, job.strError why not.
void RunPreDeleteBackup(int32_t lUserID, BackupJob& job);

// "<name>_<serial>_<yyyyMMddTHHmmssZ>.json" with every character outside A-Z, a-z, 0-9 and
// '-' replaced by '_' and the name and serial cut short.
QString PreDeleteBackupName(const std::string& strName, const std::string& strSerialNo,
                            const QDateTime& dtUtc);
// backups/ in the data directory, without the trailing '/'.
QString BackupFolder();

}  // namespace TranscoderDevicePlugin
