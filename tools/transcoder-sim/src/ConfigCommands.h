#pragma once
// The configuration commands of a logged-in connection: GET_DEVICE_CONFIG,
// SET_DEVICE_CONFIG, GET_CONFIG and SET_CONFIG, from request payload to answer.

#include "DeviceModel.h"
#include "WireBytes.h"

namespace transim {

struct SAnswer {
  bool bProtocolError = false;  // malformed payload: close the connection, no answer
  uint32_t dwStatus = 0;
  Bytes vecPayload;
};

SAnswer HandleGetDeviceConfig(CDeviceModel& device, const Bytes& vecRequest);
SAnswer HandleSetDeviceConfig(CDeviceModel& device, const Bytes& vecRequest);
SAnswer HandleGetConfig(CDeviceModel& device, const Bytes& vecRequest);
SAnswer HandleSetConfig(CDeviceModel& device, const Bytes& vecRequest);

}  // namespace transim
