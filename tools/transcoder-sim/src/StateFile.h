#pragma once
// Saves and loads the devices' stream IDs (with their source and parameter records) and work
// modes as a JSON file, so that a simulator keeps them across runs like a device's flash
// memory.

#include <string>
#include <vector>

namespace transim {

class CDeviceModel;

// Replaces the stream IDs (and the work mode, when the file has one) of the devices with
// those of the file, device by device in order.
// A missing file is not an error.
bool LoadStateFile(const std::string& strPath, const std::vector<CDeviceModel*>& vecDevices,
                   std::string& strError);
// Writes atomically, readable by the owner only (sources may hold camera credentials).
bool SaveStateFile(const std::string& strPath, const std::vector<CDeviceModel*>& vecDevices,
                   std::string& strError);

}  // namespace transim
