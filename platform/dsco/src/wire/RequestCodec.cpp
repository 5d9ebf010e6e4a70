/*
 * Encodes and decodes the four payloads of the signed exchange. CHALLENGE carries a purpose and an
 * identity text. CHALLENGE_ANSWER returns the purpose and a 32-byte nonce. SET_NET_PARAM and
 * RESET_PASSWORD repeat that nonce, carry their fields and end in a 32-byte HMAC proof over the
 * type byte and all earlier payload bytes. Decoders return the signed bytes and the proof as
 * pointers into the payload, which must stay alive while they are checked.
 */
#include "RequestCodec.h"

#include "ByteIo.h"
#include "Proof.h"

namespace Dsco::wire {
namespace {

bool AppendProof(const std::string& strKey, uint8_t byType, std::vector<uint8_t>& vecPayload) {
  // Keys over 64 bytes are refused; the proof covers everything already in vecPayload and is
  // appended after it.
  if (strKey.size() > kMaxKeySize) return false;
  CDigest arrProof{};
  if (!ComputeProof(strKey, byType, SByteSpan{vecPayload.data(), vecPayload.size()}, arrProof)) {
    return false;
  }
  PutBytes(vecPayload, arrProof.data(), arrProof.size());
  return true;
}

// The proof closes the payload: it must be exactly the last kProofSize bytes.
bool ReadProof(CByteReader& reader, SByteSpan struPayload, SSigned& struSig) {
  // All bytes read so far form the signed part; exactly 32 bytes must remain, so a short or padded
  // proof fails.
  const size_t nSigned = reader.Position();
  uint8_t abyProof[kProofSize];
  if (!reader.ReadBytes(abyProof, sizeof(abyProof)) || !reader.AtEnd()) return false;
  struSig.struSigned = SByteSpan{struPayload.pData, nSigned};
  struSig.pProof = struPayload.pData + nSigned;
  return true;
}

}  // namespace

bool EncodeChallenge(const SChallenge& struIn, std::vector<uint8_t>& vecPayload) {
  vecPayload.assign({struIn.byPurpose, 0, 0, 0});
  return !struIn.strIdentity.empty() && PutText(vecPayload, struIn.strIdentity, kSerialMax);
}

bool DecodeChallenge(SByteSpan struPayload, SChallenge& struOut) {
  CByteReader reader(struPayload.pData, struPayload.nSize);
  uint8_t abyReserved[3];
  // Reserved bytes are skipped unchecked; only purposes 1 and 2 pass here, although the encoder
  // writes whatever purpose it is given.
  return reader.ReadU8(struOut.byPurpose) && reader.ReadBytes(abyReserved, 3) &&
         (struOut.byPurpose == kPurposeNetParam || struOut.byPurpose == kPurposeResetPassword) &&
         reader.ReadText(struOut.strIdentity, 1, kSerialMax) && reader.AtEnd();
}

void EncodeChallengeAnswer(uint8_t byPurpose, const CNonce& arrNonce,
                           std::vector<uint8_t>& vecPayload) {
  vecPayload.assign({byPurpose, 0, 0, 0});
  PutBytes(vecPayload, arrNonce.data(), arrNonce.size());
}

bool DecodeChallengeAnswer(SByteSpan struPayload, uint8_t& byPurpose, CNonce& arrNonce) {
  CByteReader reader(struPayload.pData, struPayload.nSize);
  uint8_t abyReserved[3];
  // Unlike DecodeChallenge, the purpose is not range-checked here; the payload must be exactly 36
  // bytes.
  return reader.ReadU8(byPurpose) && reader.ReadBytes(abyReserved, 3) &&
         reader.ReadBytes(arrNonce.data(), arrNonce.size()) && reader.AtEnd();
}

bool EncodeNetParamRequest(const SNetParamRequest& struIn, const std::string& strKey,
                           std::vector<uint8_t>& vecPayload) {
  vecPayload.clear();
  PutBytes(vecPayload, struIn.arrNonce.data(), struIn.arrNonce.size());
  PutU16(vecPayload, struIn.wPort);
  PutU16(vecPayload, 0);
  if (struIn.strMac.empty() || struIn.strAddress.empty() || struIn.strMask.empty()) return false;
  return PutText(vecPayload, struIn.strMac, kMacMax) &&
         PutText(vecPayload, struIn.strAddress, kNewAddressMax) &&
         PutText(vecPayload, struIn.strMask, kNewAddressMax) &&
         PutText(vecPayload, struIn.strGateway, kNewAddressMax) &&
         AppendProof(strKey, kSetNetParam, vecPayload);
}

bool DecodeNetParamRequest(SByteSpan struPayload, SNetParamRequest& struOut, SSigned& struSig) {
  CByteReader reader(struPayload.pData, struPayload.nSize);
  uint16_t wReserved = 0;
  return reader.ReadBytes(struOut.arrNonce.data(), struOut.arrNonce.size()) &&
         reader.ReadU16(struOut.wPort) && reader.ReadU16(wReserved) &&
         reader.ReadText(struOut.strMac, 1, kMacMax) &&
         reader.ReadText(struOut.strAddress, 1, kNewAddressMax) &&
         reader.ReadText(struOut.strMask, 1, kNewAddressMax) &&
         reader.ReadText(struOut.strGateway, 0, kNewAddressMax) &&
         ReadProof(reader, struPayload, struSig);
}

bool EncodeResetRequest(const SResetRequest& struIn, const std::string& strKey,
                        std::vector<uint8_t>& vecPayload) {
  vecPayload.clear();
  PutBytes(vecPayload, struIn.arrNonce.data(), struIn.arrNonce.size());
  // A 10-byte serial gives 32 + 11 + 32 = 75 bytes.
  return !struIn.strSerial.empty() && PutText(vecPayload, struIn.strSerial, kSerialMax) &&
         AppendProof(strKey, kResetPassword, vecPayload);
}

bool DecodeResetRequest(SByteSpan struPayload, SResetRequest& struOut, SSigned& struSig) {
  CByteReader reader(struPayload.pData, struPayload.nSize);
  return reader.ReadBytes(struOut.arrNonce.data(), struOut.arrNonce.size()) &&
         reader.ReadText(struOut.strSerial, 1, kSerialMax) &&
         ReadProof(reader, struPayload, struSig);
}

}  // namespace Dsco::wire
