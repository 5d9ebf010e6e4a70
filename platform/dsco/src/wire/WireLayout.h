#pragma once
// Byte layouts of the discovery datagrams (docs/protocol.md section 9). The codec reads and
// writes at these structs' offsets, little-endian, so the structs are the layout.

#include <cstddef>
#include <cstdint>

namespace Dsco::wire {

constexpr uint8_t kMagic[4] = {'V', 'D', 'S', 'C'};
constexpr uint8_t kVersion = 1;
constexpr size_t kMaxDatagram = 1024;
constexpr size_t kNonceSize = 32;
constexpr size_t kProofSize = 32;
constexpr size_t kMaxKeySize = 64;  // password or security code bytes

// Text bounds (longest text, in bytes).
constexpr size_t kSerialMax = 47;
constexpr size_t kMacMax = 19;
constexpr size_t kAddressMax = 15;
constexpr size_t kVersionTextMax = 19;
constexpr size_t kNameMax = 23;
constexpr size_t kNewAddressMax = 16;

enum EType : uint8_t {
  kInquiry = 0x01,
  kAnswer = 0x02,
  kAnnounce = 0x03,
  kGoodbye = 0x04,
  kChallenge = 0x10,
  kChallengeAnswer = 0x11,
  kSetNetParam = 0x12,
  kSetNetParamAnswer = 0x13,
  kResetPassword = 0x14,
  kResetPasswordAnswer = 0x15,
};

enum EPurpose : uint8_t { kPurposeNetParam = 1, kPurposeResetPassword = 2 };

struct SHeader {
  uint8_t abyMagic[4];
  uint8_t byVersion;
  uint8_t byType;
  uint16_t wPayloadLength;
  uint32_t dwSequence;
  uint32_t dwStatus;
};
static_assert(sizeof(SHeader) == 16);
static_assert(offsetof(SHeader, byVersion) == 4);
static_assert(offsetof(SHeader, byType) == 5);
static_assert(offsetof(SHeader, wPayloadLength) == 6);
static_assert(offsetof(SHeader, dwSequence) == 8);
static_assert(offsetof(SHeader, dwStatus) == 12);
constexpr size_t kHeaderSize = sizeof(SHeader);
constexpr size_t kMaxPayload = kMaxDatagram - kHeaderSize;

// Fixed start of ANSWER / ANNOUNCE; nine texts follow.
struct SInfoFixed {
  uint32_t dwDeviceClass;
  uint16_t wPort;
  uint8_t byGatewayFlag;
  uint8_t byReserved;
};
static_assert(sizeof(SInfoFixed) == 8);
static_assert(offsetof(SInfoFixed, wPort) == 4);
static_assert(offsetof(SInfoFixed, byGatewayFlag) == 6);

// Fixed start of CHALLENGE; the identity text follows.
struct SChallengeFixed {
  uint8_t byPurpose;
  uint8_t abyReserved[3];
};
static_assert(sizeof(SChallengeFixed) == 4);

struct SChallengeAnswer {
  uint8_t byPurpose;
  uint8_t abyReserved[3];
  uint8_t abyNonce[kNonceSize];
};
static_assert(sizeof(SChallengeAnswer) == 36);
static_assert(offsetof(SChallengeAnswer, abyNonce) == 4);

// Fixed start of SET_NET_PARAM; four texts and the proof follow.
struct SNetParamFixed {
  uint8_t abyNonce[kNonceSize];
  uint16_t wPort;
  uint16_t wReserved;
};
static_assert(sizeof(SNetParamFixed) == 36);
static_assert(offsetof(SNetParamFixed, wPort) == 32);

// A read-only view of untrusted bytes.
struct SByteSpan {
  const uint8_t* pData = nullptr;
  size_t nSize = 0;
};

}  // namespace Dsco::wire
