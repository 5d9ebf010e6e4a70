// Fuzz entry point: arbitrary bytes through the datagram decoder, every payload decoder,
// the address-text check and the report builder; then the same bytes as a conversation of
// up to 64 datagrams from four senders through the client's device table, which must keep
// its bounds and never move a device to a sender that did not answer its check. The first
// byte, when present, picks a payload decoder for the raw bytes too, so headerless payloads
// are covered as well.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DeviceTable.h"
#include "wire/AddressText.h"
#include "wire/DatagramCodec.h"
#include "wire/InfoCodec.h"
#include "wire/ReportBuilder.h"
#include "wire/RequestCodec.h"

using namespace Dsco::wire;

namespace {

void DecodePayload(SByteSpan struPayload) {
  SDeviceInfo struInfo;
  if (DecodeDeviceInfo(struPayload, struInfo)) {
    // What the decoder lets through is an address.
    if (!IsNumericAddress(struInfo.strAddress) || !IsNumericAddress(struInfo.strMask)) abort();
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
  IsNumericAddress(std::string_view(reinterpret_cast<const char*>(struPayload.pData),
                                    struPayload.nSize < 64 ? struPayload.nSize : 64));
}

// Chunks of [sender 0-3][length][datagram]; the table sees each as the client does.
void RunConversation(const uint8_t* pData, size_t nSize) {
  Dsco::CDeviceTable table;
  uint32_t dwFresh = 0x51000000;  // predictable here, so that inputs can answer a check
  const auto fnFresh = [&] { return ++dwFresh; };
  for (int iDatagram = 0; iDatagram < 64 && nSize >= 2; ++iDatagram) {
    const Dsco::CEndpoint sender(boost::asio::ip::address_v4::loopback(),
                                 static_cast<uint16_t>(40000 + (pData[0] & 3)));
    const size_t nLength = pData[1] < nSize - 2 ? pData[1] : nSize - 2;
    SDatagram struDatagram;
    if (DecodeDatagram(SByteSpan{pData + 2, nLength}, struDatagram)) {
      SDeviceInfo struInfo;
      std::string strSerial;
      const uint8_t byType = struDatagram.struHeader.byType;
      if ((byType == kAnswer || byType == kAnnounce) &&
          DecodeDeviceInfo(struDatagram.struPayload, struInfo)) {
        Dsco::CEndpoint before;
        const bool bKnown = table.FindBySerial(struInfo.strSerial, before);
        const auto outcome =
            table.OnInfo(struInfo, byType == kAnnounce, struDatagram.struHeader.dwSequence, sender,
                         fnFresh, std::chrono::milliseconds(60000));
        Dsco::CEndpoint after;
        table.FindBySerial(struInfo.strSerial, after);
        // A known device moves only when it answered the check with its sequence.
        if ((bKnown && after != before && !outcome.bConfirmed) ||
            (outcome.bConfirmed && byType != kAnswer)) {
          abort();
        }
      } else if (byType == kGoodbye && DecodeGoodbye(struDatagram.struPayload, strSerial)) {
        table.OnGoodbye(strSerial, sender, struInfo);
      }
    }
    if (table.Size() > Dsco::CDeviceTable::kMaxDevices) abort();
    pData += 2 + nLength;
    nSize -= 2 + nLength;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  SDatagram struDatagram;
  if (DecodeDatagram(SByteSpan{pData, nSize}, struDatagram)) {
    DecodePayload(struDatagram.struPayload);
  }
  DecodePayload(SByteSpan{pData, nSize});
  RunConversation(pData, nSize);
  return 0;
}
