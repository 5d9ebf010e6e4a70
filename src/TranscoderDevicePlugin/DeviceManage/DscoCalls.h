#pragma once
// The discovery library's device calls used by the network-parameter and default-password
// dialogs. Tests replace them to see what is sent without a device.
// Thread rules: set before a dialog runs; called from the dialogs' workers.

#include <Dsco/Dsco.h>

namespace TranscoderDevicePlugin {

struct SDscoDeviceCalls {
  int (*pfnModifyNetParam)(const char*, const char*,
                           const DSCO_NET_PARAM*) = &DSCO_ModifyDeviceNetParam;
  int (*pfnResetDefaultPasswd)(const void*, const char*) = &DSCO_ResetDefaultPasswd;
};

// The calls in use (initially the library's).
SDscoDeviceCalls& DscoDeviceCalls();

}  // namespace TranscoderDevicePlugin
