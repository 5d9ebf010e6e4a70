#pragma once
// The discovery library's device calls used by the network-parameter and default-password
// dialogs. Tests replace them to see what is sent without a device.
// Thread rules: set before a dialog runs; called from the dialogs' workers.

#include <Dsco/Dsco.h>

#include <QByteArray>
#include <QString>

namespace TranscoderDevicePlugin {

struct SDscoDeviceCalls {
  int (*pfnModifyNetParam)(const char*, const char*,
                           const DSCO_NET_PARAM*) = &DSCO_ModifyDeviceNetParam;
  int (*pfnResetDefaultPasswd)(const void*, const char*) = &DSCO_ResetDefaultPasswd;
  int (*pfnGetDeviceEndpoint)(const char*, int, char*, size_t, uint16_t*) = &DSCO_GetDeviceEndpoint;
  // Read on the thread of the failed call.
  uint32_t (*pfnGetLastError)() = &DSCO_GetLastError;
};

// What a device request of the dialogs answered: 1 done; otherwise the library's error
// number, read on the calling thread.
struct SDscoAnswer {
  int iResult = 0;
  uint32_t dwError = DSCO_NOERROR;
};

// Why a request failed, from the library's error number. |bPasswordReset|: the request was
// the default-password restore (its secret is the security code, not the password).
QString DscoErrorText(uint32_t dwError, bool bPasswordReset);

// The calls in use (initially the library's).
SDscoDeviceCalls& DscoDeviceCalls();

// What a dialog tells the user about where its request goes: the address and port the
// device (named by MAC text or serial number, as the request names it) last answered from,
// or that it answers nowhere now. GUI thread.
QString DscoRequestTargetText(const QByteArray& baKey, bool bByMac);

}  // namespace TranscoderDevicePlugin
