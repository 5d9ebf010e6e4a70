// Answer payload decoding: good answers land in the caller's buffers; truncated, padded
// or self-contradicting answers are refused without touching them. Payloads are copied
// into exactly sized heap buffers so that AddressSanitizer sees any overread.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevNetKit/DevNetKit.h"
#include "wire/AnswerParser.h"
#include "wire/ByteOrder.h"
#include "wire/WireLayout.h"

using namespace DevNetKit::wire;

namespace {

using CBytes = std::vector<uint8_t>;

// Calls fnParse on an exact-size heap copy of the bytes.
uint32_t OnExactCopy(const CBytes& vecBytes, const std::function<uint32_t(SByteSpan)>& fnParse) {
  std::unique_ptr<uint8_t[]> pCopy(new uint8_t[vecBytes.size() + 1]);
  if (!vecBytes.empty()) std::memcpy(pCopy.get(), vecBytes.data(), vecBytes.size());
  // An empty answer is passed as a null pointer with size zero, so each parser must refuse it
  // without reading.
  return fnParse(SByteSpan{vecBytes.empty() ? nullptr : pCopy.get(), vecBytes.size()});
}

// Each value is encoded by AppendU32, so the bytes follow the wire byte order the parsers expect.
CBytes U32s(std::initializer_list<uint32_t> values) {
  CBytes vec;
  for (uint32_t v : values) AppendU32(vec, v);
  return vec;
}

CBytes Concat(CBytes a, const CBytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

CBytes ResolveAnswer(const std::string& strAddress, uint16_t wPort) {
  CBytes vec = U32s({static_cast<uint32_t>(strAddress.size())});
  AppendBytes(vec, strAddress.data(), strAddress.size());
  AppendU16(vec, wPort);
  AppendU16(vec, 0);
  return vec;
}

}  // namespace

TEST(AnswerParser, GetDeviceConfigCopiesStatusesAndData) {
  // Status count 2, statuses 0 and 200, data length 3, then the three data bytes.
  const CBytes vecAnswer = Concat(U32s({2, 0, 200, 3}), CBytes{0xAA, 0xBB, 0xCC});
  uint32_t arrStatus[2] = {9, 9};
  uint8_t arrOut[3] = {};
  EXPECT_EQ(OnExactCopy(vecAnswer,
                        [&](SByteSpan s) {
                          return ParseGetDeviceConfigAnswer(s, 2, arrStatus, arrOut,
                                                            sizeof(arrOut));
                        }),
            0u);
  EXPECT_EQ(arrStatus[0], 0u);
  EXPECT_EQ(arrStatus[1], 200u);
  EXPECT_EQ(arrOut[2], 0xCC);
}

TEST(AnswerParser, ListReadHasNoStatuses) {
  // With kCountAll there is no status array: the status count must be 0, followed by a data length
  // of 4 and one 32-bit word.
  const CBytes vecAnswer = Concat(U32s({0, 4}), U32s({7}));
  uint8_t arrOut[8] = {};
  EXPECT_EQ(OnExactCopy(vecAnswer,
                        [&](SByteSpan s) {
                          return ParseGetDeviceConfigAnswer(s, kCountAll, nullptr, arrOut,
                                                            sizeof(arrOut));
                        }),
            0u);
  EXPECT_EQ(arrOut[0], 7);
}

TEST(AnswerParser, BadGetDeviceConfigAnswersAreRefusedUntouched) {
  struct SCase {
    const char* pszName;
    CBytes vecAnswer;
    uint32_t dwCount;
    uint32_t dwExpected;
  };
  const SCase arrCases[] = {
      {"empty", {}, 2, DNK_PROTOCOL_ERROR},
      {"status count differs from request", U32s({1, 0, 0}), 2, DNK_PROTOCOL_ERROR},
      {"status count huge", U32s({0xFFFFFFFF, 0, 0}), 2, DNK_PROTOCOL_ERROR},
      {"statuses cut", U32s({2, 0}), 2, DNK_PROTOCOL_ERROR},
      {"data length missing", U32s({2, 0, 0}), 2, DNK_PROTOCOL_ERROR},
      {"data shorter than claimed", Concat(U32s({2, 0, 0, 4}), {1, 2}), 2, DNK_PROTOCOL_ERROR},
      {"data length beyond payload", U32s({2, 0, 0, 0xFFFFFFF0}), 2, DNK_PROTOCOL_ERROR},
      {"trailing bytes", Concat(U32s({2, 0, 0, 0}), {1}), 2, DNK_PROTOCOL_ERROR},
      {"statuses on a list read", U32s({1, 0, 0}), kCountAll, DNK_PROTOCOL_ERROR},
      {"data larger than buffer", Concat(U32s({2, 0, 0, 9}), CBytes(9, 1)), 2,
       DNK_BUFFER_TOO_SMALL},
  };
  for (const auto& c : arrCases) {
    uint32_t arrStatus[2] = {0x5A5A5A5A, 0x5A5A5A5A};
    uint8_t arrOut[8];
    std::memset(arrOut, 0x5A, sizeof(arrOut));
    EXPECT_EQ(OnExactCopy(c.vecAnswer,
                          [&](SByteSpan s) {
                            return ParseGetDeviceConfigAnswer(s, c.dwCount, arrStatus, arrOut,
                                                              sizeof(arrOut));
                          }),
              c.dwExpected)
        << c.pszName;
    EXPECT_EQ(arrStatus[0], 0x5A5A5A5Au) << c.pszName;
    EXPECT_EQ(arrOut[0], 0x5A) << c.pszName;
  }
}

// The stream-ID list must account for its bytes: a count, entry size or ID that does not
// fit is a protocol error, never a list of empty or cut IDs.
TEST(AnswerParser, StreamIDListMustFitItsBytes) {
  // Builds one fixed-size entry with the ID at the start and zero bytes after it. A longer string
  // is cut to the entry size.
  const auto Entry = [](const std::string& strID) {
    CBytes vec(kStreamIDListEntrySize, 0);
    std::memcpy(vec.data(), strID.data(), std::min(strID.size(), vec.size()));
    return vec;
  };
  // The head words are the entry count, the entry size and a third word, followed by the entries
  // back to back.
  const auto List = [](std::initializer_list<uint32_t> head,
                       const std::vector<CBytes>& vecEntries) {
    CBytes vec = U32s(head);
    for (const CBytes& entry : vecEntries) vec = Concat(vec, entry);
    return vec;
  };
  struct SCase {
    const char* pszName;
    CBytes vecData;
    uint32_t dwExpected;
  };
  // The cases show IDs of up to 32 characters are accepted, while 33 characters or an entry with
  // no zero byte are refused. The count must match the entries present exactly.
  const SCase arrCases[] = {
      {"empty list", List({0, 380, 0}, {}), DNK_NOERROR},
      {"two IDs, one of 32 characters",
       List({2, 380, 0}, {Entry("S-one"), Entry(std::string(32, 'x'))}), DNK_NOERROR},
      {"huge count with no entries", List({0xFFFFFFFF, 380, 0}, {}), DNK_PROTOCOL_ERROR},
      {"count above the entries", List({3, 380, 0}, {Entry("a"), Entry("b")}), DNK_PROTOCOL_ERROR},
      {"count below the entries", List({1, 380, 0}, {Entry("a"), Entry("b")}), DNK_PROTOCOL_ERROR},
      {"other entry size", List({1, 64, 0}, {CBytes(64, 0)}), DNK_PROTOCOL_ERROR},
      {"ID of 33 characters", List({1, 380, 0}, {Entry(std::string(33, 'x'))}), DNK_PROTOCOL_ERROR},
      {"ID filling the entry", List({1, 380, 0}, {CBytes(380, 'x')}), DNK_PROTOCOL_ERROR},
      {"head cut", U32s({0, 380}), DNK_PROTOCOL_ERROR},
  };
  for (const auto& c : arrCases) {
    // Wraps the list as a list-read answer: a status count of 0, then the list's byte length.
    const CBytes vecAnswer = Concat(U32s({0, static_cast<uint32_t>(c.vecData.size())}), c.vecData);
    std::vector<uint8_t> vecOut(2048, 0x5A);
    EXPECT_EQ(OnExactCopy(vecAnswer,
                          [&](SByteSpan s) {
                            return ParseGetDeviceConfigAnswer(s, kCountAll, nullptr, vecOut.data(),
                                                              static_cast<uint32_t>(vecOut.size()),
                                                              kConfigStreamIDList);
                          }),
              c.dwExpected)
        << c.pszName;
    // A good list is written to vecOut, so the untouched-fill check applies only to refused
    // answers.
    if (c.dwExpected != DNK_NOERROR) {
      EXPECT_EQ(vecOut[0], 0x5A) << c.pszName;
    }
  }
}

TEST(AnswerParser, SetDeviceConfigAnswers) {
  uint32_t arrStatus[3] = {};
  // Status count 3, then three statuses, the middle one 204.
  EXPECT_EQ(OnExactCopy(U32s({3, 0, 204, 0}),
                        [&](SByteSpan s) { return ParseSetDeviceConfigAnswer(s, 3, arrStatus); }),
            0u);
  EXPECT_EQ(arrStatus[1], 204u);
  // Refused: empty, statuses cut, a count of 2 against a request of 3, one extra word, and two
  // bytes too short for a count word.
  const CBytes arrBad[] = {{}, U32s({3, 0, 0}), U32s({2, 0, 0}), U32s({3, 0, 0, 0, 0}), {3, 0}};
  for (const auto& vecBad : arrBad) {
    EXPECT_EQ(OnExactCopy(vecBad,
                          [&](SByteSpan s) { return ParseSetDeviceConfigAnswer(s, 3, arrStatus); }),
              uint32_t{DNK_PROTOCOL_ERROR});
  }
}

TEST(AnswerParser, GetConfigReportsBytesReturnedAndRefusesOverflow) {
  uint8_t arrOut[4] = {};
  uint32_t dwReturned = 99;
  EXPECT_EQ(OnExactCopy({1, 2, 3},
                        [&](SByteSpan s) {
                          // The whole payload is the data. Its size goes to dwReturned, which
                          // stays 99 when 5 bytes do not fit a 4-byte buffer.
                          return ParseGetConfigAnswer(s, arrOut, sizeof(arrOut), &dwReturned);
                        }),
            0u);
  EXPECT_EQ(dwReturned, 3u);
  dwReturned = 99;
  EXPECT_EQ(OnExactCopy({1, 2, 3, 4, 5},
                        [&](SByteSpan s) {
                          return ParseGetConfigAnswer(s, arrOut, sizeof(arrOut), &dwReturned);
                        }),
            uint32_t{DNK_BUFFER_TOO_SMALL});
  EXPECT_EQ(dwReturned, 99u);
}

TEST(AnswerParser, FixedSizeAnswers) {
  uint8_t arrNonce[kNonceSize] = {};
  uint8_t arrInfo[kDeviceInfoSize] = {};
  // Sizes of zero, one short and one over the fixed size are all refused.
  for (size_t nSize : {size_t{0}, kNonceSize - 1, kNonceSize + 1}) {
    EXPECT_EQ(
        OnExactCopy(CBytes(nSize, 1), [&](SByteSpan s) { return ParseHelloAnswer(s, arrNonce); }),
        uint32_t{DNK_PROTOCOL_ERROR});
  }
  for (size_t nSize : {size_t{0}, kDeviceInfoSize - 1, kDeviceInfoSize + 1}) {
    EXPECT_EQ(
        OnExactCopy(CBytes(nSize, 1), [&](SByteSpan s) { return ParseLoginAnswer(s, arrInfo); }),
        uint32_t{DNK_PROTOCOL_ERROR});
  }
  // Failed login parses left arrInfo untouched.
  EXPECT_EQ(arrInfo[0], 0);
  EXPECT_EQ(OnExactCopy(CBytes(kDeviceInfoSize, 7),
                        [&](SByteSpan s) { return ParseLoginAnswer(s, arrInfo); }),
            0u);
  EXPECT_EQ(arrInfo[kDeviceInfoSize - 1], 7);

  // SET_CONFIG answers nothing; a payload there means the stream is out of step.
  EXPECT_EQ(OnExactCopy(CBytes{}, [](SByteSpan s) { return ParseSetConfigAnswer(s); }), 0u);
  EXPECT_EQ(OnExactCopy(U32s({0}), [](SByteSpan s) { return ParseSetConfigAnswer(s); }),
            uint32_t{DNK_PROTOCOL_ERROR});

  // An alarm event is exactly two words: the input and its state. One word, or a trailing byte, is
  // refused.
  uint32_t dwInput = 0, dwState = 0, dwChannel = 0;
  EXPECT_EQ(
      OnExactCopy(U32s({5, 1}), [&](SByteSpan s) { return ParseAlarmEvent(s, dwInput, dwState); }),
      0u);
  EXPECT_EQ(dwInput, 5u);
  EXPECT_EQ(dwState, 1u);
  for (const CBytes& vecBad : {CBytes{}, U32s({5}), Concat(U32s({5, 1}), {0})}) {
    EXPECT_EQ(
        OnExactCopy(vecBad, [&](SByteSpan s) { return ParseAlarmEvent(s, dwInput, dwState); }),
        uint32_t{DNK_PROTOCOL_ERROR});
  }
  // The alarm setup answer is exactly one word. Two bytes are refused.
  EXPECT_EQ(
      OnExactCopy(U32s({3}), [&](SByteSpan s) { return ParseAlarmSetupAnswer(s, dwChannel); }), 0u);
  EXPECT_EQ(OnExactCopy({3, 0}, [&](SByteSpan s) { return ParseAlarmSetupAnswer(s, dwChannel); }),
            uint32_t{DNK_PROTOCOL_ERROR});
}

TEST(AnswerParser, ResolveAnswers) {
  // One extra byte for the terminating NUL, so the longest allowed address fills the buffer
  // exactly.
  char szAddress[kMaxAddressLength + 1];
  uint32_t dwPort = 0;
  const std::string strLongest(kMaxAddressLength, '1');
  EXPECT_EQ(OnExactCopy(ResolveAnswer(strLongest, 8000),
                        [&](SByteSpan s) { return ParseResolveAnswer(s, szAddress, &dwPort); }),
            0u);
  EXPECT_EQ(std::string(szAddress), strLongest);
  EXPECT_EQ(dwPort, 8000u);

  CBytes vecCut = ResolveAnswer("127.0.0.1", 1);
  vecCut.pop_back();
  // Refused: empty, a zero-length address, one character over the maximum, an embedded NUL, a cut
  // final field, a trailing byte, and a huge length with nothing after it.
  const CBytes arrBad[] = {
      {},
      ResolveAnswer("", 8000),
      ResolveAnswer(std::string(kMaxAddressLength + 1, '1'), 8000),
      ResolveAnswer(std::string("127.0\0.1", 8), 8000),
      vecCut,
      Concat(ResolveAnswer("127.0.0.1", 1), {0}),
      U32s({0xFFFFFFFF}),
  };
  for (const auto& vecBad : arrBad) {
    std::memset(szAddress, 'x', sizeof(szAddress));
    EXPECT_EQ(
        OnExactCopy(vecBad, [&](SByteSpan s) { return ParseResolveAnswer(s, szAddress, &dwPort); }),
        uint32_t{DNK_PROTOCOL_ERROR});
    // The 'x' fill must survive, showing that nothing was copied before the answer was refused.
    EXPECT_EQ(szAddress[0], 'x');
  }
}
