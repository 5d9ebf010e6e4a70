// Fuzz entry point: arbitrary bytes through the datagram decoder, every payload decoder
// and the report builder. The first byte, when present, picks a payload decoder for the
// raw bytes too, so headerless payloads are covered as well.

#include <cstddef>
#include <cstdint>
#include <string>

#include "wire/DatagramCodec.h"
#include "wire/InfoCodec.h"
#include "wire/ReportBuilder.h"
#include "wire/RequestCodec.h"

using namespace Dsco::wire;

namespace {

void DecodePayload(SByteSpan struPayload) {
  SDeviceInfo struInfo;
  if (DecodeDeviceInfo(struPayload, struInfo)) {
    DSCO_DEVICE_REPORT struReport;
    BuildReport(struInfo, DSCO_RESULT_NEW, struReport);
  }
  std::string strSerial;
  DecodeGoodbye(struPayload, strSerial);
  SChallenge struChallenge;
  DecodeChallenge(struPayload, struChallenge);
  uint8_t byPurpose = 0;
  CNonce arrNonce{};
  DecodeChallengeAnswer(struPayload, byPurpose, arrNonce);
  SNetParamRequest struNet;
  SSigned struSig;
  DecodeNetParamRequest(struPayload, struNet, struSig);
  SResetRequest struReset;
  DecodeResetRequest(struPayload, struReset, struSig);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  SDatagram struDatagram;
  if (DecodeDatagram(SByteSpan{pData, nSize}, struDatagram)) {
    DecodePayload(struDatagram.struPayload);
  }
  DecodePayload(SByteSpan{pData, nSize});
  return 0;
}
