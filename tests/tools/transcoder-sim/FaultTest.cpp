// Faults set through the control connection, and the state file.

#include <QJsonArray>
#include <QJsonDocument>
#include <chrono>
#include <cstdio>
#include <thread>

#include "SimulatorFixture.h"

namespace simtest {
namespace {

// Gives "id<n>" for n from iFirst to iFirst + iCount - 1, so NumberedIds(256, 44) yields "id256"
// to "id299" and never overlaps NumberedIds(0, 256).
std::vector<std::string> NumberedIds(int iFirst, int iCount) {
  std::vector<std::string> vecIds;
  for (int i = iFirst; i < iFirst + iCount; ++i) {
    vecIds.push_back("id" + std::to_string(i));
  }
  return vecIds;
}

TEST_F(SimulatorTest, OnlyTheRefusedBatchFails) {
  CRawProtocolClient client;
  LogIn(client);
  // The test expects the first batch of entries for 6018 to be stored and the second to be refused
  // with status 47.
  ASSERT_EQ(m_sim.Control("refuse-batch 0 6018 2 47"), "ok");
  const std::vector<std::string> vecFirst = NumberedIds(0, 256);
  const std::vector<std::string> vecSecond = NumberedIds(256, 44);
  EXPECT_EQ(SetEntries(client, 6018, vecFirst, std::vector<Bytes>(256, DirectSource())),
            std::vector<uint32_t>(256, 0));
  std::vector<Bytes> vecConditions;
  for (const std::string& strId : vecSecond) {
    vecConditions.push_back(Condition(strId));
  }
  // The 44 entries go out as one raw call so the status of the whole batch can be checked. The
  // refused batch carries no per-entry statuses.
  const SFrame refused =
      Call(client, kCmdSetDeviceConfig,
           SetDeviceConfigRequest(6018, vecConditions, std::vector<Bytes>(44, DirectSource())));
  EXPECT_EQ(refused.dwStatus, 47u);
  EXPECT_TRUE(refused.vecPayload.empty());
  // Only the 256 entries of the first batch were stored.
  EXPECT_EQ(StreamIds(client).size(), 256u);

  const QJsonObject batch = m_sim.DeviceStats(0)
                                .value(QLatin1String("batches"))
                                .toObject()
                                .value(QLatin1String("6018"))
                                .toObject();
  // The refused batch still appears among the recorded batch sizes.
  EXPECT_EQ(batch.value(QLatin1String("sizes")).toArray(), (QJsonArray{256, 44}));
}

TEST_F(SimulatorTest, RefusedEntryFailsAloneWithItsError) {
  CRawProtocolClient client;
  LogIn(client);
  // Only the entry "bad" is refused, with 206; "good" in the same call is stored with status 0.
  ASSERT_EQ(m_sim.Control("refuse-entry 0 bad 206"), "ok");
  EXPECT_EQ(SetEntries(client, 6018, {"good", "bad"}, {DirectSource(), DirectSource()}),
            (std::vector<uint32_t>{0, 206}));
}

TEST_F(SimulatorTest, SpoiledRepliesAreSeenByTheClient) {
  // One reply fault: its control name, the result Read reports for the spoiled answer, and whether
  // the device then closes the connection.
  struct SCase {
    const char* pszKind;
    ERead eSeen;
    bool bClosedAfter;
  };
  // A reply cut short ends the connection mid-frame, which Read reports as Broken. Garbage and
  // oversized headers are rejected from the header alone as BadHeader, so the payload is never
  // read.
  const SCase arrCases[] = {{"drop-header", ERead::Broken, true},
                            {"drop-payload", ERead::Broken, true},
                            {"garbage", ERead::BadHeader, false},
                            {"oversized", ERead::BadHeader, false}};
  for (const SCase& testCase : arrCases) {
    CRawProtocolClient client;
    LogIn(client);
    ASSERT_EQ(m_sim.Control(std::string("reply-fault 0 ") + testCase.pszKind + " get-config"),
              "ok");
    SFrame answer;
    EXPECT_EQ(client.Call(kCmdGetConfig, GetConfigRequest(9108, 0, 68), answer), testCase.eSeen)
        << testCase.pszKind;
    if (testCase.bClosedAfter) {
      EXPECT_TRUE(client.WaitForClose(1000)) << testCase.pszKind;
    }
    // The fault was for one answer: a new login is served normally.
    CRawProtocolClient next;
    LogIn(next);
    EXPECT_EQ(Call(next, kCmdGetConfig, GetConfigRequest(9108, 0, 68)).dwStatus, 0u);
  }
}

TEST_F(SimulatorTest, IdentityChangesShowAtTheNextLogin) {
  // The changes apply to logins made after them, so the connection is opened only once all three
  // are set.
  ASSERT_EQ(m_sim.Control("set-serial 0 REPLACED1"), "ok");
  ASSERT_EQ(m_sim.Control("set-device-type 0 1"), "ok");
  ASSERT_EQ(m_sim.Control("set-work-mode 0 0"), "ok");
  CRawProtocolClient client;
  ASSERT_TRUE(client.Connect(m_sim.DevicePort(0)));
  SFrame info;
  ASSERT_EQ(client.Login(kUser, kPassword, info), ERead::Frame);
  // The test reads the serial as a NUL-terminated string at offset 0 of the 80-byte login answer,
  // the device type as the u16 at 62, and the work mode as byte 4 of the 9108 reply.
  ASSERT_EQ(info.vecPayload.size(), 80u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.vecPayload.data())), "REPLACED1");
  EXPECT_EQ(GetU16(info.vecPayload.data() + 62), 1);
  EXPECT_EQ(Call(client, kCmdGetConfig, GetConfigRequest(9108, 0, 68)).vecPayload.at(4), 0);
}

