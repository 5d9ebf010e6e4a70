// Login, alarm channel, IP server and robustness of the simulator against bad frames.

#include <QJsonArray>
#include <cstdio>
#include <fstream>

#include "SimulatorFixture.h"

namespace simtest {
namespace {

// Logs in to device 0 and checks the 80-byte answer block at fixed offsets. LOGOUT must then be
// answered before the device closes the connection.
TEST_F(SimulatorTest, LoginAnswersTheDeviceInformationBlock) {
  CRawProtocolClient client;
  ASSERT_TRUE(client.Connect(m_sim.DevicePort(0)));
  SFrame answer;
  ASSERT_EQ(client.Login(kUser, kPassword, answer), ERead::Frame);
  EXPECT_EQ(answer.dwStatus, 0u);
  // The answer carries the request's command with bit 15 set, so LOGIN 0x0002 comes back as
  // 0x8002.
  EXPECT_EQ(answer.wCommand, kCmdLogin | 0x8000);
  EXPECT_NE(answer.dwSession, 0u);
  ASSERT_EQ(answer.vecPayload.size(), 80u);
  // The serial is read as a C string, so the check needs a NUL somewhere in the block after it.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(answer.vecPayload.data())),
            m_sim.DeviceSerial(0));
  // 3 is the value the fixture passes with --alarm-inputs.
  EXPECT_EQ(answer.vecPayload[48], 3);                      // alarm inputs
  EXPECT_EQ(GetU16(answer.vecPayload.data() + 62), 9001);   // device type
  EXPECT_EQ(GetU32(answer.vecPayload.data() + 52), 5500u);  // stream-ID capacity
  EXPECT_EQ(DeviceCounter(0, "loginsOk"), 1);

