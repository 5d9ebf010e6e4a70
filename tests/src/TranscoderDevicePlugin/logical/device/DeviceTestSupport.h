#pragma once
// The runtime a device needs, per test: a fresh data directory (VORLAN_HOME) with the
// checked database, the running work-thread loop, a stand-in for the network data hub that
// keeps what the login and guard tasks report, and the loaded (empty) device manager.
// Login and guard results are handed to the devices by the tests themselves, on the test
// thread, as the hub does on the GUI thread.

#include <Corelib/Task.h>
#include <gtest/gtest.h>
#include <vorlan/IAbstractTranscoderDeviceManagerObserver.h>
#include <vorlan/IAbstractTranscoderDeviceObserver.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "DatabaseSession/TranscoderDeviceInfo.h"
#include "FakeDeviceSdk.h"
#include "PluginDatabaseHome.h"
#include "logical/DeviceGuard.h"
#include "logical/DeviceLoginRecords.h"
#include "logical/DeviceTaskPool.h"
#include "logical/FunctionTask.h"
#include "logical/INetworkDataHub.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

namespace Corelib {
class CMessageLoopBase;
}

namespace devicetest {

using testsupport::FailNextChannelSetups;
using testsupport::FakeSdkCalls;
using testsupport::GetFakeSdkCalls;
using testsupport::ResetFakeSdk;

using TranscoderDevicePlugin::CTranscoderDevice;
using TranscoderDevicePlugin::DeviceGuard;
using TranscoderDevicePlugin::DeviceLoginData;
using TranscoderDevicePlugin::TranscoderDeviceLoginInfo;
using DeviceRef = TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef;
using DeviceRecord = vorlan::IAbstractTranscoderDeviceObserver::Param;
using ManagerRecord = vorlan::IAbstractTranscoderDeviceManagerObserver::Param;

// Keeps every record an observed object posts (called on the notify loop).
template <class Interface, class Param>
class CRecorder : public Interface {
 public:
  std::vector<Param> Records() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecRecords;
  }
  std::vector<int32_t> Types() const {
    std::vector<int32_t> vecTypes;
    for (const Param& struParam : Records()) {
      vecTypes.push_back(static_cast<int32_t>(struParam.Type));
    }
    return vecTypes;
  }

 protected:
  void Add(const Param& struParam) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecRecords.push_back(struParam);
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<Param> m_vecRecords;
};

class CDeviceRecorder : public CRecorder<vorlan::IAbstractTranscoderDeviceObserver, DeviceRecord> {
 public:
  void UpdateTranscoderDeviceState(const DeviceRecord& struParam) override { Add(struParam); }
};

class CManagerRecorder
    : public CRecorder<vorlan::IAbstractTranscoderDeviceManagerObserver, ManagerRecord> {
 public:
  void UpdateTranscoderDeviceMgrState(const ManagerRecord& struParam) override { Add(struParam); }
};

// Stands in for the network data hub: keeps what the tasks report (work thread).
class CRecordingHub : public TranscoderDevicePlugin::INetworkDataHub {
 public:
  struct LoginReport {
    vorlan::ID idDevice;
    DeviceLoginData struData;
    bool bImport2Group;
    bool bPriority;
  };

  void NotifyDeviceLogin(const DeviceRef& srDevice, const DeviceLoginData& struParam,
                         bool bImport2Group, bool bPriority) override;
  void NotifyDeviceGuard(vorlan::ID idDevice, const DeviceGuard& struGuard) override;

  std::vector<LoginReport> Logins() const;
  std::vector<DeviceGuard> Guards() const;

 private:
  mutable std::mutex m_mutex;
  std::vector<LoginReport> m_vecLogins;
  std::vector<DeviceGuard> m_vecGuards;
};

using TranscoderDevicePlugin::CFunctionTask;

// A one-way gate: Wait() blocks until Open().
class CGate {
 public:
  void Open();
  bool Wait();

 private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_bOpen = false;
};

// Holds a loop inside one task from construction until Open() (or destruction), so that
// whatever is posted meanwhile waits behind it.
class CLoopHold {
 public:
  explicit CLoopHold(Corelib::CMessageLoopBase* pLoop);
  // Holds the tasks of |dwKey| (the key of a device's tasks) on the device workers.
  CLoopHold(TranscoderDevicePlugin::CDeviceTaskPool* pPool, uint32_t dwKey);
  ~CLoopHold();
  void Open();

 private:
  explicit CLoopHold(const std::function<bool(Corelib::CTask*)>& fnPost);

  std::shared_ptr<CGate> m_pEntered;
  std::shared_ptr<CGate> m_pRelease;
};

class CNotifyLoopHold : public CLoopHold {
 public:
  CNotifyLoopHold();
};

// An alarm input as a login reports it.
TranscoderDevicePlugin::AlarmInputLoginEntry AlarmEntry(int32_t iIndex, int32_t iType,
                                                        bool bState = true);
// A stream ID as a login reports it, with the given presence flag.
TranscoderDevicePlugin::StreamIDLoginEntry StreamEntry(const std::string& strStreamID,
                                                       bool bPresent = true);
// The result of a successful login with handle |lUserID|.
DeviceLoginData LoginResult(
    int32_t lUserID, const std::string& strSerialNo,
    const std::vector<TranscoderDevicePlugin::StreamIDLoginEntry>& vecStreamIDs = {},
    const std::vector<TranscoderDevicePlugin::AlarmInputLoginEntry>& vecAlarmInputs = {});

class CDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Settings of a direct login (mode 0) to 10.0.0.1 on a port of its own.
  TranscoderDeviceLoginInfo UniqueLoginSettings();
  // A new device made by the manager with unique settings.
  DeviceRef NewDevice(const std::string& strName);
  // Lets every task on the work-thread loop run.
  static void WaitTasks();
  // Lets the notify loop deliver every record posted so far.
  static void WaitRecords();
  static void ExpectLastError(uint32_t dwModule, uint32_t dwCode);
  // The stored device row, or a row with ID -1.
  static TranscoderDevicePlugin::TranscoderDeviceInfo StoredDevice(vorlan::ID id);
  // The number of rows of |strTable| on the shared connection; -1 when it cannot be read.
  static int CountRows(const std::string& strTable);
  // Runs |strSQL| on the shared connection; fails the test when it does not run.
  static void ExecRaw(const std::string& strSQL);
  // How often |strText| stands in the plug-in's log file so far.
  static int CountInLog(const std::string& strText);

  CRecordingHub m_hub;
  std::unique_ptr<testsupport::CPluginDatabaseHome> m_pHome;
  int m_nNextPort = 8000;
};

}  // namespace devicetest
