#pragma once
// Changes made on a device by someone other than the client under test (its own web page,
// a second client): the control commands set-stream and remove-stream. The device's own
// checks apply as for a client's write, its faults do not.

#include <string>
#include <vector>

#include "DeviceModel.h"

namespace transim {

// set-stream D ID [source HEX] [params HEX]: vecArgs from ID on; the answer line.
std::string SetStreamCommand(CDeviceModel& device, const std::vector<std::string>& vecArgs);
// remove-stream D ID.
std::string RemoveStreamCommand(CDeviceModel& device, const std::vector<std::string>& vecArgs);

}  // namespace transim
