#pragma once
// The runtime as the plug-in's Init leaves it, per test: a fresh data directory with the
// checked database, the host's group manager and slot-5 interface, the network data hub,
// the running work-thread loop and the loaded (empty) device manager.

#include <PanelModel/GroupManager.h>
#include <PanelModel/HostInterface5.h>
#include <gtest/gtest.h>
#include <vorlan/IAbstractTranscoderDeviceObserver.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FakeDeviceSdk.h"
#include "PluginDatabaseHome.h"
#include "logical/NetworkDataHub.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

namespace runtimetest {

using testsupport::FailNextChannelSetups;
using testsupport::FakeSdkCalls;
using testsupport::GetFakeSdkCalls;
using testsupport::ResetFakeSdk;

using DeviceRef = TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef;

// Keeps every record a device posts (called on the notify loop).
class CDeviceRecorder : public vorlan::IAbstractTranscoderDeviceObserver {
 public:
  void UpdateTranscoderDeviceState(const Param& struParam) override;
  std::vector<Param> Records() const;
  std::vector<int32_t> Types() const;

 private:
  mutable std::mutex m_mutex;
  std::vector<Param> m_vecRecords;
};

// Holds the work-thread loop inside one task until Open(), so that tasks posted meanwhile
// wait (priority tasks included).
class CWorkThreadGate {
 public:
  CWorkThreadGate();   // returns once the loop is held
  ~CWorkThreadGate();  // opens
  void Open();

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool bHeld = false;
    bool bOpen = false;
  };
  std::shared_ptr<State> m_pState;
};

class CRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new device (stored and loaded) with a login address of its own.
  DeviceRef CreateDevice(const std::string& strName);
  // Gives |srDevice| the login result of a transcoder that answered with |lUserID|, the way
  // the hub does on the GUI thread.
  void BringOnline(const DeviceRef& srDevice, int32_t lUserID, bool bImport2Group = false);
  // Lets every waiting task run, delivers the results queued for the GUI thread, runs the
  // tasks those post, and waits for the records.
  void Settle();
  static void WaitForNotifyLoop();

  std::unique_ptr<testsupport::CPluginDatabaseHome> m_pHome;
  PanelModel::CGroupManager m_groupManager;
  PanelModel::CHostInterface5 m_hostInterface5;
  std::unique_ptr<TranscoderDevicePlugin::CNetworkDataHub> m_pHub;
  int m_nNextPort = 8000;
};

}  // namespace runtimetest
