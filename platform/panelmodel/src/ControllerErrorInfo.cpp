// The words the host shows for the error pairs this system produces: module 0 the plug-in,
// 1 the device SDK, 6 name resolution.

#include <Corelib/Error.h>
#include <PanelModel/PublicClientController.h>
#include <netdb.h>

namespace PanelModel {

namespace {
// Module numbers as they arrive in an error pair; any other module gets only the general text.
constexpr int kModulePlugin = 0;
constexpr int kModuleDeviceSdk = 1;
constexpr int kModuleNameResolution = 6;
}  // namespace

QString CPublicClientController::GetErrorInfo() const {
  // The error record's module and code are cast to int for the same lookup that GetErrorInfoByCode
  // does.
  const Corelib::ErrorCode struError = Corelib::Error::GetLastError();
  return GetErrorInfoByCode(static_cast<int>(struError.dwModule),
                            static_cast<int>(struError.dwCode));
}

QString CPublicClientController::GetGeneralErrorInfo(int iModule, int iCode) {
  // Fallback for pairs without a text of their own. For example, module 1 with code 999 gives
  // "Operation failed (error 1-999).".
  return tr("Operation failed (error %1-%2).").arg(iModule).arg(iCode);
}

QString CPublicClientController::GetErrorInfoForOffLineByCode(int iModule, int iCode) const {
  // Wraps the text from GetErrorInfoByCode, general fallback included, in an offline prefix.
  return tr("Offline: %1").arg(GetErrorInfoByCode(iModule, iCode));
}

// Picks the text by module first, then by code. A code that its module's switch does not list
// breaks out and falls through to the general text at the end, and so does an unknown module. Name
// resolution differs: every code returns from inside its own switch.
QString CPublicClientController::GetErrorInfoByCode(int iModule, int iCode) const {
  if (iModule == kModulePlugin) {
    switch (iCode) {
      case 2:
        return tr("The device no longer exists or the operation was refused.");
      case 100:
        return tr("The device is not a transcoder.");
      case 108:
        return tr("A device with the same login settings or serial number already exists.");
      case 113:
        return tr("The device is not logged in.");
      case 114:
        return tr("Too many devices are waiting to log in. Please try again later.");
      case 118:
        return tr("The maximum number of devices has been reached.");
      case 120:
        return tr("The device could not be saved in the plug-in's database.");
      case 121:
        return tr("The user name, password or address is too long to be stored.");
      case 122:
        return tr("A name or user name holds a control character.");
      case 123:
        return tr("The device database could not be written.");
      case 124:
        return tr("The data directory is in use by another program.");
      default:
        break;
    }
  } else if (iModule == kModuleDeviceSdk) {
    switch (iCode) {
      case 1:
        return tr("Wrong user name or password.");
      case 4:
        return tr("The channel or alarm input number is out of range.");
      case 7:
        return tr(
            "Could not connect to the device. Check the address, the port and the "
            "network.");
      case 8:
        return tr("Sending data to the device failed.");
      case 9:
        return tr("The device did not answer in time.");
      case 10:
        return tr("The connection to the device was closed.");
      case 11:
        return tr("The device answered with data that could not be understood.");
      case 12:
        return tr("The session with the device is no longer valid. Please log in again.");
      case 17:
        return tr("Invalid parameter.");
      case 23:
        return tr("The device does not support this operation.");
      case 41:
        return tr("The device's answer is too large.");
      case 43:
        return tr("Not enough memory.");
      case 47:
        return tr("The user is locked or the device has too many connections.");
      case 91:
        return tr("The IP server does not know a device with this serial number or name.");
      case 200:
        return tr("The stream ID does not exist on the device.");
      case 202:
        return tr("The device already holds its maximum number of stream IDs.");
      case 203:
        return tr("The stream ID is invalid: use 1 to 32 letters or digits.");
      case 204:
        return tr("A value is outside the device's capability.");
      case 205:
        return tr("The device refused a record of the wrong size.");
      case 206:
        return tr("The stream source is invalid.");
      default:
        break;
    }
  } else if (iModule == kModuleNameResolution) {
    switch (iCode) {
      // EAI_NODATA is defined only on some systems; where it exists, it joins the unknown-name
      // case.
      case EAI_NONAME:
#if defined(EAI_NODATA)
      case EAI_NODATA:
#endif
        return tr("The device's domain name is unknown.");
      case EAI_AGAIN:
        return tr("The domain name could not be resolved just now. Please try again later.");
      case EAI_FAIL:
        return tr("The name server failed to resolve the device's domain name.");
      // The code treats a negative value as a getaddrinfo result, described by gai_strerror.
      // Anything else is described by qt_error_string. Either text goes inside the parentheses.
      default:
        // EAI_SYSTEM leaves errno, which Kiln answers as a positive number.
        return tr("The device's address could not be resolved (%1).")
            .arg(iCode < 0 ? QString::fromLocal8Bit(gai_strerror(iCode)) : qt_error_string(iCode));
    }
  }
  // Reached for an unknown module and for plug-in or SDK codes without a text of their own.
  return GetGeneralErrorInfo(iModule, iCode);
}

}  // namespace PanelModel
