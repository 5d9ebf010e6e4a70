#pragma once
// Device rows written into the plug-in's database file the way the plug-in's add stores them
// (user name and password encoded), for tests that start the plug-in on devices already
// stored.

#include <string>
#include <vector>

namespace testsupport {

struct SStoredDevice {
  int iID = 0;
  std::string strName;
  std::string strAddress;  // login by address
  int iPort = 0;
  std::string strUser;
  std::string strPassword;  // in clear here, encoded in the row
  std::string strSerial;
};

// Stores |vecDevices| in the TranscoderDevice table of |strDatabase| in one transaction, every
// value bound, then checkpoints the write-ahead log so that the main file alone holds them.
// False when a value cannot be encoded or the file cannot be written.
bool StoreDeviceRows(const std::string& strDatabase, const std::vector<SStoredDevice>& vecDevices);

}  // namespace testsupport
