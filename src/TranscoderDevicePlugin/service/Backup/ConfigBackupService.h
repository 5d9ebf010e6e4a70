#pragma once
// ITranscoderConfigBackup for callers without a window: finds the stored device by name,
// logs it in, and runs the backup or restore jobs on the calling thread (there is no window
// to keep responsive; the device's login result still arrives through the event loop,
// which the calls pump).

#include "TranscoderDevicePlugin/ITranscoderConfigBackup.h"

namespace TranscoderDevicePlugin {

// The restore of RestoreDevice from |strFile| (a backup file or a version file); with
// |strVersionSerial| set, a version of the device's own that must be of that serial number.
ITranscoderConfigBackup::Result RestoreDeviceFile(
    const std::string& strDevice, const std::string& strFile, const std::string& strPassphrase,
    const std::string& strVersionSerial, bool bDryRun, int iLoginTimeoutMs,
    std::vector<std::string>& vecLines, std::string& strError);

class CConfigBackupService : public ITranscoderConfigBackup {
 public:
  Result BackupDevice(const std::string& strDevice, const std::string& strFile,
                      const std::string& strPassphrase, int iLoginTimeoutMs,
                      std::vector<std::string>& vecLines, std::string& strError) override;
  Result RestoreDevice(const std::string& strDevice, const std::string& strFile,
                       const std::string& strPassphrase, bool bDryRun, int iLoginTimeoutMs,
                       std::vector<std::string>& vecLines, std::string& strError) override;
};

}  // namespace TranscoderDevicePlugin
