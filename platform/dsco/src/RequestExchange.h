#pragma once
// The blocking CHALLENGE -> signed request -> answer exchange of DSCO_ModifyDeviceNetParam
// and DSCO_ResetDefaultPasswd, on a socket of its own, each answer awaited at most the
// answer time-out.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Settings.h"
#include "wire/RequestCodec.h"

namespace Dsco {

// Builds the request payload around the device's nonce; false = bad argument.
using CBuildRequest = std::function<bool(const wire::CNonce&, std::vector<uint8_t>&)>;

struct SExchange {
  CEndpoint device;
  uint8_t byPurpose = 0;
  std::string strIdentity;  // MAC text or serial number
  uint8_t byRequestType = 0;
  uint8_t byAnswerType = 0;
};

// A DSCO_* error number (DSCO_NOERROR on success).
uint32_t RunExchange(const SExchange& struExchange, const CBuildRequest& fnBuild);

}  // namespace Dsco
