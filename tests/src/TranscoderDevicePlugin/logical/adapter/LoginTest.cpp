// Logins through the adapter against the simulated transcoder and its IP server.

#include <Corelib/Error.h>

#include "AdapterTestFixture.h"
#include "LoopbackRelay.h"

namespace adaptertest {
namespace {

using TranscoderDevicePlugin::DeviceLoginData;
using TranscoderDevicePlugin::LoginDevice;

// Device 0 has no stream IDs yet, so that list is empty; its four alarm inputs come back indexed 0
// to 3, each valid with value -1. The handle is kept so TearDown logs it out.
TEST_F(AdapterTest, DirectLoginFillsTheRecord) {
  DeviceLoginData struData;
  ASSERT_TRUE(LoginDevice(struData, DirectLogin()));
  m_vecHandles.push_back(struData.lUserID);
  EXPECT_GE(struData.lUserID, 0);
  EXPECT_EQ(struData.strSerialNo, m_sim.DeviceSerial(0));
  EXPECT_EQ(struData.nDeviceType, 9001);
  EXPECT_EQ(struData.strLoginIP, "127.0.0.1");
  EXPECT_EQ(struData.wLoginPort, m_sim.DevicePort(0));
  EXPECT_EQ(struData.nErrorModule, 0);
  EXPECT_TRUE(struData.vecStreamID.empty());
  ASSERT_EQ(struData.vecAlarmInput.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const auto& struEntry = struData.vecAlarmInput[static_cast<size_t>(i)];
    EXPECT_EQ(struEntry.iAlarmInputIndex, i);
    EXPECT_EQ(struEntry.iAlarmInputType, 0);
    EXPECT_EQ(struEntry.byValid, 1);
    EXPECT_EQ(struEntry.iValue, -1);
  }
  EXPECT_TRUE(struData.vecExtAlarmInput.empty());
  EXPECT_EQ(struData.nWorkMode, 2);
}

TEST_F(AdapterTest, ADeviceThatDoesNotTranscodeStillLogsInAndTellsItsWorkMode) {
  // set-work-mode takes the device index and the mode; device 1 is set to 0, and the login still
  // succeeds and only reports that mode.
  ASSERT_EQ(m_sim.Control("set-work-mode 1 0"), "ok");
  DeviceLoginData struData;
  ASSERT_TRUE(LoginDevice(struData, DirectLogin(1)));
  m_vecHandles.push_back(struData.lUserID);
  EXPECT_EQ(struData.nWorkMode, 0);
}

TEST_F(AdapterTest, IPServerLoginBySerialAndThenByName) {
  struct Case {
    const char* pszWhat;
    std::string strServerID;
  };
  // The first case sends device 1's serial, the second only its name.
  const Case cases[] = {{"serial", m_sim.DeviceSerial(1)}, {"name only", m_sim.DeviceName(1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszWhat);
    TranscoderDevicePlugin::TranscoderDeviceLoginInfo struParam = DirectLogin();
    struParam.LoginMode = TranscoderDevicePlugin::kLoginModeIPServer;
    struParam.LoginPort = m_sim.IPServerPort();
    struParam.LoginServerID = c.strServerID;
    DeviceLoginData struData;
    ASSERT_TRUE(LoginDevice(struData, struParam)) << struData.nErrorCode;
    m_vecHandles.push_back(struData.lUserID);
    EXPECT_EQ(struData.strSerialNo, m_sim.DeviceSerial(1));
    EXPECT_EQ(struData.strLoginIP, "127.0.0.1");
    // The login port stays the server's, not the one the server reported.
    EXPECT_EQ(struData.wLoginPort, m_sim.IPServerPort());
  }
  const QJsonObject ipServer = m_sim.Stats().value("ipServer").toObject();
  EXPECT_GE(ipServer.value("byName").toInt(), 1);
  // Only one case sends the serial, so the second serial lookup the test demands must come from
  // the case that sends the name.
  EXPECT_GE(ipServer.value("bySerial").toInt(), 2);
}

TEST_F(AdapterTest, FailuresCarryTheirErrorPair) {
  // Device 1 is made to report type 1, which the adapter refuses after logging in, giving error
  // 0/100.
  ASSERT_EQ(m_sim.Control("set-device-type 1 1"), "ok");
  struct Case {
    const char* pszWhat;
    TranscoderDevicePlugin::TranscoderDeviceLoginInfo struParam;
    int32_t nModule;
    int32_t nCode;  // -1: any non-zero number
  };
  auto wrongPassword = DirectLogin();
  wrongPassword.UserPwd = "not-the-password";
  auto unresolvable = DirectLogin();
  unresolvable.LoginAddress = "no-such-host.invalid";
  auto notTranscoder = DirectLogin(1);
  // Uses device 0's credentials with a server ID the IP server does not know.
  auto unknownAtServer = DirectLogin();
  unknownAtServer.LoginMode = TranscoderDevicePlugin::kLoginModeIPServer;
  unknownAtServer.LoginPort = m_sim.IPServerPort();
  unknownAtServer.LoginServerID = "NOBODY";
  const Case cases[] = {
      {"wrong password", wrongPassword, 1, DNK_PASSWORD_ERROR},
      {"unresolvable name", unresolvable, 6, -1},
      {"not a transcoder", notTranscoder, 0, 100},
      {"unknown at the IP server", unknownAtServer, 1, DNK_IPSERVER_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszWhat);
    DeviceLoginData struData;
    EXPECT_FALSE(LoginDevice(struData, c.struParam));
    // No case yields a handle, so nothing is added for TearDown.
    EXPECT_EQ(struData.lUserID, -1);
    EXPECT_EQ(struData.nErrorModule, c.nModule);
    if (c.nCode == -1) {
      EXPECT_NE(struData.nErrorCode, 0);
    } else {
      EXPECT_EQ(struData.nErrorCode, c.nCode);
    }
  }
  // The login to the device of another type was closed again.
  const QJsonObject device1 = m_sim.DeviceStats(1);
  // Device 1 counts one accepted login and one logout because the type check happens after the
  // login and closes it again; the wrong password is the only refusal on device 0.
  EXPECT_EQ(device1.value("loginsOk").toInt(), 1);
  EXPECT_EQ(device1.value("logouts").toInt(), 1);
  EXPECT_EQ(m_sim.DeviceStats(0).value("loginsRefused").toInt(), 1);
}

TEST(ResolveHostAddressesTest, WritesAddressesInFull) {
  // Without hints the resolver answers one entry per socket type; all carry the address.
  struct Case {
    const char* pszHost;
    const char* pszText;
  };
  const Case cases[] = {{"::1", "0000:0000:0000:0000:0000:0000:0000:0001"},
                        {"127.0.0.1", "127.0.0.1"}};
  for (const Case& c : cases) {
    const std::vector<std::string> vecAddresses =
        TranscoderDevicePlugin::ResolveHostAddresses(c.pszHost);
    ASSERT_FALSE(vecAddresses.empty()) << c.pszHost;
    for (const std::string& strAddress : vecAddresses) {
      // Each answered entry must hold the same text; ::1 is written as eight groups of four hex
      // digits.
      EXPECT_EQ(strAddress, c.pszText);
    }
  }
  EXPECT_TRUE(TranscoderDevicePlugin::ResolveHostAddresses("").empty());
  EXPECT_TRUE(TranscoderDevicePlugin::ResolveHostAddresses("no-such-host.invalid").empty());
  // The failed lookup leaves module 6, the same module the unresolvable-name login reports.
  EXPECT_EQ(Corelib::Error::GetLastError().dwModule, 6u);
}

TEST_F(AdapterTest, StreamIDsOnTheDeviceComeWithTheLogin) {
  const int32_t lUserID = LogIn();
  const std::vector<std::string> vecStreamIDs = ImportCameras(lUserID, 2);
  // A stream ID that fills its 32 bytes travels unterminated and reads back whole.
  const std::string strLong(32, 'Z');
  std::vector<int32_t> vecStatus;
  // Assigns camera 0's source under the chosen ID, giving the device three stream IDs.
  ASSERT_TRUE(TranscoderDevicePlugin::SetStreamSources(
      lUserID, {strLong}, {TranscoderDevicePlugin::BuildStreamSource(m_vecCameras[0]->idCamera)},
      vecStatus));
  ASSERT_EQ(vecStatus, std::vector<int32_t>{0});

  DeviceLoginData struData;
  ASSERT_TRUE(LoginDevice(struData, DirectLogin()));
  m_vecHandles.push_back(struData.lUserID);
  // The result travels to the GUI thread and may wait there: it holds no spare room.
  EXPECT_EQ(struData.vecStreamID.capacity(), struData.vecStreamID.size());
  std::vector<std::string> vecSeen;
  for (const auto& struEntry : struData.vecStreamID) {
    EXPECT_EQ(struEntry.byValid, 1);
    vecSeen.push_back(TranscoderDevicePlugin::StreamIDOf(struEntry));
  }
  std::vector<std::string> vecExpected = vecStreamIDs;
  vecExpected.push_back(strLong);
  // The test does not fix the order in which the device lists IDs, so both sides are sorted.
  std::sort(vecSeen.begin(), vecSeen.end());
  std::sort(vecExpected.begin(), vecExpected.end());
  EXPECT_EQ(vecSeen, vecExpected);
}

// A stream-ID list the device refuses, garbles or never finishes still lets the login
// stand, but the record says the list was not read, and why.
TEST_F(AdapterTest, UnreadStreamIDListIsMarkedNotTakenForEmpty) {
  // Two IDs on device 0 give the list something to lose when a fault strikes.
  ImportCameras(LogIn(), 2);
  struct Case {
    const char* pszFault;
    int32_t nSdkError;
  };
  // Each fault is set on device 0 before the login reads its stream-ID list; the expected error is
  // what the record must carry for that fault.
  const Case cases[] = {
      {"refuse-batch 0 9105 1 41", DNK_BUFFER_TOO_SMALL},
      {"reply-fault 0 garbage get-device-config", DNK_PROTOCOL_ERROR},
      {"reply-fault 0 truncate get-device-config", DNK_NETWORK_RECV_TIMEOUT},
  };
  // A truncated reply leaves the connection open, so a 500 ms receive time-out ends that case
  // instead of the default wait.
  DNK_SetReceiveTimeout(500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszFault);
    ASSERT_EQ(m_sim.Control(c.pszFault), "ok");
    DeviceLoginData struData;
    EXPECT_TRUE(LoginDevice(struData, DirectLogin()));
    m_vecHandles.push_back(struData.lUserID);
    EXPECT_NE(struData.lUserID, -1);
    EXPECT_FALSE(struData.bStreamIDListRead);
    EXPECT_EQ(struData.nStreamIDListError, c.nSdkError);
    EXPECT_TRUE(struData.vecStreamID.empty());
    // Faults are cleared each round so the next case sees only its own.
    ASSERT_EQ(m_sim.Control("clear-faults 0"), "ok");
  }
  DNK_SetReceiveTimeout(0);
  DeviceLoginData struData;
  ASSERT_TRUE(LoginDevice(struData, DirectLogin()));
  m_vecHandles.push_back(struData.lUserID);
  // With no fault left, the same login reads both imported IDs.
  EXPECT_TRUE(struData.bStreamIDListRead);
  EXPECT_EQ(struData.vecStreamID.size(), 2u);
}

TEST_F(AdapterTest, PasswordNeverCrossesTheWire) {
  // The adapter connects to the relay, which forwards to device 0 and records the traffic.
  CLoopbackRelay relay(m_sim.DevicePort(0));
  auto struParam = DirectLogin();
  struParam.LoginPort = relay.Port();
  DeviceLoginData struData;
  ASSERT_TRUE(LoginDevice(struData, struParam));
  m_vecHandles.push_back(struData.lUserID);
  // Logging out here puts the whole session into the capture; clearing the handles keeps TearDown
  // from logging out twice.
  DNK_Logout(struData.lUserID);
  m_vecHandles.clear();
  const std::string strCaptured = relay.Captured();
  EXPECT_GT(strCaptured.size(), 100u);
  EXPECT_EQ(strCaptured.find(TestPassword()), std::string::npos);
  EXPECT_NE(strCaptured.find("admin"), std::string::npos);  // the capture did work
}

}  // namespace
}  // namespace adaptertest
