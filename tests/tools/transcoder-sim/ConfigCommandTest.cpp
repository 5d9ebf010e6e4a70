// The configuration commands: stream IDs, sources, parameters and their per-entry checks.

#include "SimulatorFixture.h"

namespace simtest {
namespace {

// A valid parameter record for the default capability, as a read of a new ID gives it.
Bytes ReadParams(CRawProtocolClient& client, const std::string& strId) {
  SFrame answer;
  EXPECT_EQ(client.Call(kCmdGetDeviceConfig, GetDeviceConfigRequest(9101, {strId}, 116), answer),
            ERead::Frame);
  // One status per requested ID, and 0 means the record was read. The record is then cut from
  // entry 0, so a non-zero status yields whatever EntryRecord finds there.
  EXPECT_EQ(EntryStatuses(answer.vecPayload), std::vector<uint32_t>{0});
  return EntryRecord(answer.vecPayload, 0, kParamsSize);
}

TEST_F(SimulatorTest, WrittenSourceCreatesAStreamIdThatIsListedAndReadBack) {
  CRawProtocolClient client;
  LogIn(client);
  // A fresh session starts with no stream IDs, so the two written below are the only ones listed.
  EXPECT_TRUE(StreamIds(client).empty());
  const Bytes vecSource = DirectSource(8000, 1, 2);
  // Both sources go in a single batch of 6018, and each entry gets its own status in the order
  // written.
  EXPECT_EQ(SetEntries(client, 6018, {"cam1", "cam2"}, {vecSource, ServerSource()}),
            (std::vector<uint32_t>{0, 0}));

  const SFrame list = Call(client, kCmdGetDeviceConfig, StreamIdListRequest());
  ASSERT_EQ(list.dwStatus, 0u);
  EXPECT_EQ(GetU32(list.vecPayload.data()), 0u);  // no per-entry statuses for the list
  const std::vector<SListedId> vecListed = ListedIds(list.vecPayload);
  ASSERT_EQ(vecListed.size(), 2u);
  EXPECT_EQ(vecListed[0].strId, "cam1");
  EXPECT_EQ(vecListed[0].byEnabled, 1);
  // cam2 was written with ServerSource(), and the list reports the source type taken from that
  // record.
  EXPECT_EQ(vecListed[1].bySourceType, 6);

  const SFrame read =
      Call(client, kCmdGetDeviceConfig, GetDeviceConfigRequest(6017, {"cam1"}, 304));
  ASSERT_EQ(EntryStatuses(read.vecPayload), std::vector<uint32_t>{0});
  EXPECT_EQ(GetU32(read.vecPayload.data() + 8), kSourceSize);  // data length
  // The read returns the stored source byte for byte, and its data length equals the full source
  // record size.
  EXPECT_EQ(EntryRecord(read.vecPayload, 0, kSourceSize), vecSource);

  const Bytes vecParams = ReadParams(client, "cam1");
  EXPECT_EQ(GetU32(vecParams.data()), kParamsSize);
  EXPECT_EQ(GetU16(vecParams.data() + 16), 50);  // default I-frame interval
  // The simulator counts calls per batch number. Two entries were written in one SetEntries call,
  // so 6018 shows 1 call, not 2.
  const QJsonObject batches = m_sim.DeviceStats(0).value(QLatin1String("batches")).toObject();
  EXPECT_EQ(batches.value(QLatin1String("6018")).toObject().value(QLatin1String("calls")).toInt(),
            1);
}

TEST_F(SimulatorTest, ParameterWritesAreCheckedEntryByEntry) {
  CRawProtocolClient client;
  LogIn(client);
  ASSERT_EQ(SetEntries(client, 6018, {"cam1"}, {DirectSource()}), std::vector<uint32_t>{0});
  const Bytes vecGood = ReadParams(client, "cam1");
  struct SCase {
    const char* pszWhat;
    std::string strId;
    size_t nOffset;
    uint32_t dwValue;
    int iWidth;  // 1, 2 or 4 bytes; 0 = leave the record as it is
    uint32_t dwStatus;
  };
  // Statuses used here: 200 for an unknown ID, 203 for an ID refused as a name, 205 for a wrong
  // size field, 204 for a value out of range or not offered, and 0 for accepted. The interval
  // bounds are shown by 400 passing while 0 and 401 fail. 0x80000BB8 is 0x80000000 | 3000, so it
  // passes, while 0x80000000 | 20000 fails.
  const SCase arrCases[] = {
      {"unchanged", "cam1", 0, 0, 0, 0},
      {"unknown stream ID", "nosuch", 0, 0, 0, 200},
      {"stream ID with a dash", "cam-1", 0, 0, 0, 203},
      {"empty stream ID", "", 0, 0, 0, 203},
      {"size field", "cam1", 0, 115, 4, 205},
      {"I-frame interval 0", "cam1", 16, 0, 2, 204},
      {"I-frame interval 401", "cam1", 16, 401, 2, 204},
      {"I-frame interval 400", "cam1", 16, 400, 2, 0},
      {"resolution not offered", "cam1", 5, 3, 1, 204},
      {"resolution auto", "cam1", 5, 255, 1, 0},
      {"bitrate index not listed", "cam1", 8, 2, 4, 204},
      {"bitrate index 28", "cam1", 8, 28, 4, 204},
      {"bitrate auto", "cam1", 8, 0xFFFFFFFEu, 4, 0},
      {"self-defined 3000 Kbps", "cam1", 8, 0x80000BB8u, 4, 0},
      {"self-defined above maximum", "cam1", 8, 0x80000000u | 20000, 4, 204},
      {"frame rate not listed", "cam1", 12, 1, 4, 204},
      {"image quality 6", "cam1", 7, 6, 1, 204},
      {"frame type 1 not offered", "cam1", 18, 1, 1, 204},
      {"video encode auto", "cam1", 20, 8, 1, 0},
      {"format type auto", "cam1", 24, 254, 1, 0},
      {"format type 9 not offered", "cam1", 24, 9, 1, 204},
  };
  std::vector<std::string> vecIds;
  std::vector<Bytes> vecRecords;
  // Each case is the good record with one field overwritten at its offset and width. Width 0
  // leaves the record unchanged, for the cases that only vary the ID.
  for (const SCase& testCase : arrCases) {
    Bytes vecRecord = vecGood;
    if (testCase.iWidth == 1) {
      vecRecord[testCase.nOffset] = static_cast<uint8_t>(testCase.dwValue);
    } else if (testCase.iWidth == 2) {
      PutU16At(vecRecord.data() + testCase.nOffset, static_cast<uint16_t>(testCase.dwValue));
    } else if (testCase.iWidth == 4) {
      PutU32At(vecRecord.data() + testCase.nOffset, testCase.dwValue);
    }
    vecIds.push_back(testCase.strId);
    vecRecords.push_back(vecRecord);
  }
  std::vector<Bytes> vecConditions;
  for (const std::string& strId : vecIds) {
    vecConditions.push_back(strId.empty() ? Bytes(kConditionSize, 0) : Condition(strId));
  }
  // Every case goes in one batch of 9102. The statuses therefore come back in the order of
  // arrCases, and a refused entry does not stop the entries after it.
  const SFrame answer =
      Call(client, kCmdSetDeviceConfig, SetDeviceConfigRequest(9102, vecConditions, vecRecords));
  // The call as a whole succeeds even though entries fail; failures show only in the per-entry
  // statuses.
  ASSERT_EQ(answer.dwStatus, 0u);
  const std::vector<uint32_t> vecStatuses = EntryStatuses(answer.vecPayload);
  ASSERT_EQ(vecStatuses.size(), std::size(arrCases));
  for (size_t i = 0; i < vecStatuses.size(); ++i) {
    EXPECT_EQ(vecStatuses[i], arrCases[i].dwStatus) << arrCases[i].pszWhat;
  }
  // The last accepted entry (format type auto) is what the device now holds.
  EXPECT_EQ(ReadParams(client, "cam1")[24], 254);
}

TEST_F(SimulatorTest, SourceWritesAreCheckedAndTheEmptySourceRemoves) {
  CRawProtocolClient client;
  LogIn(client);
  Bytes vecWrongSize = DirectSource();
  // A size field of 300 must be refused with 205 before any other field is checked.
  PutU32At(vecWrongSize.data(), 300);
  Bytes vecUnknownType = DirectSource();
  vecUnknownType[4] = 3;
  struct SCase {
    const char* pszWhat;
    std::string strId;
    Bytes vecSource;
    uint32_t dwStatus;
  };
  // Only the cases with status 0 (keep, gone, x7) create IDs. An empty source for an ID that does
  // not exist gets 200 rather than being ignored.
  const SCase arrCases[] = {
      {"new", "keep", DirectSource(), 0},
      {"new, removed below", "gone", ServerSource(), 0},
      {"size field", "x1", vecWrongSize, 205},
      {"source type 3", "x2", vecUnknownType, 206},
      {"port 0", "x3", DirectSource(0), 206},
      {"server port 0", "x4", ServerSource(0), 206},
      {"stream type 2", "x5", DirectSource(8000, 2), 204},
      {"protocol 3", "x6", DirectSource(8000, 0, 3), 204},
      {"protocol 5", "x7", DirectSource(8000, 0, 5), 0},
      {"empty source of an unknown ID", "x8", EmptySource(), 200},
  };
  std::vector<std::string> vecIds;
  std::vector<Bytes> vecSources;
  for (const SCase& testCase : arrCases) {
    vecIds.push_back(testCase.strId);
    vecSources.push_back(testCase.vecSource);
  }
  const std::vector<uint32_t> vecStatuses = SetEntries(client, 6018, vecIds, vecSources);
  ASSERT_EQ(vecStatuses.size(), std::size(arrCases));
  for (size_t i = 0; i < vecStatuses.size(); ++i) {
    EXPECT_EQ(vecStatuses[i], arrCases[i].dwStatus) << arrCases[i].pszWhat;
  }
  // The IDs are listed in name order, not write order: "gone" was written after "keep" but comes
  // first.
  EXPECT_EQ(StreamIds(client), (std::vector<std::string>{"gone", "keep", "x7"}));

  // An empty source for an existing ID removes it, and the removal itself returns 0.
  EXPECT_EQ(SetEntries(client, 6018, {"gone"}, {EmptySource()}), std::vector<uint32_t>{0});
  EXPECT_EQ(StreamIds(client), (std::vector<std::string>{"keep", "x7"}));
  const SFrame read =
      Call(client, kCmdGetDeviceConfig, GetDeviceConfigRequest(6017, {"gone", "keep"}, 608));
  // The removed ID reads as unknown, and its entry's record slot is all zero bytes.
  EXPECT_EQ(EntryStatuses(read.vecPayload), (std::vector<uint32_t>{200, 0}));
  EXPECT_EQ(EntryRecord(read.vecPayload, 0, kSourceSize), Bytes(kSourceSize, 0));
}

TEST_F(SimulatorTest, CallLevelErrorsOfTheConfigurationCommands) {
  CRawProtocolClient client;
  LogIn(client);
  Bytes vecCountMismatch = GetDeviceConfigRequest(6017, {"a"}, 304);
  // The count field at offset 4 says 2 while only one condition follows, so the request is refused
  // with 17.
  PutU32At(vecCountMismatch.data() + 4, 2);  // count 2, one condition
  struct SCase {
    const char* pszWhat;
    uint16_t wCommand;
    Bytes vecPayload;
    uint32_t dwStatus;
  };
  const SCase arrCases[] = {
      {"unknown config number", kCmdGetDeviceConfig, GetDeviceConfigRequest(6000, {"a"}, 304), 23},
      {"count against condition size", kCmdGetDeviceConfig, vecCountMismatch, 17},
      {"output buffer too small", kCmdGetDeviceConfig, GetDeviceConfigRequest(6017, {"a"}, 303),
       41},
      {"list buffer too small", kCmdGetDeviceConfig, StreamIdListRequest(11), 41},
      {"alarm input out of range", kCmdGetConfig, GetConfigRequest(1024, 3, 1020), 4},
      {"alarm input buffer too small", kCmdGetConfig, GetConfigRequest(1024, 0, 1019), 41},
      {"unknown GET_CONFIG number", kCmdGetConfig, GetConfigRequest(4242, 0, 1020), 23},
      {"unknown SET number", kCmdSetDeviceConfig,
       SetDeviceConfigRequest(6017, {Condition("a")}, {DirectSource()}), 23},
  };
  // A call-level error is reported only in the frame status, with an empty payload.
  for (const SCase& testCase : arrCases) {
    const SFrame answer = Call(client, testCase.wCommand, testCase.vecPayload);
    EXPECT_EQ(answer.dwStatus, testCase.dwStatus) << testCase.pszWhat;
    EXPECT_TRUE(answer.vecPayload.empty()) << testCase.pszWhat;
  }
  // The session still answers normally after all these errors. GET_CONFIG 9120 is known here even
  // though SET_CONFIG refuses it below.
  const SFrame capability = Call(client, kCmdGetConfig, GetConfigRequest(9120, 1, 65536));
  ASSERT_EQ(capability.dwStatus, 0u);
  EXPECT_EQ(capability.vecPayload.front(), '{');
}

// The work mode is the device's own: a write is checked whole, and a refused one changes
// nothing that a later read or another session sees.
TEST_F(SimulatorTest, WorkModeWritesAreCheckedAndKept) {
  CRawProtocolClient client;
  LogIn(client);
  struct SCase {
    const char* pszWhat;
    Bytes vecPayload;
    uint32_t dwStatus;
    uint8_t byModeAfter;
  };
  const SCase arrCases[] = {
      {"encoding", SetConfigRequest(9108, 0xFFFFFFFFu, WorkModeRecord(1)), 0, 1},
      {"record of 67 bytes", SetConfigRequest(9108, 0xFFFFFFFFu, Bytes(67, 0)), 17, 1},
      {"size field 60", SetConfigRequest(9108, 0xFFFFFFFFu, WorkModeRecord(0, 60)), 205, 1},
      {"mode 3", SetConfigRequest(9108, 0xFFFFFFFFu, WorkModeRecord(3)), 204, 1},
      {"unknown number", SetConfigRequest(9120, 1, WorkModeRecord(0)), 23, 1},
      {"decoding", SetConfigRequest(9108, 0, WorkModeRecord(0)), 0, 0},
      {"transcoding", SetConfigRequest(9108, 0xFFFFFFFFu, WorkModeRecord(2)), 0, 2},
  };
  // Each write is followed by a full 68-byte read, and byte 4 of that read holds the mode. Refused
  // cases must leave the mode from the last accepted write: 1 until "decoding".
  for (const SCase& testCase : arrCases) {
    SCOPED_TRACE(testCase.pszWhat);
    const SFrame answer = Call(client, kCmdSetConfig, testCase.vecPayload);
    EXPECT_EQ(answer.dwStatus, testCase.dwStatus);
    EXPECT_TRUE(answer.vecPayload.empty());
    const SFrame read = Call(client, kCmdGetConfig, GetConfigRequest(9108, 0xFFFFFFFFu, 68));
    ASSERT_EQ(read.vecPayload.size(), 68u);
    EXPECT_EQ(read.vecPayload[4], testCase.byModeAfter);
  }
  EXPECT_EQ(DeviceCounter(0, "workMode"), 2);
  EXPECT_EQ(DeviceCounter(1, "workMode"), 2);  // the other device keeps its own

  // The next 9108 write on device 0 is answered 47 and leaves the counter at 2. The write after it
  // goes through.
  ASSERT_EQ(m_sim.Control("refuse-batch 0 9108 1 47"), "ok");
  EXPECT_EQ(Call(client, kCmdSetConfig, SetConfigRequest(9108, 0, WorkModeRecord(1))).dwStatus,
            47u);
  EXPECT_EQ(DeviceCounter(0, "workMode"), 2);
  EXPECT_EQ(Call(client, kCmdSetConfig, SetConfigRequest(9108, 0, WorkModeRecord(1))).dwStatus, 0u);
  EXPECT_EQ(DeviceCounter(0, "workMode"), 1);

  // A record size that disagrees with the payload is malformed: the connection closes.
  Bytes vecShort = SetConfigRequest(9108, 0, WorkModeRecord(1));
  vecShort.pop_back();
  ASSERT_TRUE(client.Send(kCmdSetConfig, vecShort));
  SFrame answer;
  // Anything but a frame is expected: the connection closed, or nothing arrived within 2000 ms.
  EXPECT_NE(client.Read(answer, 2000), ERead::Frame);
}

}  // namespace
}  // namespace simtest
