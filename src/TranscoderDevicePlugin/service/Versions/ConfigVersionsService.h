#pragma once
// ITranscoderConfigVersions for callers without a window: finds the stored device by name,
// logs it in when the call needs the device, and works on the calling thread (there is no
// window to keep responsive). The versions are those of the data directory.

#include <Corelib/RefCounted.h>

#include "TranscoderDevicePlugin/ITranscoderConfigVersions.h"
#include "service/Backup/ConfigBackupService.h"

namespace TranscoderDevicePlugin {

class CTranscoderDevice;
using TranscoderDeviceRef = Corelib::CScopedRefptr<CTranscoderDevice>;

class CConfigVersionsService : public ITranscoderConfigVersions {
 public:
  Result ListVersions(const std::string& strDevice, std::vector<std::string>& vecLines,
                      std::string& strError) override;
  Result DiffDevice(const std::string& strDevice, int iVersion, const std::string& strFile,
                    const std::string& strPassphrase, bool bJson, int iLoginTimeoutMs,
                    std::vector<std::string>& vecLines, std::string& strError) override;
  Result RestoreVersion(const std::string& strDevice, int iVersion, bool bDryRun,
                        int iLoginTimeoutMs, std::vector<std::string>& vecLines,
                        std::string& strError) override;
  Result AcceptDevice(const std::string& strDevice, bool bForce, int iLoginTimeoutMs,
                      std::vector<std::string>& vecLines, std::string& strError) override;
};

}  // namespace TranscoderDevicePlugin