TEST_F(SimulatorTest, RefusedLoginsAndStoppedDevices) {
  ASSERT_EQ(m_sim.Control("refuse-login 1 47"), "ok");
  CRawProtocolClient client;
  // The refusal still arrives as a well-formed frame, with 47 as its status.
  ASSERT_TRUE(client.Connect(m_sim.DevicePort(1)));
  SFrame answer;
  ASSERT_EQ(client.Login(kUser, kPassword, answer), ERead::Frame);
  EXPECT_EQ(answer.dwStatus, 47u);

  CRawProtocolClient loggedIn;
  LogIn(loggedIn);
  // Stopping device 0 closes its logged-in connection and refuses new ones. Starting it again
  // reports and reuses the same port.
  ASSERT_EQ(m_sim.Control("stop-device 0"), "ok");
  EXPECT_TRUE(loggedIn.WaitForClose());
  CRawProtocolClient refused;
  EXPECT_FALSE(refused.Connect(m_sim.DevicePort(0)));
  ASSERT_EQ(m_sim.Control("start-device 0"), "ok port " + std::to_string(m_sim.DevicePort(0)));
  CRawProtocolClient again;
  LogIn(again);
}

TEST_F(SimulatorTest, DelayedAnswersArriveLate) {
  ASSERT_EQ(m_sim.Control("delay 0 300"), "ok");
  CRawProtocolClient client;
  ASSERT_TRUE(client.Connect(m_sim.DevicePort(0)));
  ASSERT_TRUE(client.Send(kCmdHello, {}));
  SFrame answer;
  // With a 300 ms delay, 100 ms is too short a wait and 2 s is enough.
  EXPECT_EQ(client.Read(answer, 100), ERead::Timeout);
  EXPECT_EQ(client.Read(answer, 2000), ERead::Frame);
}

