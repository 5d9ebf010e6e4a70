#pragma once
// The LAN discovery messages (UDP, docs/protocol.md 9): the 16-byte header, the device
// information of ANSWER and ANNOUNCE, and the requests a responder accepts. Every reader
// checks its bounds; a payload that does not match its type exactly is refused whole.

#include <array>
#include <cstdint>
#include <string>

#include "WireBytes.h"

namespace transim {

namespace Dsc {

constexpr size_t kHeaderSize = 16;
constexpr size_t kMaxDatagram = 1024;
constexpr uint8_t kVersion = 1;
constexpr size_t kNonceSize = 32;
constexpr size_t kProofSize = 32;
constexpr size_t kMaxSubscribers = 16;

namespace HeaderOffset {
constexpr size_t kMagic = 0;
constexpr size_t kVersion = 4;
constexpr size_t kType = 5;
constexpr size_t kPayloadLength = 6;
constexpr size_t kSequence = 8;
constexpr size_t kStatus = 12;
}  // namespace HeaderOffset

namespace Type {
constexpr uint8_t kInquiry = 0x01;
constexpr uint8_t kAnswer = 0x02;
constexpr uint8_t kAnnounce = 0x03;
constexpr uint8_t kGoodbye = 0x04;
constexpr uint8_t kChallenge = 0x10;
constexpr uint8_t kChallengeAnswer = 0x11;
constexpr uint8_t kSetNetParam = 0x12;
constexpr uint8_t kSetNetParamAnswer = 0x13;
constexpr uint8_t kResetPassword = 0x14;
constexpr uint8_t kResetPasswordAnswer = 0x15;
}  // namespace Type

namespace Status {
constexpr uint32_t kOk = 0;
constexpr uint32_t kProofWrong = 1;
constexpr uint32_t kNonceBad = 2;
constexpr uint32_t kValueBad = 3;
constexpr uint32_t kLocked = 4;
}  // namespace Status

namespace Purpose {
constexpr uint8_t kNetParam = 1;
constexpr uint8_t kPasswordReset = 2;
}  // namespace Purpose

// Text bounds (the uint8 length prefix excluded).
namespace TextMax {
constexpr size_t kSerial = 47;
constexpr size_t kMac = 19;
constexpr size_t kAddress = 15;     // in the device information
constexpr size_t kNewAddress = 16;  // in SET_NET_PARAM
constexpr size_t kVersionText = 19;
constexpr size_t kName = 23;
constexpr size_t kDescription = 23;
}  // namespace TextMax

namespace InfoOffset {
constexpr size_t kClass = 0;
constexpr size_t kSdkPort = 4;
constexpr size_t kGatewayFlag = 6;
constexpr size_t kTexts = 8;
}  // namespace InfoOffset

namespace ChallengeOffset {
constexpr size_t kPurpose = 0;
constexpr size_t kText = 4;
constexpr size_t kAnswerNonce = 4;
constexpr size_t kAnswerSize = 4 + kNonceSize;
}  // namespace ChallengeOffset

namespace NetParamOffset {
constexpr size_t kNonce = 0;
constexpr size_t kPort = 32;
constexpr size_t kTexts = 36;
}  // namespace NetParamOffset

namespace ResetOffset {
constexpr size_t kNonce = 0;
constexpr size_t kSerial = 32;
}  // namespace ResetOffset

}  // namespace Dsc

using Nonce = std::array<uint8_t, Dsc::kNonceSize>;

struct SDscHeader {
  uint8_t byType = 0;
  uint32_t dwSequence = 0;
  uint32_t dwStatus = 0;
};

// Checks size, magic, version and payload length; the payload starts at kHeaderSize.
bool DecodeDscHeader(const uint8_t* pData, size_t nSize, SDscHeader& header);
Bytes EncodeDscMessage(uint8_t byType, uint32_t dwSequence, uint32_t dwStatus,
                       const Bytes& vecPayload);

struct SDscDeviceInfo {
  uint32_t dwClass = 0;
  uint16_t wSdkPort = 0;
  bool bGatewayFlag = false;
  std::string strSerial;
  std::string strMac;
  std::string strAddress;
  std::string strMask;
  std::string strGateway;
  std::string strSoftwareVersion;
  std::string strHardwareVersion;
  std::string strName;
  std::string strDescription;
};

// Texts longer than their bound are cut (at a UTF-8 character boundary).
Bytes BuildDscDeviceInfo(const SDscDeviceInfo& info);
Bytes BuildDscGoodbye(const std::string& strSerial);
Bytes BuildDscChallengeAnswer(uint8_t byPurpose, const Nonce& nonce);

struct SDscChallenge {
  uint8_t byPurpose = 0;
  std::string strKey;  // MAC text (purpose 1) or serial number (purpose 2)
};

struct SDscNetParam {
  Nonce nonce{};
  uint16_t wPort = 0;
  std::string strMac;
  std::string strAddress;
  std::string strMask;
  std::string strGateway;  // empty: unchanged
  size_t nProofOffset = 0;
  std::array<uint8_t, Dsc::kProofSize> proof{};
};

struct SDscResetPassword {
  Nonce nonce{};
  std::string strSerial;
  size_t nProofOffset = 0;
  std::array<uint8_t, Dsc::kProofSize> proof{};
};

// False when the payload is malformed (the datagram is then dropped).
bool ParseDscChallenge(const uint8_t* pPayload, size_t nSize, SDscChallenge& request);
bool ParseDscNetParam(const uint8_t* pPayload, size_t nSize, SDscNetParam& request);
bool ParseDscResetPassword(const uint8_t* pPayload, size_t nSize, SDscResetPassword& request);

// Dotted-decimal IPv4 (four numbers 0 to 255, nothing else) and contiguous masks.
bool ParseDottedQuad(const std::string& strText, uint32_t& dwAddress);
bool IsContiguousMask(uint32_t dwMask);
// The text cut to at most nMax bytes without splitting a UTF-8 character.
std::string CutText(const std::string& strText, size_t nMax);

}  // namespace transim
