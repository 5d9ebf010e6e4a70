#pragma once
// Turns decoded device information into the report handed to the caller's callback.

#include <Dsco/Dsco.h>

#include <cstdint>

#include "InfoCodec.h"

namespace Dsco::wire {

// Every text is cut to its field and NUL-terminated; a "left" report carries only the serial.
void BuildReport(const SDeviceInfo& struInfo, uint32_t dwResultType, DSCO_DEVICE_REPORT& struOut);

}  // namespace Dsco::wire
