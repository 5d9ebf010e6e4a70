/*
 * Starts one simulator process per test in SetUp with the arguments of Arguments(), which a
 * subclass may replace, and stops it in TearDown, expecting exit code 0. The helpers wrap a
 * CRawProtocolClient: LogIn connects and logs in with kUser and kPassword, and Call sends one
 * request and returns its answer. SetEntries and StreamIds build device-config requests with
 * TestRecords.h and parse the answers. DeviceCounter reads one named counter from the device
 * statistics. Any call that needs a session must follow LogIn on the same client.
 */
#pragma once
// A fresh simulator per test: two devices, the second a plain encoder (type 1).

#include <gtest/gtest.h>

#include "RawProtocolClient.h"
#include "SimulatorProcess.h"
#include "TestRecords.h"

namespace simtest {

constexpr const char* kUser = "admin";
constexpr const char* kPassword = "sim-test-pass";

class SimulatorTest : public ::testing::Test {
 protected:
  virtual std::vector<std::string> Arguments() const {
    return {"--devices", "2", "--password", kPassword, "--alarm-inputs", "3"};
  }

  // If the process doesn't start, this fatal failure in SetUp skips the test body and prints what
  // the simulator wrote while starting.
  void SetUp() override { ASSERT_TRUE(m_sim.Start(Arguments())) << m_sim.StartOutput(); }

  // A clean exit also means that no sanitizer found a fault in the simulator.
  void TearDown() override {
    if (m_sim.IsRunning()) {
      EXPECT_EQ(m_sim.Stop(), 0);
    }
  }

  // A logged-in client of device iDevice.
  void LogIn(CRawProtocolClient& client, int iDevice = 0) {
    ASSERT_TRUE(client.Connect(m_sim.DevicePort(iDevice)));
    SFrame answer;
    ASSERT_EQ(client.Login(kUser, kPassword, answer), ERead::Frame);
    ASSERT_EQ(answer.dwStatus, 0u);
  }

  // When no frame came, the failure is recorded and the returned answer keeps its defaults: status
  // 0 and an empty payload.
  SFrame Call(CRawProtocolClient& client, uint16_t wCommand, const Bytes& vecPayload) {
    SFrame answer;
    EXPECT_EQ(client.Call(wCommand, vecPayload, answer), ERead::Frame);
    return answer;
  }

  // Sends one SET of dwCommand with one condition per ID, followed by the records in the same
  // order. It returns the per-entry statuses, for example {0} for one accepted entry.
  std::vector<uint32_t> SetEntries(CRawProtocolClient& client, uint32_t dwCommand,
                                   const std::vector<std::string>& vecIds,
                                   const std::vector<Bytes>& vecRecords) {
    std::vector<Bytes> vecConditions;
    for (const std::string& strId : vecIds) {
      vecConditions.push_back(Condition(strId));
    }
    const SFrame answer = Call(client, kCmdSetDeviceConfig,
                               SetDeviceConfigRequest(dwCommand, vecConditions, vecRecords));
    EXPECT_EQ(answer.dwStatus, 0u);
    return EntryStatuses(answer.vecPayload);
  }

  std::vector<std::string> StreamIds(CRawProtocolClient& client) {
    std::vector<std::string> vecIds;
    for (const SListedId& entry :
         ListedIds(Call(client, kCmdGetDeviceConfig, StreamIdListRequest()).vecPayload)) {
      vecIds.push_back(entry.strId);
    }
    return vecIds;
  }

  int64_t DeviceCounter(int iDevice, const char* pszName) {
    return static_cast<int64_t>(
        m_sim.DeviceStats(iDevice).value(QLatin1String(pszName)).toDouble(-1));
  }

  CSimulatorProcess m_sim;
};

}  // namespace simtest
