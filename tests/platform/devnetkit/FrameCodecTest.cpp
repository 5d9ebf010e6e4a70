// The frame header: exact bytes on the wire, round trip, and what a receiver rejects.

#include <gtest/gtest.h>

#include <vector>

#include "DevNetKit/DevNetKit.h"
#include "wire/FrameCodec.h"

using namespace DevNetKit::wire;

namespace {

// A header that decodes cleanly: command kCmdGetConfig, the given payload length, every other
// field defaulted. The cases below corrupt one thing in it.
std::vector<uint8_t> ValidHeaderBytes(uint32_t dwLength = 0) {
  SFrameHeader struHeader;
  struHeader.wCommand = kCmdGetConfig;
  struHeader.dwPayloadLength = dwLength;
  const auto arr = EncodeFrameHeader(struHeader);
  return {arr.begin(), arr.end()};
}

}  // namespace

TEST(FrameCodec, HeaderBytesFollowTheDocumentedLayout) {
  SFrameHeader struHeader;
  struHeader.wCommand = 0x8012;
  struHeader.dwSequence = 0x04030201;
  struHeader.dwSession = 0xA0B0C0D0;
  struHeader.dwStatus = 41;
  struHeader.dwPayloadLength = 0x00100000;
  const auto arr = EncodeFrameHeader(struHeader);
  // A 4-byte magic, then version 1 as a little-endian 16-bit value, then each field low byte
  // first. For example, command 0x8012 becomes 0x12 0x80, sequence 0x04030201 becomes 01 02 03 04,
  // and payload length 0x00100000 becomes 00 00 10 00. That is 24 bytes in all.
  const std::vector<uint8_t> vecExpected = {'V',  'D',  'N',  'K',  1,    0,    0x12, 0x80,
                                            0x01, 0x02, 0x03, 0x04, 0xD0, 0xC0, 0xB0, 0xA0,
                                            41,   0,    0,    0,    0,    0,    0x10, 0};
  EXPECT_EQ(std::vector<uint8_t>(arr.begin(), arr.end()), vecExpected);

  SFrameHeader struDecoded;
  // Decoding the same bytes must give back every field.
  ASSERT_EQ(DecodeFrameHeader(SByteSpan{arr.data(), arr.size()}, struDecoded), 0u);
  EXPECT_EQ(struDecoded.wCommand, struHeader.wCommand);
  EXPECT_EQ(struDecoded.dwSequence, struHeader.dwSequence);
  EXPECT_EQ(struDecoded.dwSession, struHeader.dwSession);
  EXPECT_EQ(struDecoded.dwStatus, struHeader.dwStatus);
  EXPECT_EQ(struDecoded.dwPayloadLength, struHeader.dwPayloadLength);
}

// kMaxPayload itself decodes, and the case one above it fails below, so together they pin the
// exact bound.
TEST(FrameCodec, LargestPayloadIsAccepted) {
  const auto vecBytes = ValidHeaderBytes(kMaxPayload);
  SFrameHeader struHeader;
  EXPECT_EQ(DecodeFrameHeader(SByteSpan{vecBytes.data(), vecBytes.size()}, struHeader), 0u);
}

// Bytes 0 to 3 are the magic and bytes 4 and 5 the version, so setting byte 5 to 1 gives version
// 0x0101.
TEST(FrameCodec, MalformedHeadersAreProtocolErrors) {
  struct SCase {
    const char* pszName;
    size_t nOffset;  // byte to change, or SIZE_MAX for none
    uint8_t byValue;
    size_t nTruncateTo;
    uint32_t dwLength;
  };
  const SCase arrCases[] = {
      {"wrong magic", 0, 'X', kHeaderSize, 0},
      {"wrong last magic byte", 3, 'k', kHeaderSize, 0},
      {"version 2", 4, 2, kHeaderSize, 0},
      {"version high byte", 5, 1, kHeaderSize, 0},
      {"payload one above the bound", SIZE_MAX, 0, kHeaderSize, kMaxPayload + 1},
      {"payload length all ones", SIZE_MAX, 0, kHeaderSize, 0xFFFFFFFFu},
      {"truncated header", SIZE_MAX, 0, kHeaderSize - 1, 0},
      {"empty input", SIZE_MAX, 0, 0, 0},
  };
  for (const auto& c : arrCases) {
    auto vecBytes = ValidHeaderBytes(c.dwLength);
    // The byte is changed before truncating. Truncating to kHeaderSize keeps the whole header, and
    // 0 leaves no input at all.
    if (c.nOffset != SIZE_MAX) vecBytes[c.nOffset] = c.byValue;
    vecBytes.resize(c.nTruncateTo);
    SFrameHeader struHeader;
    EXPECT_EQ(DecodeFrameHeader(SByteSpan{vecBytes.data(), vecBytes.size()}, struHeader),
              uint32_t{DNK_PROTOCOL_ERROR})
        << c.pszName;
  }
  SFrameHeader struHeader;
  // A null pointer with a full header's length must be refused rather than read.
  EXPECT_EQ(DecodeFrameHeader(SByteSpan{nullptr, kHeaderSize}, struHeader),
            uint32_t{DNK_PROTOCOL_ERROR});
}

// A matching answer yields its own status, 0 or a device error. A wrong sequence or command, or a
// missing kAnswerBit, yields DNK_PROTOCOL_ERROR even while dwStatus still holds
// DNK_PASSWORD_ERROR, so the header match is checked before the status.
TEST(FrameCodec, AnswerMustMatchItsRequest) {
  SFrameHeader struAnswer;
  struAnswer.wCommand = kCmdLogin | kAnswerBit;
  struAnswer.dwSequence = 7;
  EXPECT_EQ(CheckAnswerHeader(struAnswer, kCmdLogin, 7), 0u);
  struAnswer.dwStatus = DNK_PASSWORD_ERROR;
  EXPECT_EQ(CheckAnswerHeader(struAnswer, kCmdLogin, 7), uint32_t{DNK_PASSWORD_ERROR});
  EXPECT_EQ(CheckAnswerHeader(struAnswer, kCmdLogin, 8), uint32_t{DNK_PROTOCOL_ERROR});
  EXPECT_EQ(CheckAnswerHeader(struAnswer, kCmdHello, 7), uint32_t{DNK_PROTOCOL_ERROR});
  struAnswer.wCommand = kCmdLogin;  // a request echoed back is not an answer
  EXPECT_EQ(CheckAnswerHeader(struAnswer, kCmdLogin, 7), uint32_t{DNK_PROTOCOL_ERROR});
}
