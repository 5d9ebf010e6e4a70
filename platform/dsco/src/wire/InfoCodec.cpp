/*
 * Encodes and decodes the device information of ANSWER and ANNOUNCE and the single serial text of
 * GOODBYE. Device information is an 8-byte fixed part and nine length-prefixed texts. Their order
 * and bounds come from one table, so the encoder and decoder agree on them. Decoding also demands
 * numeric address texts and no leftover bytes.
 */
#include "InfoCodec.h"

#include <tuple>

#include "AddressText.h"
#include "ByteIo.h"

namespace Dsco::wire {
namespace {

// The nine texts in wire order with their bounds.
struct STextField {
  std::string SDeviceInfo::*pMember;
  size_t nMin;
  size_t nMax;
};

constexpr size_t kMinAddress = 7;  // "0.0.0.0"
const STextField kTextFields[] = {
    {&SDeviceInfo::strSerial, 1, kSerialMax},
    {&SDeviceInfo::strMac, 1, kMacMax},
    {&SDeviceInfo::strAddress, kMinAddress, kAddressMax},
    {&SDeviceInfo::strMask, kMinAddress, kAddressMax},
    {&SDeviceInfo::strGateway, 0, kAddressMax},
    {&SDeviceInfo::strSoftwareVersion, 0, kVersionTextMax},
    {&SDeviceInfo::strHardwareVersion, 0, kVersionTextMax},
    {&SDeviceInfo::strName, 0, kNameMax},
    {&SDeviceInfo::strDescription, 0, kNameMax},
};

}  // namespace

bool SDeviceInfo::operator==(const SDeviceInfo& other) const {
  auto tie = [](const SDeviceInfo& s) {
    return std::tie(s.dwDeviceClass, s.wPort, s.byGatewayFlag, s.strSerial, s.strMac, s.strAddress,
                    s.strMask, s.strGateway, s.strSoftwareVersion, s.strHardwareVersion, s.strName,
                    s.strDescription);
  };
  return tie(*this) == tie(other);
}

bool EncodeDeviceInfo(const SDeviceInfo& struInfo, std::vector<uint8_t>& vecPayload) {
  vecPayload.clear();
  PutU32(vecPayload, struInfo.dwDeviceClass);
  PutU16(vecPayload, struInfo.wPort);
  vecPayload.push_back(struInfo.byGatewayFlag);
  vecPayload.push_back(0);
  for (const STextField& field : kTextFields) {
    const std::string& strText = struInfo.*field.pMember;
    // PutText checks only the maximum, so the minimum is tested here; on failure vecPayload is
    // left holding a partial encoding.
    if (strText.size() < field.nMin || !PutText(vecPayload, strText, field.nMax)) return false;
  }
  return true;
}

bool DecodeDeviceInfo(SByteSpan struPayload, SDeviceInfo& struInfo) {
  CByteReader reader(struPayload.pData, struPayload.nSize);
  uint8_t byReserved = 0;
  if (!reader.ReadU32(struInfo.dwDeviceClass) || !reader.ReadU16(struInfo.wPort) ||
      !reader.ReadU8(struInfo.byGatewayFlag) || !reader.ReadU8(byReserved)) {
    return false;
  }
  // The reserved byte is read but not checked; port 0 and a gateway flag other than 0 or 1 are
  // dropped.
  if (struInfo.wPort == 0 || struInfo.byGatewayFlag > 1) return false;
  for (const STextField& field : kTextFields) {
    if (!reader.ReadText(struInfo.*field.pMember, field.nMin, field.nMax)) return false;
  }
  // A name or a malformed number in an address field would be shown, logged in to or
  // sent to as if it were an address.
  if (!IsNumericAddress(struInfo.strAddress) || !IsNumericAddress(struInfo.strMask) ||
      (!struInfo.strGateway.empty() && !IsNumericAddress(struInfo.strGateway))) {
    return false;
  }
  // AtEnd rejects a payload with bytes after the ninth text.
  return reader.AtEnd();
}

bool EncodeGoodbye(const std::string& strSerial, std::vector<uint8_t>& vecPayload) {
  vecPayload.clear();
  return !strSerial.empty() && PutText(vecPayload, strSerial, kSerialMax);
}

bool DecodeGoodbye(SByteSpan struPayload, std::string& strSerial) {
  CByteReader reader(struPayload.pData, struPayload.nSize);
  return reader.ReadText(strSerial, 1, kSerialMax) && reader.AtEnd();
}

}  // namespace Dsco::wire
