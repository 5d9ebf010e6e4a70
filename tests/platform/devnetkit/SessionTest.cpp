// A whole login against a scripted device: proof, device information, configuration
// answers, a reply cut in the middle, the alarm channel, and concurrent calls on a handle.

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include "DevNetKit/DevNetKit.h"
#include "ScriptedDevice.h"
#include "wire/ByteOrder.h"

using namespace DevNetKitTest;
using namespace DevNetKit::wire;

namespace {

// Config command that ReadName requests and AnswerConfig answers with 1020 bytes, the input name
// starting at offset 4.
constexpr uint32_t kAlarmInputConfig = 1024;
constexpr uint32_t kAlarmInputConfigSize = 1020;

// Answers GET_CONFIG 1024 with the input's name; channel 9 gets a reply cut short.
bool AnswerConfig(tcp::socket& s, const SFrameHeader& r, const std::vector<uint8_t>& vecPayload) {
  // A request that does not carry the login's session closes the connection.
  if (r.dwSession != CScriptedDevice::kSession) return false;
  if (r.wCommand == kCmdGetConfig && vecPayload.size() == 12) {
    // GET_CONFIG payloads are 12 bytes, with the channel number at offset 4.
    const uint32_t dwChannel = LoadU32(vecPayload.data() + 4);
    if (dwChannel == 9) {
      // Encodes a complete answer and keeps only the header and 10 payload bytes, then returns
      // false so the device closes the connection; the client therefore sees a reply that ends
      // early.
      auto vecAnswer = EncodeFrame({static_cast<uint16_t>(kCmdGetConfig | kAnswerBit), r.dwSequence,
                                    CScriptedDevice::kSession, 0, 0},
                                   std::vector<uint8_t>(kAlarmInputConfigSize, 0));
      vecAnswer.resize(kHeaderSize + 10);
      WriteBytes(s, vecAnswer);
      return false;
    }
    std::vector<uint8_t> vecConfig(kAlarmInputConfigSize, 0);
    const std::string strName = "Input" + std::to_string(dwChannel);
    std::memcpy(vecConfig.data() + 4, strName.data(), strName.size());
    WriteAnswer(s, r, 0, vecConfig, CScriptedDevice::kSession);
    return true;
  }
  if (r.wCommand == kCmdSetDeviceConfig) {
    // Two status entries: 0 for the first item and DNK_STREAMID_NOT_FOUND for the second, which
    // the test reads back into arrStatus.
    std::vector<uint8_t> vecAnswer;
    AppendU32(vecAnswer, 2);
    AppendU32(vecAnswer, 0);
    AppendU32(vecAnswer, DNK_STREAMID_NOT_FOUND);
    WriteAnswer(s, r, 0, vecAnswer, CScriptedDevice::kSession);
    return true;
  }
  // Any other command gets DNK_NOT_SUPPORT, but the connection stays open.
  WriteAnswer(s, r, DNK_NOT_SUPPORT, {}, CScriptedDevice::kSession);
  return true;
}

// Returns the name, or "error N" with the library's last error, so tests can compare successes and
// failures alike as strings; the name is read up to 32 bytes without needing a terminating NUL.
std::string ReadName(int32_t lUserID, int32_t lInput) {
  uint8_t arrConfig[kAlarmInputConfigSize] = {};
  uint32_t dwReturned = 0;
  if (!DNK_GetConfig(lUserID, kAlarmInputConfig, lInput, arrConfig, sizeof(arrConfig),
                     &dwReturned)) {
    return "error " + std::to_string(DNK_GetLastError());
  }
  return std::string(reinterpret_cast<const char*>(arrConfig + 4),
                     strnlen(reinterpret_cast<const char*>(arrConfig + 4), 32));
}

}  // namespace

TEST(Session, LoginFillsDeviceInformationAndRejectsWrongPassword) {
  CScriptedDevice device("secret", AnswerConfig);
  DNK_DEVICEINFO struInfo{};
  // The device answers a wrong proof with DNK_PASSWORD_ERROR, and the login reports that as -1.
  EXPECT_EQ(DNK_Login("127.0.0.1", device.Port(), "admin", "wrong", &struInfo), -1);
  EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_PASSWORD_ERROR});

  const int32_t lUserID = DNK_Login("127.0.0.1", device.Port(), "admin", "secret", &struInfo);
  ASSERT_GE(lUserID, 0) << DNK_GetLastError();
  // Each value matches a byte the scripted device places in its device information.
  EXPECT_STREQ(reinterpret_cast<const char*>(struInfo.sSerialNumber), "SERIAL-0001");
  EXPECT_EQ(struInfo.byAlarmInPortNum, 4);
  EXPECT_EQ(struInfo.wDevType, 9001);
  EXPECT_EQ(struInfo.byCapabilityA, 0xA1);
  EXPECT_EQ(struInfo.byCapabilityB, 0xB1);
  EXPECT_EQ(DNK_Logout(lUserID), 1);
}

