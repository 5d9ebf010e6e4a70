/*
 * Encodes and decodes the discovery datagrams. The fixed 16-byte header is checked against magic,
 * version and an exact payload length. Builders lay out fixed fields, then length-prefixed texts.
 * Parsers walk a payload with CPayloadReader and refuse it on any overrun or leftover byte. Texts
 * are written through CutText so each one fits its one-byte length and its bound, and readers take
 * a minimum and a maximum per field. Signed requests end with a 32-byte proof whose start offset
 * is recorded, so the caller can authenticate every byte before it.
 */
#include "DiscoveryRecords.h"

#include <algorithm>

namespace transim {

namespace {

constexpr uint8_t kMagic[4] = {'V', 'D', 'S', 'C'};

// Writes one length byte, then the text. CutText keeps the text within nMax, and every nMax passed
// here is at most 47, so the cast to uint8_t cannot wrap.
void AppendText(Bytes& vecOut, const std::string& strText, size_t nMax) {
  const std::string strCut = CutText(strText, nMax);
  vecOut.push_back(static_cast<uint8_t>(strCut.size()));
  vecOut.insert(vecOut.end(), strCut.begin(), strCut.end());
}

// A text field: length byte, then the bytes; refused above its bound, below its minimum,
// past the payload's end or with a NUL inside.
bool ReadText(CPayloadReader& reader, size_t nMin, size_t nMax, std::string& strOut) {
  const uint8_t* pLength = nullptr;
  const uint8_t* pText = nullptr;
  // Take fails before any dereference, so *pLength is read only once a byte was available, and the
  // NUL search covers exactly the taken bytes. For example, a length byte of 5 with only 3 bytes
  // left fails at the second Take.
  if (!reader.Take(1, pLength) || *pLength < nMin || *pLength > nMax ||
      !reader.Take(*pLength, pText) || std::find(pText, pText + *pLength, 0) != pText + *pLength) {
    return false;
  }
  strOut.assign(reinterpret_cast<const char*>(pText), *pLength);
  return true;
}

bool ReadNonce(CPayloadReader& reader, Nonce& nonce) {
  const uint8_t* pNonce = nullptr;
  if (!reader.Take(Dsc::kNonceSize, pNonce)) {
    return false;
  }
  std::copy(pNonce, pNonce + Dsc::kNonceSize, nonce.begin());
  return true;
}

// The proof ends the payload exactly.
bool ReadProof(CPayloadReader& reader, size_t nSize, size_t& nOffset,
               std::array<uint8_t, Dsc::kProofSize>& proof) {
  const uint8_t* pProof = nullptr;
  // nOffset counts the payload bytes before the proof, which is the span the proof covers. For a
  // reset request with a 6-byte serial it is 32 + 1 + 6 = 39.
  nOffset = nSize - reader.Remaining();
  // Remaining() must be zero after the proof, so any trailing byte makes the whole request
  // malformed.
  if (!reader.Take(Dsc::kProofSize, pProof) || reader.Remaining() != 0) {
    return false;
  }
  std::copy(pProof, pProof + Dsc::kProofSize, proof.begin());
  return true;
}

}  // namespace

bool DecodeDscHeader(const uint8_t* pData, size_t nSize, SDscHeader& header) {
  // The declared payload length must equal the bytes received beyond the header. With the
  // 1024-byte cap, a payload is at most 1008 bytes. The size test comes first, so the magic and
  // length reads only happen when nSize is at least kHeaderSize.
  if (nSize < Dsc::kHeaderSize || nSize > Dsc::kMaxDatagram ||
      !std::equal(kMagic, kMagic + 4, pData + Dsc::HeaderOffset::kMagic) ||
      pData[Dsc::HeaderOffset::kVersion] != Dsc::kVersion ||
      ReadU16(pData + Dsc::HeaderOffset::kPayloadLength) != nSize - Dsc::kHeaderSize) {
    return false;
  }
  header.byType = pData[Dsc::HeaderOffset::kType];
  header.dwSequence = ReadU32(pData + Dsc::HeaderOffset::kSequence);
  header.dwStatus = ReadU32(pData + Dsc::HeaderOffset::kStatus);
  return true;
}

Bytes EncodeDscMessage(uint8_t byType, uint32_t dwSequence, uint32_t dwStatus,
                       const Bytes& vecPayload) {
  Bytes vecOut;
  vecOut.reserve(Dsc::kHeaderSize + vecPayload.size());  // one allocation for header and payload
  vecOut.resize(Dsc::kHeaderSize, 0);
  std::copy(kMagic, kMagic + 4, vecOut.begin() + Dsc::HeaderOffset::kMagic);
  vecOut[Dsc::HeaderOffset::kVersion] = Dsc::kVersion;
  vecOut[Dsc::HeaderOffset::kType] = byType;
  // The length is written as 16 bits, the same width DecodeDscHeader reads back and compares
  // against the received size.
  WriteU16(vecOut.data() + Dsc::HeaderOffset::kPayloadLength,
           static_cast<uint16_t>(vecPayload.size()));
  WriteU32(vecOut.data() + Dsc::HeaderOffset::kSequence, dwSequence);
  WriteU32(vecOut.data() + Dsc::HeaderOffset::kStatus, dwStatus);
  vecOut.insert(vecOut.end(), vecPayload.begin(), vecPayload.end());
  return vecOut;
}

Bytes BuildDscDeviceInfo(const SDscDeviceInfo& info) {
  // The fixed fields fill the first kTexts (8) bytes, zero-initialised, so the byte after the
  // gateway flag stays 0. The nine texts follow in the order the reader must take them.
  Bytes vecOut(Dsc::InfoOffset::kTexts, 0);
  WriteU32(vecOut.data() + Dsc::InfoOffset::kClass, info.dwClass);
  WriteU16(vecOut.data() + Dsc::InfoOffset::kSdkPort, info.wSdkPort);
  vecOut[Dsc::InfoOffset::kGatewayFlag] = info.bGatewayFlag ? 1 : 0;
  AppendText(vecOut, info.strSerial, Dsc::TextMax::kSerial);
  AppendText(vecOut, info.strMac, Dsc::TextMax::kMac);
  AppendText(vecOut, info.strAddress, Dsc::TextMax::kAddress);
  AppendText(vecOut, info.strMask, Dsc::TextMax::kAddress);
  AppendText(vecOut, info.strGateway, Dsc::TextMax::kAddress);
  AppendText(vecOut, info.strSoftwareVersion, Dsc::TextMax::kVersionText);
  AppendText(vecOut, info.strHardwareVersion, Dsc::TextMax::kVersionText);
  AppendText(vecOut, info.strName, Dsc::TextMax::kName);
  AppendText(vecOut, info.strDescription, Dsc::TextMax::kDescription);
  return vecOut;
}

// The GOODBYE payload is the serial alone, as one length-prefixed text.
Bytes BuildDscGoodbye(const std::string& strSerial) {
  Bytes vecOut;
  AppendText(vecOut, strSerial, Dsc::TextMax::kSerial);
  return vecOut;
}

Bytes BuildDscChallengeAnswer(uint8_t byPurpose, const Nonce& nonce) {
  // A fixed 36 bytes: the purpose byte, three zero bytes, then the 32-byte nonce at offset 4.
  Bytes vecOut(Dsc::ChallengeOffset::kAnswerSize, 0);
  vecOut[Dsc::ChallengeOffset::kPurpose] = byPurpose;
  std::copy(nonce.begin(), nonce.end(), vecOut.begin() + Dsc::ChallengeOffset::kAnswerNonce);
  return vecOut;
}

bool ParseDscChallenge(const uint8_t* pPayload, size_t nSize, SDscChallenge& request) {
  CPayloadReader reader(pPayload, nSize);
  const uint8_t* pFixed = nullptr;
  // The first kText (4) bytes carry the purpose at offset 0. The key text follows, needs at least
  // one byte, and must end the payload.
  if (!reader.Take(Dsc::ChallengeOffset::kText, pFixed) ||
      !ReadText(reader, 1, Dsc::TextMax::kSerial, request.strKey) || reader.Remaining() != 0) {
    return false;
  }
  request.byPurpose = pFixed[Dsc::ChallengeOffset::kPurpose];
  // Only purposes 1 and 2 pass, which lets the responder index its two nonce slots with byPurpose
  // - 1.
  return request.byPurpose == Dsc::Purpose::kNetParam ||
         request.byPurpose == Dsc::Purpose::kPasswordReset;
}

bool ParseDscNetParam(const uint8_t* pPayload, size_t nSize, SDscNetParam& request) {
  CPayloadReader reader(pPayload, nSize);
  const uint8_t* pFixed = nullptr;
  // The layout is a 32-byte nonce, then kTexts - kPort (4) fixed bytes whose first two hold the
  // port, then four texts and the proof.
  if (!ReadNonce(reader, request.nonce) ||
      !reader.Take(Dsc::NetParamOffset::kTexts - Dsc::NetParamOffset::kPort, pFixed)) {
    return false;
  }
  request.wPort = ReadU16(pFixed);
  // Only the gateway may be empty (minimum 0). The && chain stops at the first bad field, so
  // request may be left partly filled when false is returned.
  return ReadText(reader, 1, Dsc::TextMax::kMac, request.strMac) &&
         ReadText(reader, 1, Dsc::TextMax::kNewAddress, request.strAddress) &&
         ReadText(reader, 1, Dsc::TextMax::kNewAddress, request.strMask) &&
         ReadText(reader, 0, Dsc::TextMax::kNewAddress, request.strGateway) &&
         ReadProof(reader, nSize, request.nProofOffset, request.proof);
}

bool ParseDscResetPassword(const uint8_t* pPayload, size_t nSize, SDscResetPassword& request) {
  CPayloadReader reader(pPayload, nSize);
  return ReadNonce(reader, request.nonce) &&
         ReadText(reader, 1, Dsc::TextMax::kSerial, request.strSerial) &&
         ReadProof(reader, nSize, request.nProofOffset, request.proof);
}

bool ParseDottedQuad(const std::string& strText, uint32_t& dwAddress) {
  uint32_t dwResult = 0;
  size_t nPos = 0;
  for (int iPart = 0; iPart < 4; ++iPart) {
    if (iPart > 0) {
      if (nPos >= strText.size() || strText[nPos] != '.') {
        return false;
      }
      ++nPos;
    }
    uint32_t dwPart = 0;
    size_t nDigits = 0;
    while (nPos < strText.size() && strText[nPos] >= '0' && strText[nPos] <= '9' && nDigits < 3) {
      dwPart = dwPart * 10 + static_cast<uint32_t>(strText[nPos] - '0');
      ++nPos;
      ++nDigits;
    }
    if (nDigits == 0 || dwPart > 255) {
      return false;
    }
    dwResult = (dwResult << 8) | dwPart;
  }
  if (nPos != strText.size()) {
    return false;
  }
  dwAddress = dwResult;
  return true;
}

bool IsContiguousMask(uint32_t dwMask) {
  const uint32_t dwInverted = ~dwMask;
  return (dwInverted & (dwInverted + 1)) == 0;
}

std::string CutText(const std::string& strText, size_t nMax) {
  if (strText.size() <= nMax) {
    return strText;
  }
  // strText[nMax] exists because size > nMax. For "ab" followed by a two-byte character and nMax
  // 3, index 3 is a continuation byte, so nLength drops to 2 and "ab" is kept.
  size_t nLength = nMax;
  // Step back over continuation bytes (10xxxxxx) so that no character is split.
  while (nLength > 0 && (static_cast<uint8_t>(strText[nLength]) & 0xC0) == 0x80) {
    --nLength;
  }
  return strText.substr(0, nLength);
}

}  // namespace transim
