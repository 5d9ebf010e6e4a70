#pragma once

#include <cstddef>
#include <cstdint>

#include "NameWidths.h"

namespace TranscoderDevicePlugin {

// A stored device row. User name and password are clear text here; the table holds them
// only encoded. A record holds no pointers and is copied as a whole.
struct TranscoderDeviceInfo {
  int32_t ID = -1;
  char Name[kDeviceNameBytes + 1] = {};
  int32_t LoginMode = 0;
  char LoginAddress[65] = {};
  uint16_t LoginPort = 0;
  char UserName[65] = {};
  char UserPwd[65] = {};
  char LoginServerID[256] = {};
  char SN[256] = {};
};

static_assert(offsetof(TranscoderDeviceInfo, ID) == 0, "TranscoderDeviceInfo layout");
static_assert(offsetof(TranscoderDeviceInfo, Name) == 4, "TranscoderDeviceInfo layout");
static_assert(offsetof(TranscoderDeviceInfo, LoginMode) == 72, "TranscoderDeviceInfo layout");
static_assert(offsetof(TranscoderDeviceInfo, LoginAddress) == 76, "TranscoderDeviceInfo layout");
static_assert(offsetof(TranscoderDeviceInfo, LoginPort) == 142, "TranscoderDeviceInfo layout");
static_assert(offsetof(TranscoderDeviceInfo, UserName) == 144, "TranscoderDeviceInfo layout");
static_assert(offsetof(TranscoderDeviceInfo, UserPwd) == 209, "TranscoderDeviceInfo layout");
static_assert(offsetof(TranscoderDeviceInfo, LoginServerID) == 274, "TranscoderDeviceInfo layout");
static_assert(offsetof(TranscoderDeviceInfo, SN) == 530, "TranscoderDeviceInfo layout");
static_assert(sizeof(TranscoderDeviceInfo) == 788, "TranscoderDeviceInfo layout");

}  // namespace TranscoderDevicePlugin
