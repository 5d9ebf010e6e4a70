/*
 * Registers the login record with Qt's meta-type system so that queued signals can carry it.
 */
#include "DeviceLoginInfo.h"

namespace TranscoderDevicePlugin {

void RegisterDeviceLoginInfoMetaType() {
  qRegisterMetaType<LDEVICE_LOGIN_INFO>("LDEVICE_LOGIN_INFO");
}

}  // namespace TranscoderDevicePlugin