TEST(Session, ConfigAnswersThenCutReplyBreaksOnlyThatHandle) {
  CScriptedDevice device("secret", AnswerConfig);
  DNK_DEVICEINFO struInfo{};
  const int32_t lUserID = DNK_Login("127.0.0.1", device.Port(), "admin", "secret", &struInfo);
  ASSERT_GE(lUserID, 0) << DNK_GetLastError();

  EXPECT_EQ(ReadName(lUserID, 3), "Input3");
  uint8_t arrSmall[16];
  // A 16-byte buffer is refused with DNK_BUFFER_TOO_SMALL, and the handle stays usable for the
  // calls after it.
  EXPECT_EQ(DNK_GetConfig(lUserID, kAlarmInputConfig, 3, arrSmall, sizeof(arrSmall), nullptr), 0);
  EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_BUFFER_TOO_SMALL});

  uint8_t arrCondition[2 * 72] = {};
  uint8_t arrData[2 * 116] = {};
  // Prefilled with 9 so the checks show that both entries were written from the answer.
  uint32_t arrStatus[2] = {9, 9};
  EXPECT_EQ(DNK_SetDeviceConfig(lUserID, 9102, 2, arrCondition, sizeof(arrCondition), arrStatus,
                                arrData, sizeof(arrData)),
            1);
  EXPECT_EQ(arrStatus[0], 0u);
  EXPECT_EQ(arrStatus[1], uint32_t{DNK_STREAMID_NOT_FOUND});
  // Command 9999 falls through to the NOT_SUPPORT branch of AnswerConfig.
  EXPECT_EQ(DNK_GetDeviceConfig(lUserID, 9999, 1, arrCondition, 72, arrStatus, arrData, 116), 0);
  EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_NOT_SUPPORT});

  // Channel 9 gets the cut reply, so the call reports DNK_PROTOCOL_ERROR. The device then closes
  // the connection, and the next call on this handle fails with DNK_NETWORK_CLOSED.
  EXPECT_EQ(ReadName(lUserID, 9), "error " + std::to_string(DNK_PROTOCOL_ERROR));
  EXPECT_EQ(ReadName(lUserID, 3), "error " + std::to_string(DNK_NETWORK_CLOSED));
  // Logout still succeeds on the broken handle; a second logout finds no handle.
  EXPECT_EQ(DNK_Logout(lUserID), 1);
  EXPECT_EQ(DNK_Logout(lUserID), 0);
  EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_INVALID_HANDLE});
}

TEST(Session, AlarmChannelDeliversPushedStates) {
  struct SReceived {
    std::mutex mutex;
    std::condition_variable cv;
    int32_t lHandle = -1;
    uint32_t dwInput = 0;
    uint32_t dwState = 0;
    bool bArrived = false;
  } received;
  // Set before login so that the event pushed right after alarm setup reaches it. pUser points to
  // the local struct, so the callback is cleared before that struct goes out of scope.
  DNK_SetAlarmCallback(
      [](int32_t lHandle, uint32_t dwInput, uint32_t dwState, void* pUser) {
        auto* p = static_cast<SReceived*>(pUser);
        std::lock_guard<std::mutex> lock(p->mutex);
        p->lHandle = lHandle;
        p->dwInput = dwInput;
        p->dwState = dwState;
        p->bArrived = true;
        p->cv.notify_all();
      },
      &received);

  CScriptedDevice device("secret", AnswerConfig);
  DNK_DEVICEINFO struInfo{};
  const int32_t lUserID = DNK_Login("127.0.0.1", device.Port(), "admin", "secret", &struInfo);
  ASSERT_GE(lUserID, 0) << DNK_GetLastError();
  // A 20-byte record; together with the proof it forms the 52-byte payload ServeAlarm expects, and
  // the device must store it unchanged.
  const uint8_t arrSetup[20] = {0, 0, 0, 0, 3, 0, 0, 0, 1};
  const int32_t lAlarm = DNK_SetupAlarmChannel(lUserID, arrSetup);
  ASSERT_GE(lAlarm, 0) << DNK_GetLastError();
  EXPECT_EQ(device.LastSetupRecord(), std::vector<uint8_t>(arrSetup, arrSetup + 20));
  {
    std::unique_lock<std::mutex> lock(received.mutex);
    // The device pushes input 2 with state 1 right after setup; the wait is bounded at 5 seconds.
    ASSERT_TRUE(
        received.cv.wait_for(lock, std::chrono::seconds(5), [&] { return received.bArrived; }));
    EXPECT_EQ(received.lHandle, lAlarm);
    EXPECT_EQ(received.dwInput, 2u);
    EXPECT_EQ(received.dwState, 1u);
  }
  // The first close succeeds; the second finds no handle.
  EXPECT_EQ(DNK_CloseAlarmChannel(lAlarm), 1);
  EXPECT_EQ(DNK_CloseAlarmChannel(lAlarm), 0);
  EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_INVALID_HANDLE});
  DNK_SetAlarmCallback(nullptr, nullptr);
  EXPECT_EQ(DNK_Logout(lUserID), 1);
}

