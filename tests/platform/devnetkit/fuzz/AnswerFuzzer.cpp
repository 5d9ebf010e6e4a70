// Fuzz entry point: arbitrary bytes through the header decoder and every answer parser.
// The first byte picks the parser's context (request count, buffer size), so one corpus
// covers all of them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "wire/AnswerParser.h"
#include "wire/FrameCodec.h"
#include "wire/WireLayout.h"

using namespace DevNetKit::wire;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  SFrameHeader struHeader;
  DecodeFrameHeader(SByteSpan{pData, nSize}, struHeader);
  if (nSize == 0) return 0;
  const uint8_t bySelector = pData[0];
  const SByteSpan struPayload{pData + 1, nSize - 1};
  const uint32_t dwCount = (bySelector & 0x80) ? kCountAll : (bySelector & 0x0F);
  const uint32_t dwOutSize = static_cast<uint32_t>(bySelector & 0x70) * 4;

  std::vector<uint32_t> vecStatus(16);
  std::vector<uint8_t> vecOut(dwOutSize);
  uint8_t arrFixed[kDeviceInfoSize];
  char szAddress[kMaxAddressLength + 1];
  uint32_t dwA = 0, dwB = 0;
  ParseGetDeviceConfigAnswer(struPayload, dwCount, vecStatus.data(), vecOut.data(), dwOutSize);
  ParseGetDeviceConfigAnswer(struPayload, dwCount, vecStatus.data(), vecOut.data(), dwOutSize,
                             kConfigStreamIDList);
  CheckStreamIDList(struPayload);
  ParseSetDeviceConfigAnswer(struPayload, dwCount == kCountAll ? 1 : dwCount, vecStatus.data());
  ParseGetConfigAnswer(struPayload, vecOut.data(), dwOutSize, &dwA);
  ParseSetConfigAnswer(struPayload);
  ParseHelloAnswer(struPayload, arrFixed);
  ParseLoginAnswer(struPayload, arrFixed);
  ParseResolveAnswer(struPayload, szAddress, &dwA);
  ParseAlarmSetupAnswer(struPayload, dwA);
  ParseAlarmEvent(struPayload, dwA, dwB);
  return 0;
}