// A silent device keeps its connections and takes new ones, reads every request and answers
// none; what it would have sent meanwhile (answers, alarm pushes) is lost, not sent later.
TEST_F(SimulatorTest, SilentDeviceAnswersNothingUntilItSpeaksAgain) {
  // A logged-in connection and an alarm connection set up with its session are both open before
  // the device goes silent.
  CRawProtocolClient login;
  LogIn(login);
  CRawProtocolClient alarm;
  ASSERT_TRUE(alarm.Connect(m_sim.DevicePort(0)));
  SFrame answer;
  ASSERT_EQ(alarm.AlarmSetup(login.Session(), login.SessionKey(), answer), ERead::Frame);
  ASSERT_EQ(answer.dwStatus, 0u);

  ASSERT_EQ(m_sim.Control("silent 0 1"), "ok");
  // While silent, the alarm is delivered to no channel.
  EXPECT_EQ(m_sim.Control("alarm 0 1 1"), "ok channels 0");
  CRawProtocolClient fresh;
  ASSERT_TRUE(fresh.Connect(m_sim.DevicePort(0)));  // still listening
  ASSERT_TRUE(fresh.Send(kCmdHello, {}));
  ASSERT_TRUE(login.Send(kCmdGetConfig, GetConfigRequest(9108, 0xFFFFFFFFu, 68)));
  // Both requests reached the device: its counter, not a clock, says when.
  for (int i = 0; i < 500 && DeviceCounter(0, "unanswered") < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(DeviceCounter(0, "unanswered"), 2);
  EXPECT_TRUE(m_sim.DeviceStats(0).value(QLatin1String("silent")).toBool());
  EXPECT_EQ(fresh.Read(answer, 100), ERead::Timeout);  // neither an answer nor a close
  // A zero timeout only checks that nothing is already waiting.
  EXPECT_EQ(login.Read(answer, 0), ERead::Timeout);

  ASSERT_EQ(m_sim.Control("silent 0 0"), "ok");
  ASSERT_EQ(fresh.Call(kCmdHello, {}, answer), ERead::Frame);
  EXPECT_EQ(answer.dwSequence, 2u);  // the answer to the second HELLO, not the first
  EXPECT_EQ(answer.dwStatus, 0u);
  ASSERT_EQ(login.Call(kCmdGetConfig, GetConfigRequest(9108, 0xFFFFFFFFu, 68), answer),
            ERead::Frame);
  EXPECT_EQ(answer.dwSequence, 4u);  // HELLO 1, LOGIN 2, the dropped read 3
  EXPECT_EQ(answer.dwStatus, 0u);
  // Once the device speaks again, the alarm reaches the one subscribed channel.
  EXPECT_EQ(m_sim.Control("alarm 0 1 0"), "ok channels 1");
  SFrame event;
  ASSERT_EQ(alarm.Read(event), ERead::Frame);
  EXPECT_EQ(event.dwSequence, 1u);  // the push made while silent was never sent
  ASSERT_EQ(event.vecPayload.size(), 8u);
  EXPECT_EQ(GetU32(event.vecPayload.data() + 4), 0u);
  // The reply begins with "error": the test expects only 0 and 1 to be accepted.
  EXPECT_EQ(m_sim.Control("silent 0 2").rfind("error", 0), 0u);
}

TEST(SimulatorStateTest, StreamIdsAndWorkModeSurviveARestart) {
  const std::string strState = ::testing::TempDir() + "transcoder-sim-state.json";
  std::remove(strState.c_str());
  // Both runs use the same arguments and state file. The first simulator lives in the inner scope,
  // so it is stopped before the second one reads the file.
  const std::vector<std::string> vecArgs = {"--password", kPassword, "--state", strState};
  Bytes vecParams;
  {
    CSimulatorProcess sim;
    ASSERT_TRUE(sim.Start(vecArgs)) << sim.StartOutput();
    CRawProtocolClient client;
    ASSERT_TRUE(client.Connect(sim.DevicePort(0)));
    SFrame answer;
    ASSERT_EQ(client.Login(kUser, kPassword, answer), ERead::Frame);
    Bytes vecPayload = SetDeviceConfigRequest(6018, {Condition("kept"), Condition("second")},
                                              {ServerSource(), DirectSource()});
    ASSERT_EQ(client.Call(kCmdSetDeviceConfig, vecPayload, answer), ERead::Frame);
    ASSERT_EQ(client.Call(kCmdGetDeviceConfig, GetDeviceConfigRequest(9101, {"kept"}, 116), answer),
              ERead::Frame);
    // The params record of "kept" is read back, then changed at offset 16 so the restored record
    // differs from the default.
    vecParams = EntryRecord(answer.vecPayload, 0, kParamsSize);
    PutU16At(vecParams.data() + 16, 123);
    vecParams[100] = 0x5A;  // a device-private byte, kept as written
    vecPayload = SetDeviceConfigRequest(9102, {Condition("kept")}, {vecParams});
    ASSERT_EQ(client.Call(kCmdSetDeviceConfig, vecPayload, answer), ERead::Frame);
    ASSERT_EQ(EntryStatuses(answer.vecPayload), std::vector<uint32_t>{0});
    ASSERT_EQ(client.Call(kCmdSetConfig, SetConfigRequest(9108, 0, WorkModeRecord(1)), answer),
              ERead::Frame);
    ASSERT_EQ(answer.dwStatus, 0u);
    EXPECT_EQ(sim.Stop(), 0);
  }
  CSimulatorProcess sim;
  ASSERT_TRUE(sim.Start(vecArgs)) << sim.StartOutput();
  // The expected text shows the entry made with ServerSource saved as sourceType 6 and the
  // DirectSource one as 0.
  EXPECT_EQ(sim.Control("list-stream-ids 0"),
            R"(ok {"device":0,"streamIds":[{"enabled":true,"id":"kept","sourceType":6},)"
            R"({"enabled":true,"id":"second","sourceType":0}]})");
  CRawProtocolClient client;
  ASSERT_TRUE(client.Connect(sim.DevicePort(0)));
  SFrame answer;
  ASSERT_EQ(client.Login(kUser, kPassword, answer), ERead::Frame);
  ASSERT_EQ(client.Call(kCmdGetDeviceConfig, GetDeviceConfigRequest(9101, {"kept"}, 116), answer),
            ERead::Frame);
  // The restored record must match the written one byte for byte, including offset 100.
  EXPECT_EQ(EntryRecord(answer.vecPayload, 0, kParamsSize), vecParams);
  ASSERT_EQ(client.Call(kCmdGetConfig, GetConfigRequest(9108, 0, 68), answer), ERead::Frame);
  EXPECT_EQ(answer.vecPayload.at(4), 1);  // the work mode written before the restart
  std::remove(strState.c_str());
}

// A burst of changes is written once, after a quiet moment, while the simulator runs; the
// last change before SIGTERM is written at the end.
TEST(SimulatorStateTest, ABurstOfChangesIsSavedOnceItIsQuiet) {
  const std::string strState = ::testing::TempDir() + "transcoder-sim-burst-state.json";
  std::remove(strState.c_str());
  const std::vector<std::string> vecArgs = {"--password", kPassword, "--state", strState};
  constexpr int kChanges = 30;
  {
    CSimulatorProcess sim;
    ASSERT_TRUE(sim.Start(vecArgs)) << sim.StartOutput();
    // Reads the "stateFile" section of the live stats each time it is called.
    const auto stateFile = [&] { return sim.Stats().value("stateFile").toObject(); };
    for (int i = 0; i < kChanges; ++i) {
      ASSERT_EQ(sim.Control("set-stream 0 burst" + std::to_string(i)), "ok created");
    }
    // Each change used to write the whole file; a burst waits for its end.
    EXPECT_LT(stateFile().value("saves").toInt(), kChanges / 2);
    const auto tStart = std::chrono::steady_clock::now();
    // toBool(true) treats a missing field as still unsaved, so the loop keeps waiting, for at most
    // 10 s.
    while (stateFile().value("unsaved").toBool(true) &&
           std::chrono::steady_clock::now() - tStart < std::chrono::seconds(10)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(stateFile().value("unsaved").toBool(true));
    EXPECT_GE(stateFile().value("saves").toInt(), 1);
    std::FILE* pFile = std::fopen(strState.c_str(), "rb");
    ASSERT_NE(pFile, nullptr);
    std::string strText;
    char buffer[4096];
    // Reads the whole file so that every id can be searched for in its JSON text.
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), pFile)) > 0;) {
      strText.append(buffer, n);
    }
    std::fclose(pFile);
    for (int i = 0; i < kChanges; ++i) {
      EXPECT_NE(strText.find("\"burst" + std::to_string(i) + "\""), std::string::npos) << i;
    }
    // A change made just before Stop has no quiet moment after it. Finding 31 streams after the
    // restart shows it was written at SIGTERM.
    ASSERT_EQ(sim.Control("set-stream 0 last"), "ok created");
    EXPECT_EQ(sim.Stop(), 0);  // SIGTERM, at once
  }
  CSimulatorProcess sim;
  ASSERT_TRUE(sim.Start(vecArgs)) << sim.StartOutput();
  // substr(3) drops the leading "ok " so the rest parses as JSON.
  const QJsonArray streams =
      QJsonDocument::fromJson(QByteArray::fromStdString(sim.Control("list-stream-ids 0").substr(3)))
          .object()
          .value("streamIds")
          .toArray();
  EXPECT_EQ(streams.size(), kChanges + 1);
  std::remove(strState.c_str());
}

TEST(SimulatorStartTest, RefusesToStartWithoutAPassword) {
  CSimulatorProcess sim;
  // Without --password the process must not start within 3000 ms, and must not be left running.
  EXPECT_FALSE(sim.Start({"--devices", "1"}, 3000));
  EXPECT_FALSE(sim.IsRunning());
}

}  // namespace
}  // namespace simtest
