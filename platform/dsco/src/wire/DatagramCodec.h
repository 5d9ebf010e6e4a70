#pragma once
// The 16-byte header of every discovery datagram and the drop rules that depend on it alone.

#include <cstdint>
#include <vector>

#include "WireLayout.h"

namespace Dsco::wire {

struct SDatagram {
  SHeader struHeader{};
  SByteSpan struPayload;  // points into the decoded bytes
};

// False (drop) when the datagram is too short or too long, the magic or version is wrong,
// or the payload length is not the datagram size minus the header.
bool DecodeDatagram(SByteSpan struBytes, SDatagram& struOut);

// Header + payload; empty when the payload is above the maximum.
std::vector<uint8_t> EncodeDatagram(uint8_t byType, uint32_t dwSequence, uint32_t dwStatus,
                                    const std::vector<uint8_t>& vecPayload);

}  // namespace Dsco::wire