  const SFrame logout = Call(client, kCmdLogout, {});
  EXPECT_EQ(logout.dwStatus, 0u);
  // LOGOUT is answered first and the close follows, so the logout counter is read only after the
  // close.
  EXPECT_TRUE(client.WaitForClose());
  EXPECT_EQ(DeviceCounter(0, "logouts"), 1);
}

// A wrong password, an unknown user and an empty password each get status 1, no payload and a
// closed connection, so each case needs a new client. The three refusals add up to 3 on the
// counter.
TEST_F(SimulatorTest, RefusedLoginsAreAnsweredAndCounted) {
  struct SCase {
    const char* pszUser;
    const char* pszPassword;
  };
  const SCase arrCases[] = {{kUser, "wrong-password"}, {"someone", kPassword}, {kUser, ""}};
  for (const SCase& testCase : arrCases) {
    CRawProtocolClient client;
    ASSERT_TRUE(client.Connect(m_sim.DevicePort(0)));
    SFrame answer;
    ASSERT_EQ(client.Login(testCase.pszUser, testCase.pszPassword, answer), ERead::Frame);
    EXPECT_EQ(answer.dwStatus, 1u) << testCase.pszUser;
    EXPECT_TRUE(answer.vecPayload.empty());
    EXPECT_TRUE(client.WaitForClose());
  }
  EXPECT_EQ(DeviceCounter(0, "loginsRefused"), 3);
  EXPECT_EQ(DeviceCounter(0, "loginsOk"), 0);
}

TEST_F(SimulatorTest, RequestsOutOfTheirStateAreRefused) {
  CRawProtocolClient early;
  ASSERT_TRUE(early.Connect(m_sim.DevicePort(0)));
  // The same GetConfig request is sent three times in this test, so only the connection's state
  // differs between them.
  SFrame answer = Call(early, kCmdGetConfig, GetConfigRequest(9108, 0xFFFFFFFFu, 68));
  EXPECT_EQ(answer.dwStatus, 17u);  // before login
  EXPECT_TRUE(early.WaitForClose());

  CRawProtocolClient client;
  LogIn(client);
  // 0x0777 is no known command. The GetConfig that succeeds right after it on the same client
  // shows that the connection stayed open.
  answer = Call(client, 0x0777, {});
  EXPECT_EQ(answer.dwStatus, 23u);  // unknown command: the connection stays
  answer = Call(client, kCmdGetConfig, GetConfigRequest(9108, 0xFFFFFFFFu, 68));
  ASSERT_EQ(answer.dwStatus, 0u);
  ASSERT_EQ(answer.vecPayload.size(), 68u);
  EXPECT_EQ(answer.vecPayload[4], 2);  // transcoding
  // Only the session field of the following frames changes. The device answers 12 and then closes.
  client.SetSession(client.Session() + 1);
  answer = Call(client, kCmdGetConfig, GetConfigRequest(9108, 0xFFFFFFFFu, 68));
  EXPECT_EQ(answer.dwStatus, 12u);  // another session
  EXPECT_TRUE(client.WaitForClose());
}

// Input 2 of device 0 is made active before any alarm channel exists, and the control answer
// reports 0 channels. The setup then uses the session and key of the separate login connection.
TEST_F(SimulatorTest, AlarmChannelReceivesPushedStatesAndEndsWithTheSession) {
  CRawProtocolClient login;
  LogIn(login);
  ASSERT_EQ(m_sim.Control("alarm 0 2 1"), "ok channels 0");
  CRawProtocolClient alarm;
  ASSERT_TRUE(alarm.Connect(m_sim.DevicePort(0)));
  SFrame answer;
  ASSERT_EQ(alarm.AlarmSetup(login.Session(), login.SessionKey(), answer), ERead::Frame);
  ASSERT_EQ(answer.dwStatus, 0u);
  SFrame event;
  ASSERT_EQ(alarm.Read(event), ERead::Frame);  // the active input right after the OK
  EXPECT_EQ(event.wCommand, kCmdAlarmEvent);
  // The device numbers the pushes on the alarm channel from 1, so this is 1 and the next is 2. The
  // 8-byte payload is the input and then its state, both as u32.
  EXPECT_EQ(event.dwSequence, 1u);
  ASSERT_EQ(event.vecPayload.size(), 8u);
  EXPECT_EQ(GetU32(event.vecPayload.data()), 2u);
  EXPECT_EQ(GetU32(event.vecPayload.data() + 4), 1u);
  EXPECT_EQ(DeviceCounter(0, "alarmChannelsOpen"), 1);

  // Now the control answer reports the one open channel, and clearing the input pushes a second
  // event with state 0.
  ASSERT_EQ(m_sim.Control("alarm 0 2 0"), "ok channels 1");
  ASSERT_EQ(alarm.Read(event), ERead::Frame);
  EXPECT_EQ(event.dwSequence, 2u);
  EXPECT_EQ(GetU32(event.vecPayload.data() + 4), 0u);

  // Logging out on the login connection also closes the alarm channel opened for that session. The
  // open count drops to 0 while the opened total stays at 1.
  EXPECT_EQ(Call(login, kCmdLogout, {}).dwStatus, 0u);
  EXPECT_TRUE(alarm.WaitForClose());
  EXPECT_EQ(DeviceCounter(0, "alarmChannelsOpen"), 0);
  EXPECT_EQ(DeviceCounter(0, "alarmChannelsOpened"), 1);
}

TEST_F(SimulatorTest, AlarmSetupWithAWrongProofIsRefused) {
  CRawProtocolClient login;
  LogIn(login);
  CRawProtocolClient alarm;
  ASSERT_TRUE(alarm.Connect(m_sim.DevicePort(0)));
  // Flipping the lowest bit of the first key byte is enough for the device to refuse the setup
  // with 12, close the connection and count no opened channel.
  std::array<uint8_t, 32> wrongKey = login.SessionKey();
  wrongKey[0] ^= 1;
  SFrame answer;
  ASSERT_EQ(alarm.AlarmSetup(login.Session(), wrongKey, answer), ERead::Frame);
  EXPECT_EQ(answer.dwStatus, 12u);
  EXPECT_TRUE(alarm.WaitForClose());
  EXPECT_EQ(DeviceCounter(0, "alarmChannelsOpened"), 0);
}

// Each malformed input goes to its own connection while a logged-in bystander stays connected. At
// the end the bystander must still be answered, and the four closing cases must show in
// protocolErrors.
TEST_F(SimulatorTest, MalformedFramesCloseOnlyTheirConnection) {
  CRawProtocolClient bystander;
  LogIn(bystander);
  Bytes vecWrongMagic = FrameBytes(kCmdHello, 1, 0, {});
  vecWrongMagic[0] = 'X';
  Bytes vecOversized = FrameBytes(kCmdHello, 1, 0, {});
  // 4194305 is one above 4 MiB (4194304), the limit named by ERead::BadHeader.
  PutU32At(vecOversized.data() + 20, 4194305);
  Bytes vecWrongVersion = FrameBytes(kCmdHello, 1, 0, {});
  vecWrongVersion[4] = 2;
  Bytes vecLargeBeforeLogin = FrameBytes(kCmdHello, 1, 0, {});
  PutU32At(vecLargeBeforeLogin.data() + 20, 2000);
  // The 10-byte LOGIN frame is cut 5 bytes short, so it never completes.
  Bytes vecShortPayload = FrameBytes(kCmdLogin, 1, 0, Bytes(10, 0));
  vecShortPayload.resize(vecShortPayload.size() - 5);
  struct SCase {
    Bytes vecBytes;
    bool bDeviceCloses;  // else the client gives up halfway through its frame
  };
  const SCase arrCases[] = {{vecWrongMagic, true},    {vecOversized, true},
                            {vecWrongVersion, true},  {vecLargeBeforeLogin, true},
                            {vecShortPayload, false}, {Bytes(10, 'V'), false}};
  for (const SCase& testCase : arrCases) {
    CRawProtocolClient attacker;
    ASSERT_TRUE(attacker.Connect(m_sim.DevicePort(0)));
    ASSERT_TRUE(attacker.SendBytes(testCase.vecBytes));
    // Only the closing cases are read. The device must close without sending any frame, so Read
    // reports Closed rather than a frame or a timeout.
    if (testCase.bDeviceCloses) {
      SFrame unexpected;
      EXPECT_EQ(attacker.Read(unexpected), ERead::Closed);  // closed without an answer
    }
  }
  // A logged-in request whose payload length disagrees with its inner sizes.
  CRawProtocolClient inconsistent;
  LogIn(inconsistent);
  // One condition makes 16 + 72 = 88 bytes. Dropping the last byte leaves 87, so the 72 in the
  // condition length field promises one byte more than follows, and the device closes instead of
  // answering.
  Bytes vecRequest = GetDeviceConfigRequest(6017, {"abc"}, 304);
  vecRequest.pop_back();
  SFrame answer;
  EXPECT_EQ(inconsistent.Call(kCmdGetDeviceConfig, vecRequest, answer), ERead::Closed);

  // The bystander's session still works after all the other connections were dropped.
  EXPECT_EQ(Call(bystander, kCmdGetConfig, GetConfigRequest(9108, 0, 68)).dwStatus, 0u);
  EXPECT_GE(DeviceCounter(0, "protocolErrors"), 4);
}

// Replaces the fixture's arguments with a config file of three devices, so DevicePort(0),
// DevicePort(1) and DevicePort(2) follow the array order. The flags turn off lookup by serial for
// the second device and lookup by name for the third.
class IPServerTest : public SimulatorTest {
 protected:
  std::vector<std::string> Arguments() const override {
    // The file is written each time the arguments are asked for, which SetUp does before it starts
    // the simulator.
    const std::string strConfig = ::testing::TempDir() + "ipserver-sim.json";
    std::ofstream(strConfig)
        << R"({"password":"sim-test-pass","devices":[)"
           R"({"serial":"SERIAL-A","name":"Both"},)"
           R"({"serial":"SERIAL-B","name":"NameOnly","ipServerBySerial":false},)"
           R"({"serial":"SERIAL-C","name":"SerialOnly","ipServerByName":false}]})";
    return {"--config", strConfig};
  }
};

TEST_F(IPServerTest, ResolvesBySerialAndByNameAsConfigured) {
  struct SCase {
    const char* pszSerial;
    const char* pszName;
    uint32_t dwStatus;
    int iDevice;
  };
  // Each case sends either a serial or a name, except the last, which sends neither. iDevice -1
  // marks an answer whose address is not checked.
  const SCase arrCases[] = {
      {"SERIAL-A", "", 0, 0},   {"", "Both", 0, 0},     {"SERIAL-B", "", 91, -1},
      {"", "NameOnly", 0, 1},   {"SERIAL-C", "", 0, 2}, {"", "SerialOnly", 91, -1},
      {"serial-a", "", 91, -1}, {"", "", 17, -1},
  };
  for (const SCase& testCase : arrCases) {
    SFrame answer;
    ASSERT_EQ(Resolve(m_sim.IPServerPort(), testCase.pszSerial, testCase.pszName, answer),
              ERead::Frame);
    EXPECT_EQ(answer.dwStatus, testCase.dwStatus) << testCase.pszSerial << testCase.pszName;
    if (testCase.iDevice >= 0) {
      const std::string strAddress = "127.0.0.1";
      // A found device answers with a u32 length, the 9 address bytes and 4 more, so 4 + 9 + 4 =
      // 17. The port is the u16 at offset 13.
      ASSERT_EQ(answer.vecPayload.size(), 4 + strAddress.size() + 4);
      EXPECT_EQ(GetU32(answer.vecPayload.data()), strAddress.size());
      EXPECT_EQ(std::string(answer.vecPayload.begin() + 4, answer.vecPayload.begin() + 13),
                strAddress);
      EXPECT_EQ(GetU16(answer.vecPayload.data() + 13), m_sim.DevicePort(testCase.iDevice));
    }
  }
  const QJsonObject ipServer = m_sim.Stats().value(QLatin1String("ipServer")).toObject();
  // Totals over the cases: 4 sent a serial (SERIAL-A, SERIAL-B, SERIAL-C, serial-a) and 3 sent a
  // name (Both, NameOnly, SerialOnly). The empty case counts in neither, and 4 cases got status 0.
  EXPECT_EQ(ipServer.value(QLatin1String("bySerial")).toInt(), 4);
  EXPECT_EQ(ipServer.value(QLatin1String("byName")).toInt(), 3);
  EXPECT_EQ(ipServer.value(QLatin1String("found")).toInt(), 4);
}

}  // namespace
}  // namespace simtest