TEST(Session, ConcurrentCallsOnOneHandleAreSerialisedAndLogoutIsSafe) {
  CScriptedDevice device("secret", AnswerConfig);
  DNK_DEVICEINFO struInfo{};
  const int32_t lUserID = DNK_Login("127.0.0.1", device.Port(), "admin", "secret", &struInfo);
  ASSERT_GE(lUserID, 0) << DNK_GetLastError();
  std::vector<std::thread> vecThreads;
  std::atomic<int> iWrong{0};
  // Four threads each read their own channel 20 times on the shared handle; if answers were mixed
  // up, a thread would receive another channel's name.
  for (int t = 0; t < 4; ++t) {
    vecThreads.emplace_back([&, t] {
      for (int i = 0; i < 20; ++i) {
        if (ReadName(lUserID, t) != "Input" + std::to_string(t)) ++iWrong;
      }
    });
  }
  for (auto& thread : vecThreads) thread.join();
  EXPECT_EQ(iWrong.load(), 0);

  // Calls racing a logout either complete or fail cleanly with a handle/connection error.
  vecThreads.clear();
  std::atomic<int> iUnexpected{0};
  // Three readers race the logout below; each read must give Input1, an invalid-handle error or a
  // closed-connection error.
  for (int t = 0; t < 3; ++t) {
    vecThreads.emplace_back([&] {
      for (int i = 0; i < 20; ++i) {
        const std::string strName = ReadName(lUserID, 1);
        if (strName != "Input1" && strName != "error " + std::to_string(DNK_INVALID_HANDLE) &&
            strName != "error " + std::to_string(DNK_NETWORK_CLOSED)) {
          ++iUnexpected;
        }
      }
    });
  }
  EXPECT_EQ(DNK_Logout(lUserID), 1);
  for (auto& thread : vecThreads) thread.join();
  EXPECT_EQ(iUnexpected.load(), 0);
}

TEST(Session, ConnectionsTheDeviceEndsAreReportedOnceAndLogoutsAreNot) {
  struct SReports {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::pair<uint32_t, int32_t>> vecReports;
  } reports;
  // Collects every exception report as a (type, handle) pair.
  DNK_SetExceptionCallback(
      [](uint32_t dwType, int32_t lHandle, void* pUser) {
        auto* p = static_cast<SReports*>(pUser);
        std::lock_guard<std::mutex> lock(p->mutex);
        p->vecReports.emplace_back(dwType, lHandle);
        p->cv.notify_all();
      },
      &reports);

  auto pDevice = std::make_unique<CScriptedDevice>("secret", AnswerConfig);
  DNK_DEVICEINFO struInfo{};
  const int32_t lUserID = DNK_Login("127.0.0.1", pDevice->Port(), "admin", "secret", &struInfo);
  ASSERT_GE(lUserID, 0) << DNK_GetLastError();
  const uint8_t arrSetup[20] = {0, 0, 0, 0, 3, 0, 0, 0, 1};
  const int32_t lAlarm = DNK_SetupAlarmChannel(lUserID, arrSetup);
  ASSERT_GE(lAlarm, 0) << DNK_GetLastError();
  // A second login to the same device; it is ended by its owner below and must not be reported
  // when the device goes away.
  const int32_t lEnded = DNK_Login("127.0.0.1", pDevice->Port(), "admin", "secret", &struInfo);
  ASSERT_GE(lEnded, 0) << DNK_GetLastError();
  EXPECT_EQ(DNK_Logout(lEnded), 1);  // ended by its owner: not an exception

  pDevice.reset();  // the device goes away with both connections
  const std::vector<std::pair<uint32_t, int32_t>> vecExpected = {
      {DNK_EXCEPTION_LOGIN_LOST, lUserID}, {DNK_EXCEPTION_ALARM_LOST, lAlarm}};
  {
    std::unique_lock<std::mutex> lock(reports.mutex);
    // Waits up to 5 seconds for at least the two expected reports.
    EXPECT_TRUE(reports.cv.wait_for(lock, std::chrono::seconds(5),
                                    [&] { return reports.vecReports.size() >= 2; }));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // two more watch turns
  {
    std::lock_guard<std::mutex> lock(reports.mutex);
    auto vecReports = reports.vecReports;
    // Sorting removes the arrival order before the comparison; a report repeated during the sleep
    // would make the vector longer than vecExpected.
    std::sort(vecReports.begin(), vecReports.end());
    EXPECT_EQ(vecReports, vecExpected);
  }
  // The handles stay until their owner ends them.
  EXPECT_EQ(DNK_CloseAlarmChannel(lAlarm), 1);
  EXPECT_EQ(DNK_Logout(lUserID), 1);
  // Cleared before the reports struct that pUser points to goes out of scope.
  DNK_SetExceptionCallback(nullptr, nullptr);
}
