#pragma once
// Encoding and checking of the 24-byte frame header.

#include <array>
#include <cstdint>
#include <vector>

#include "ByteOrder.h"
#include "WireLayout.h"

namespace DevNetKit::wire {

struct SFrameHeader {
  uint16_t wCommand = 0;
  uint32_t dwSequence = 0;
  uint32_t dwSession = 0;
  uint32_t dwStatus = 0;
  uint32_t dwPayloadLength = 0;
};

std::array<uint8_t, kHeaderSize> EncodeFrameHeader(const SFrameHeader& struHeader);

// Header followed by the payload; the header's length field is set from the payload.
std::vector<uint8_t> EncodeFrame(SFrameHeader struHeader, const std::vector<uint8_t>& vecPayload);

// DNK_NOERROR, or DNK_PROTOCOL_ERROR for a short buffer, wrong magic or version, or a
// payload length above kMaxPayload.
uint32_t DecodeFrameHeader(SByteSpan struBytes, SFrameHeader& struHeader);

// Whether an answer belongs to the request (command with the answer bit, same sequence):
// DNK_PROTOCOL_ERROR if not, else the answer's status.
uint32_t CheckAnswerHeader(const SFrameHeader& struAnswer, uint16_t wRequestCommand,
                           uint32_t dwRequestSequence);

}  // namespace DevNetKit::wire
