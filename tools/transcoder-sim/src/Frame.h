/*
 * Defines the wire layout of a frame header, the command and status codes it carries, and the
 * result of checking a decoded header. DecodeHeader and EncodeFrame both read and write fields at
 * the HeaderOffset positions and use the size and bound constants.
 */
#pragma once
// The 24-byte message header of the device protocol and its command and status numbers.

#include <cstdint>

#include "WireBytes.h"

namespace transim {

// Matches the offsets below: the last field starts at 20 and is 4 bytes long, so it ends at 24.
constexpr size_t kHeaderSize = 24;
// This is 4 MiB. DecodeHeader rejects any larger declared length as Oversized, but EncodeFrame
// does not check it.
constexpr uint32_t kMaxPayload = 4194304;
constexpr uint16_t kProtocolVersion = 1;
// ORed into a request's command to form the reply's command, e.g. kResolve 0x0030 is answered as
// 0x8030.
constexpr uint16_t kAnswerBit = 0x8000;

namespace HeaderOffset {
// The magic takes 4 bytes, the two 16-bit fields sit at 4 and 6, and the four 32-bit fields follow
// at 8, 12, 16 and 20.
constexpr size_t kMagic = 0;
constexpr size_t kVersion = 4;
constexpr size_t kCommand = 6;
constexpr size_t kSequence = 8;
constexpr size_t kSession = 12;
constexpr size_t kStatus = 16;
constexpr size_t kPayloadLength = 20;
}  // namespace HeaderOffset

namespace Command {
constexpr uint16_t kHello = 0x0001;
constexpr uint16_t kLogin = 0x0002;
constexpr uint16_t kLogout = 0x0003;
constexpr uint16_t kGetDeviceConfig = 0x0010;
constexpr uint16_t kSetDeviceConfig = 0x0011;
constexpr uint16_t kGetConfig = 0x0012;
constexpr uint16_t kSetConfig = 0x0013;
constexpr uint16_t kAlarmSetup = 0x0020;
constexpr uint16_t kAlarmEvent = 0x0021;
constexpr uint16_t kAlarmClose = 0x0022;
constexpr uint16_t kResolve = 0x0030;
}  // namespace Command

namespace Status {
constexpr uint32_t kOk = 0;
constexpr uint32_t kPasswordError = 1;
constexpr uint32_t kChannelError = 4;
constexpr uint32_t kInvalidHandle = 12;
constexpr uint32_t kParameterError = 17;
constexpr uint32_t kNotSupported = 23;
constexpr uint32_t kBufferTooSmall = 41;
constexpr uint32_t kUserLocked = 47;
constexpr uint32_t kIPServerNotFound = 91;
constexpr uint32_t kStreamIdNotFound = 200;
constexpr uint32_t kStreamIdLimit = 202;
constexpr uint32_t kStreamIdInvalid = 203;
constexpr uint32_t kParamOutOfRange = 204;
constexpr uint32_t kRecordSizeError = 205;
constexpr uint32_t kSourceInvalid = 206;
}  // namespace Status

// wVersion starts at kProtocolVersion, so a default-built header already carries the supported
// version.
struct SFrameHeader {
  uint16_t wVersion = kProtocolVersion;
  uint16_t wCommand = 0;
  uint32_t dwSequence = 0;
  uint32_t dwSession = 0;
  uint32_t dwStatus = 0;
  uint32_t dwPayloadLength = 0;
};

enum class EHeaderCheck { Ok, BadMagic, BadVersion, Oversized };

// Reads the 24 bytes at pHeader; anything but Ok is a protocol error.
EHeaderCheck DecodeHeader(const uint8_t* pHeader, SFrameHeader& header);

// Header plus payload, ready to send.
Bytes EncodeFrame(uint16_t wCommand, uint32_t dwSequence, uint32_t dwSession, uint32_t dwStatus,
                  const Bytes& vecPayload);

}  // namespace transim
