/*
 * Holds the process-wide table of discovery calls and turns the library's results into text for
 * the user. DscoDeviceCalls returns one static table, first filled with the library's functions,
 * which tests may overwrite. DscoErrorText maps each known error number to a translated sentence,
 * and every sentence here shares one translation context. DscoRequestTargetText asks the table's
 * endpoint call where a device last answered and phrases that address and port.
 */
#include "DscoCalls.h"

#include <QCoreApplication>

namespace TranscoderDevicePlugin {

SDscoDeviceCalls& DscoDeviceCalls() {
  // The function-local static is built once, on first call. Every caller shares it, so a replaced
  // pointer affects all later requests.
  static SDscoDeviceCalls s_calls;
  return s_calls;
}

QString DscoErrorText(uint32_t dwError, bool bPasswordReset) {
  switch (dwError) {
    case DSCO_NOERROR:
      return QCoreApplication::translate("TranscoderDevicePlugin::DscoRequest",
                                         "The discovery library gave no reason.");
    case DSCO_ERR_NOT_STARTED:
      return QCoreApplication::translate(
          "TranscoderDevicePlugin::DscoRequest",
          "Discovery is not running, so the device cannot be reached.");
    case DSCO_ERR_PARAMETER:
      return QCoreApplication::translate(
          "TranscoderDevicePlugin::DscoRequest",
          "The request was not valid: a value is empty or too long.");
    case DSCO_ERR_UNKNOWN_DEVICE:
      return QCoreApplication::translate(
          "TranscoderDevicePlugin::DscoRequest",
          "The device is no longer among the devices found on the network.");
    case DSCO_ERR_TIMEOUT:
      return QCoreApplication::translate("TranscoderDevicePlugin::DscoRequest",
                                         "The device did not answer in time.");
    case DSCO_ERR_NETWORK:
      return QCoreApplication::translate("TranscoderDevicePlugin::DscoRequest",
                                         "The request could not be sent over the network.");
    case DSCO_ERR_AUTH:
      // The same authentication error names the security code for the default-password restore and
      // the password otherwise.
      return bPasswordReset ? QCoreApplication::translate("TranscoderDevicePlugin::DscoRequest",
                                                          "The device refused the security code.")
                            : QCoreApplication::translate("TranscoderDevicePlugin::DscoRequest",
                                                          "The device refused the password.");
    case DSCO_ERR_NONCE:
      return QCoreApplication::translate(
          "TranscoderDevicePlugin::DscoRequest",
          "The device's answer did not match the request. Please try again.");
    case DSCO_ERR_VALUE:
      return QCoreApplication::translate(
          "TranscoderDevicePlugin::DscoRequest",
          "The device refused the new values (address, subnet mask, gateway or "
          "port).");
    case DSCO_ERR_LOCKED:
      return QCoreApplication::translate(
          "TranscoderDevicePlugin::DscoRequest",
          "The device is locked after too many wrong passwords or security codes. "
          "Please try again in a minute.");
    // An unlisted number is shown in decimal, so a code not listed here still gives a message; for
    // example, 1234 gives "The discovery library reported error 1234."
    default:
      return QCoreApplication::translate("TranscoderDevicePlugin::DscoRequest",
                                         "The discovery library reported error %1.")
          .arg(dwError);
  }
}

QString DscoRequestTargetText(const QByteArray& baKey, bool bByMac) {
  // The zeroed 64-byte buffer is passed together with its size. wPort stays 0 unless the call sets
  // it.
  char szAddress[64] = {};
  uint16_t wPort = 0;
  // Only a result of exactly 1 counts as found. bByMac becomes the call's 1 or 0 flag, telling it
  // whether baKey is MAC text or a serial number.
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
