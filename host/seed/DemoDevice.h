#pragma once
// A demo transcoder device as the command line of vorlan-demo-devices names it.

#include <QString>
#include <cstdint>

namespace VorlanClient {

struct DemoDevice {
  QString strName;
  int32_t iLoginMode = 0;    // 0 by address, 2 through an IP server
  QString strAddress;        // the device's address, or the IP server's
  uint16_t wPort = 0;        // the device's port, or the IP server's
  QString strLoginServerID;  // mode 2: the serial number or name the IP server knows
};

// "NAME,ADDRESS,PORT" (by address) or, with |bIPServer|, "NAME,ADDRESS,PORT,SERIAL-OR-NAME"
// (through the IP server at ADDRESS:PORT). False when the text does not fit.
bool ParseDemoDevice(const QString& strText, bool bIPServer, DemoDevice& struOut);

}  // namespace VorlanClient
