/*
 * Builds a named table of datagrams that the decoding in CodecTest must refuse and that a running
 * discovery must drop and count. Most entries start from ValidAnswer, an ANSWER with sequence 7
 * and status 0 carrying SampleInfo, and change one thing. fnSetLength rewrites the payload length
 * in bytes 6 and 7, low byte first, so a size change leaves only the intended fault. The address
 * and gateway cases go through the regular encoder, which accepts those texts, so the fault lies
 * only in the address check.
 */
#pragma once
// Datagrams a client must drop, each made from a valid ANSWER by one fault.

#include <string>
#include <utility>
#include <vector>

#include "FakeDscoDevice.h"
#include "wire/DatagramCodec.h"

namespace DscoTest {

struct SBadDatagram {
  const char* pszName;
  std::vector<uint8_t> vecBytes;
};

inline std::vector<uint8_t> ValidAnswer(const std::string& strSerial = "TR0123456789") {
  std::vector<uint8_t> vecPayload;
  Dsco::wire::EncodeDeviceInfo(SampleInfo(strSerial), vecPayload);
  return Dsco::wire::EncodeDatagram(Dsco::wire::kAnswer, 7, 0, vecPayload);
}

inline std::vector<SBadDatagram> BadDatagrams() {
  using namespace Dsco::wire;
  // Offset of the serial length byte, just past the header and the fixed info fields.
  constexpr size_t kSerialLengthAt = kHeaderSize + sizeof(SInfoFixed);
  auto fnMutate = [](auto fnChange) {
    std::vector<uint8_t> vecBytes = ValidAnswer();
    fnChange(vecBytes);
    return vecBytes;
  };
  auto fnSetLength = [](std::vector<uint8_t>& vecBytes) {  // keep the header consistent
    const size_t nPayload = vecBytes.size() - kHeaderSize;
    vecBytes[6] = static_cast<uint8_t>(nPayload);
    vecBytes[7] = static_cast<uint8_t>(nPayload >> 8);
  };
  // The header's length field agrees with the padded size, so only the total size above
  // kMaxDatagram is wrong.
  std::vector<uint8_t> vecOversized = EncodeDatagram(kAnswer, 1, 0, {});
  vecOversized.resize(kMaxDatagram + 1);
  fnSetLength(vecOversized);
  // A goodbye whose payload is a single zero length byte, that is an empty serial, which
  // EncodeGoodbye itself refuses.
  std::vector<uint8_t> vecGoodbyeEmpty = EncodeDatagram(kGoodbye, 1, 0, {0});
  // Address texts that fit their fields but are not numeric addresses.
  auto fnWithInfo = [](auto fnChange) {
    SDeviceInfo struInfo = SampleInfo();
    fnChange(struInfo);
    std::vector<uint8_t> vecPayload;
    EncodeDeviceInfo(struInfo, vecPayload);
    return EncodeDatagram(kAnswer, 7, 0, vecPayload);
  };
  return {
      {"shorter than a header", fnMutate([](auto& v) { v.resize(10); })},
      {"oversized", vecOversized},
      {"wrong magic", fnMutate([](auto& v) { v[0] = 'X'; })},
      {"wrong version", fnMutate([](auto& v) { v[4] = 2; })},
      {"payload length above the datagram", fnMutate([](auto& v) { v[6] += 1; })},
      {"truncated payload", fnMutate([&](auto& v) {
         // The length is fixed up after dropping the last byte, so the header agrees and the info
         // fields are one byte short.
         v.pop_back();
         fnSetLength(v);
       })},
      {"trailing byte", fnMutate([&](auto& v) {
         // One zero byte after a complete info payload, with the length updated to include it.
         v.push_back(0);
         fnSetLength(v);
       })},
      {"text length pointing outside", fnMutate([](auto& v) {
         // 47 is within the serial bound, but the datagram is cut 10 bytes after the length byte.
         v[kSerialLengthAt] = 47;
         v.resize(kSerialLengthAt + 10);
       })},
      {"text above its bound", fnMutate([](auto& v) { v[kSerialLengthAt] = 48; })},
      {"NUL inside a text", fnMutate([](auto& v) { v[kSerialLengthAt + 2] = 0; })},
      {"non-zero status", fnMutate([](auto& v) { v[12] = 1; })},
      {"unknown type", fnMutate([](auto& v) { v[5] = 0x7F; })},
      {"inquiry at a client", EncodeDatagram(kInquiry, 1, 0, {})},
      {"goodbye without serial", vecGoodbyeEmpty},
      {"address a name", fnWithInfo([](auto& i) { i.strAddress = "evil.example"; })},
      {"address out of range", fnWithInfo([](auto& i) { i.strAddress = "999.999.999.99"; })},
      {"address with a leading zero", fnWithInfo([](auto& i) { i.strAddress = "127.0.0.010"; })},
      {"address with three parts", fnWithInfo([](auto& i) { i.strAddress = "127.0.1"; })},
      {"address with a zone", fnWithInfo([](auto& i) { i.strAddress = "fe80::1%eth0"; })},
      {"mask a name", fnWithInfo([](auto& i) { i.strMask = "mask.example"; })},
      {"gateway a name", fnWithInfo([](auto& i) { i.strGateway = "gw.example"; })},
  };
}

}  // namespace DscoTest
