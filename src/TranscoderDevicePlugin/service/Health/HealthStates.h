#pragma once
// The states of a device's health and the one mapping of a failed login to its state, shared
// by the running client's health model and the command line's own login round.

namespace TranscoderDevicePlugin {

enum class EHealthState {
  kOnline,       // logged in, transcoding
  kConnecting,   // no login result yet
  kOffline,      // logged out, or a login failed for another reason
  kRefused,      // the device refused the login (user, password, locked)
  kUnreachable,  // no answer: no connection, a time-out, no address, the IP server without it
  kWrongMode,    // logged in, but not working as a transcoder
  kReplaced,     // logged in, but another unit (another serial number) answers at the address
};
constexpr int kHealthStateCount = 7;

// The state's word in the files: online, connecting, offline, refused, unreachable,
// wrong-mode, replaced.
const char* HealthStateName(EHealthState eState);
inline bool IsHealthy(EHealthState eState) { return eState == EHealthState::kOnline; }
// The state a login that failed with the error pair (|iModule|, |iCode|) leaves.
EHealthState StateOfLoginFailure(int iModule, int iCode);

}  // namespace TranscoderDevicePlugin
