#pragma once
// ITranscoderProfiles for callers without a window: finds the stored transcoders by name,
// logs in those that are not (all at once), and runs the fleet preview, apply or undo on
// the device task pool while the calling thread pumps its events.

#include "TranscoderDevicePlugin/ITranscoderProfiles.h"

namespace TranscoderDevicePlugin {

class CProfileService : public ITranscoderProfiles {
 public:
  Result ListProfiles(std::vector<std::string>& vecLines, std::string& strError) override;
  Result ShowProfile(const std::string& strName, bool bJson, std::vector<std::string>& vecLines,
                     std::string& strError) override;
  Result ApplyProfile(const ApplyRequest& request, std::vector<std::string>& vecLines,
                      std::string& strSnapshot, std::string& strError) override;
  Result UndoApply(const std::string& strSnapshot, bool bDryRun, bool bJson, int iLoginTimeoutMs,
                   std::vector<std::string>& vecLines, std::string& strError) override;
};

}  // namespace TranscoderDevicePlugin
