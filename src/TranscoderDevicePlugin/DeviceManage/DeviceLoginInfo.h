#pragma once
// The add/modify record of the device management page: what the add/modify dialog fills,
// what the management model turns into a device's login settings and back, and what the
// page's add and delete signals carry across threads (by value).

#include <QMetaType>
#include <QString>
#include <cstdint>

namespace TranscoderDevicePlugin {

constexpr uint16_t kDefaultDevicePort = 8000;

struct LDEVICE_LOGIN_INFO {
  uint8_t bNoLogin = 0;    // set: a device created from the record is not logged in
  uint8_t bLoginFlag = 0;  // the device's Login(reportToHost, ...)
  uint16_t wPort = kDefaultDevicePort;
  uint32_t dwServerID = 0;
  int32_t iAddMode = 2;  // the add modes below
  QString strName;
  QString strAddress;  // address or domain; the first address of an IP region
  QString strEndIP;    // the last address of an IP region
  QString strSerial;
  QString strLoginServerID;  // device name or serial registered with an IP server
  QString strUserName;
  QString strPassword;
  uint32_t dwDeviceID = 0;  // an existing device (modify, delete, configuration)
};

// Add modes of the record.
enum : int32_t {
  kAddModeNone = 0,  // no mode: the add dialog offers IP/domain only; a batch of the online list
  kAddModeIPRegion = 1,
  kAddModeIPDomain = 2,
  kAddModeIPServer = 3,
  kAddModeLastSingle = 4,  // kAddModeIPDomain to this one create one device
};

// Makes the record known to queued connections under "LDEVICE_LOGIN_INFO"; safe to call
// more than once.
void RegisterDeviceLoginInfoMetaType();

}  // namespace TranscoderDevicePlugin

Q_DECLARE_METATYPE(TranscoderDevicePlugin::LDEVICE_LOGIN_INFO)
