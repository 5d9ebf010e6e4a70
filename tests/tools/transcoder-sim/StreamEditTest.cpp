// Changes made on the device behind the client's back: set-stream and remove-stream.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "SimulatorFixture.h"

namespace simtest {
namespace {

// Lower-case hex, two characters a byte, as the control commands take it; a 304-byte source gives
// 608 characters.
std::string Hex(const Bytes& vecRecord) {
  return QByteArray(reinterpret_cast<const char*>(vecRecord.data()),
                    static_cast<int>(vecRecord.size()))
      .toHex()
      .toStdString();
}

// The source and parameters as the device holds them, from the control command "stream".
QJsonObject HeldStream(CSimulatorProcess& sim, const std::string& strId) {
  // rfind at position 0 only tests that the answer starts with "ok ". The JSON after those three
  // characters becomes the object, which is empty if it doesn't parse.
  const std::string strAnswer = sim.Control("stream 0 " + strId);
  EXPECT_EQ(strAnswer.rfind("ok ", 0), 0u) << strAnswer;
  return QJsonDocument::fromJson(QByteArray::fromStdString(strAnswer.substr(3))).object();
}

Bytes ReadRecord(CRawProtocolClient& client, uint32_t dwCommand, const std::string& strId,
                 size_t nSize) {
  SFrame answer;
  EXPECT_EQ(
      client.Call(kCmdGetDeviceConfig,
                  GetDeviceConfigRequest(dwCommand, {strId}, static_cast<uint32_t>(nSize)), answer),
      ERead::Frame);
  // Exactly one entry with status 0 must come back before record 0 of nSize bytes is cut out of
  // the answer.
  EXPECT_EQ(EntryStatuses(answer.vecPayload), std::vector<uint32_t>{0});
  return EntryRecord(answer.vecPayload, 0, nSize);
}

// cam1 is first written by the client itself and then changed through the control port. The same
// logged-in connection then reads the new source and parameters without a new login.
TEST_F(SimulatorTest, SetStreamChangesWhatALoggedInClientReadsNext) {
  CRawProtocolClient client;
  LogIn(client);
  ASSERT_EQ(SetEntries(client, 6018, {"cam1"}, {DirectSource()}), std::vector<uint32_t>{0});
  Bytes vecParams = ReadRecord(client, 9101, "cam1", kParamsSize);
  vecParams[7] = 2;  // image quality
  const Bytes vecSource = ServerSource(555);

  EXPECT_EQ(
      m_sim.Control("set-stream 0 cam1 source " + Hex(vecSource) + " params " + Hex(vecParams)),
      "ok changed");
  EXPECT_EQ(ReadRecord(client, 6017, "cam1", kSourceSize), vecSource);
  EXPECT_EQ(ReadRecord(client, 9101, "cam1", kParamsSize), vecParams);

  // A new ID with only a source gets the default parameters, as a client's write would.
  EXPECT_EQ(m_sim.Control("set-stream 0 cam2 source " + Hex(DirectSource(9000))), "ok created");
  EXPECT_EQ(StreamIds(client), (std::vector<std::string>{"cam1", "cam2"}));
  // The I-frame interval at offset 16 of the filled-in parameters must come back as 50.
  EXPECT_EQ(GetU16(ReadRecord(client, 9101, "cam2", kParamsSize).data() + 16), 50);

  EXPECT_EQ(m_sim.Control("remove-stream 0 cam1"), "ok");
  EXPECT_EQ(StreamIds(client), std::vector<std::string>{"cam2"});
  // A second removal of the same ID is refused.
  EXPECT_EQ(m_sim.Control("remove-stream 0 cam1"), "error unknown stream ID");
}

// Every control line below must be refused. The final checks then show that the held stream and
// the list of IDs are exactly as they were before.
TEST_F(SimulatorTest, SetStreamIsCheckedAsAClientWriteAndARefusalChangesNothing) {
  ASSERT_EQ(m_sim.Control("set-stream 0 cam1 source " + Hex(DirectSource())), "ok created");
  const QJsonObject before = HeldStream(m_sim, "cam1");
  const QByteArray params =
      QByteArray::fromHex(before.value(QLatin1String("params")).toString().toLatin1());
  Bytes vecBadParams(params.begin(), params.end());
  PutU16At(vecBadParams.data() + 16, 0);  // I-frame interval 0
  const std::string strGoodSource = Hex(ServerSource());
  struct SCase {
    std::string strLine;
    std::string strAnswer;
  };
  // strGoodSource.substr(2) drops the two characters of one byte, leaving 303 bytes. The params
  // line keeps its length but starts with "zz", which isn't hex.
  const SCase arrCases[] = {
      {"set-stream 0 cam-1 source " + strGoodSource, "error entry 203"},
      {"set-stream 0 cam1 source " + Hex(DirectSource(0)), "error entry 206"},
      {"set-stream 0 cam1 source " + Hex(DirectSource(8000, 2)), "error entry 204"},
      {"set-stream 0 cam1 source " + strGoodSource + " params " + Hex(vecBadParams),
       "error entry 204"},
      {"set-stream 0 cam1 source " + Hex(EmptySource()),
       "error the empty source removes: use remove-stream"},
      {"set-stream 0 cam1 source " + strGoodSource.substr(2),
       "error source must be 304 bytes in hex"},
      {"set-stream 0 cam1 params zz" + Hex(vecBadParams).substr(2),
       "error params must be 116 bytes in hex"},
      {"set-stream 0 cam1 colour red", "error set-stream D ID [source HEX] [params HEX]"},
      {"set-stream 0 cam1 source", "error set-stream D ID [source HEX] [params HEX]"},
      {"remove-stream 0", "error remove-stream D ID"},
  };
  for (const SCase& testCase : arrCases) {
    EXPECT_EQ(m_sim.Control(testCase.strLine), testCase.strAnswer) << testCase.strLine;
  }
  EXPECT_EQ(HeldStream(m_sim, "cam1"), before);
  EXPECT_EQ(m_sim.StreamIDs(0), std::vector<std::string>{"cam1"});
}

}  // namespace
}  // namespace simtest
