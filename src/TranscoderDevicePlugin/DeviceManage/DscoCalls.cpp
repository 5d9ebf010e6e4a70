#include "DscoCalls.h"

#include <QCoreApplication>

namespace TranscoderDevicePlugin {

SDscoDeviceCalls& DscoDeviceCalls() {
  static SDscoDeviceCalls s_calls;
  return s_calls;
}

QString DscoRequestTargetText(const QByteArray& baKey, bool bByMac) {
  char szAddress[64] = {};
  uint16_t wPort = 0;
  if (DscoDeviceCalls().pfnGetDeviceEndpoint(baKey.constData(), bByMac ? 1 : 0, szAddress,
                                             sizeof(szAddress), &wPort) != 1) {
    return QCoreApplication::translate(
        "TranscoderDevicePlugin::DscoRequest",
        "The device does not answer discovery now; nothing can be sent to it.");
  }
  return QCoreApplication::translate("TranscoderDevicePlugin::DscoRequest",
                                     "Sent to %1, port %2: where this device last answered.")
      .arg(QString::fromLatin1(szAddress))
      .arg(wPort);
}

}  // namespace TranscoderDevicePlugin
