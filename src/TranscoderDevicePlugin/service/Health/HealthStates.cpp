/*
 * Names each health state for the files and maps a failed login's error pair to the state it
 * leaves. The module is tested first: name resolution, then plugin errors, and only SDK errors are
 * looked up by code.
 */
#include "HealthStates.h"

#include <DevNetKit/DevNetKit.h>

#include "logical/PluginErrors.h"

namespace TranscoderDevicePlugin {

const char* HealthStateName(EHealthState eState) {
  switch (eState) {
    case EHealthState::kOnline:
      return "online";
    case EHealthState::kConnecting:
      return "connecting";
    case EHealthState::kOffline:
      return "offline";
    case EHealthState::kRefused:
      return "refused";
    case EHealthState::kUnreachable:
      return "unreachable";
    case EHealthState::kWrongMode:
      return "wrong-mode";
    case EHealthState::kReplaced:
      return "replaced";
  }
  // Reached only by a value outside the seven named states.
  return "offline";
}

EHealthState StateOfLoginFailure(int iModule, int iCode) {
  if (iModule == static_cast<int>(kErrorModuleNameResolution)) {
    return EHealthState::kUnreachable;
  }
  if (iModule == static_cast<int>(kErrorModulePlugin)) {
    // Among plugin errors only kErrorNotTranscoder means a wrong mode; every other plugin code
    // counts as offline.
    return iCode == static_cast<int>(kErrorNotTranscoder) ? EHealthState::kWrongMode
                                                          : EHealthState::kOffline;
  }
  // Any module other than name resolution, plugin or SDK leaves the device offline, whatever the
  // code.
  if (iModule != static_cast<int>(kErrorModuleSdk)) {
    return EHealthState::kOffline;
  }
  // Login refusals and network failures are told apart; an SDK code in neither group counts as
  // offline.
  switch (iCode) {
    case DNK_PASSWORD_ERROR:
    case DNK_USER_LOCKED:
      return EHealthState::kRefused;
    case DNK_NETWORK_FAIL_CONNECT:
    case DNK_NETWORK_SEND_ERROR:
    case DNK_NETWORK_RECV_TIMEOUT:
    case DNK_NETWORK_CLOSED:
    case DNK_PROTOCOL_ERROR:
    case DNK_IPSERVER_NOT_FOUND:
      return EHealthState::kUnreachable;
    default:
      return EHealthState::kOffline;
  }
}

}  // namespace TranscoderDevicePlugin
