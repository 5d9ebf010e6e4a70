/*
 * Turns one command-line device spec into a DemoDevice by splitting on commas and trimming each
 * field.
 */
#include "DemoDevice.h"

#include <QStringList>

namespace VorlanClient {

bool ParseDemoDevice(const QString& strText, bool bIPServer, DemoDevice& struOut) {
  const QStringList lstParts = strText.split(QLatin1Char(','));
  // Three fields by address, four through an IP server; a comma inside a name changes the count
  // and is refused.
  if (lstParts.size() != (bIPServer ? 4 : 3)) {
    return false;
  }
  bool bPortOk = false;
  const uint uPort = lstParts[2].trimmed().toUInt(&bPortOk);
  if (!bPortOk || uPort == 0 || uPort > 65535) {
    return false;
  }
  struOut.strName = lstParts[0].trimmed();
  struOut.iLoginMode = bIPServer ? 2 : 0;
  struOut.strAddress = lstParts[1].trimmed();
  struOut.wPort = static_cast<uint16_t>(uPort);
  struOut.strLoginServerID = bIPServer ? lstParts[3].trimmed() : QString();
  return !struOut.strName.isEmpty() && !struOut.strAddress.isEmpty() &&
         (!bIPServer || !struOut.strLoginServerID.isEmpty());
}

}  // namespace VorlanClient
