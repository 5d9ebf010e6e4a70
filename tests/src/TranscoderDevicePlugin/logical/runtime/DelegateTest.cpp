// The host's handles on the manager, devices and stream IDs: lookups by value, delegates
// that keep their entity alive after it was removed, and observer removal that waits for a
// running notification.

#include <Corelib/Error.h>
#include <gtest/gtest.h>
#include <vorlan/IAbstractTranscoderDevice.h>
#include <vorlan/IAbstractTranscoderStreamIDInfo.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "RuntimeTest.h"
#include "logical/TranscoderDeviceManagerDelegate.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace runtimetest {
namespace {

using TranscoderDevicePlugin::CTranscoderDeviceManagerDelegate;
using TranscoderDevicePlugin::GetDeviceManagerInstance;

// Exercises the host-facing delegates through CTranscoderDeviceManagerDelegate, on the
// CRuntimeTest fixture that creates devices and brings them online under a chosen user ID. Manager
// lookups answer records for known devices. For unknown IDs they return false and leave the
// caller's output as it was. Device and stream-ID delegates created from the manager keep
// answering after their device is deleted, until they are handed back through the matching Release
// call. CBlockingObserver holds the notify loop inside a device notification, so the wait in
// RemoveObserverSync can be observed.
class CDelegateTest : public CRuntimeTest {
 protected:
  CTranscoderDeviceManagerDelegate m_managerDelegate;
};

TEST_F(CDelegateTest, ManagerAnswersRecordsOfItsDevicesAndNothingForUnknownIDs) {
  const DeviceRef srFirst = CreateDevice("first");
  const DeviceRef srSecond = CreateDevice("second");
  // Only the second device is online, under user ID 701. The user ID lookup finds it, with serial
  // "SN701".
  BringOnline(srSecond, 701);

  std::vector<vorlan::TranscoderDeviceRecord> vecRecords;
  ASSERT_TRUE(m_managerDelegate.GetDeviceInfos(vecRecords));
  // The records come back in creation order.
  ASSERT_EQ(vecRecords.size(), 2u);
  EXPECT_EQ(vecRecords[0].Name, "first");
  EXPECT_EQ(vecRecords[1].Name, "second");
  vorlan::TranscoderDeviceRecord struRecord;
  ASSERT_TRUE(m_managerDelegate.GetDeviceInfoByUserID(struRecord, 701));
  EXPECT_EQ(struRecord.PluginName, "TranscoderDevicePlugin");
  EXPECT_EQ(struRecord.DeviceID, srSecond->GetID());
  EXPECT_EQ(struRecord.DeviceCategory, 8);
  EXPECT_EQ(struRecord.DeviceSubCategory, 1);
  EXPECT_EQ(struRecord.UserID, 701);
  EXPECT_EQ(struRecord.SerialNo, "SN701");
  EXPECT_EQ(struRecord.DeviceType, 0x1234);
  EXPECT_EQ(m_managerDelegate.GetDeviceManagerType(), 5);

  // 100 past the newest device's ID, so no device has it.
  const vorlan::ID idUnknown = srSecond->GetID() + 100;
  vorlan::TranscoderDeviceRecord struUntouched;
  struUntouched.Name = "untouched";
  EXPECT_FALSE(m_managerDelegate.GetDeviceInfo(struUntouched, idUnknown));
  EXPECT_EQ(struUntouched.Name, "untouched");
  // The vector is pre-sized to 1, to show that a failed lookup leaves its size unchanged.
  std::vector<vorlan::TranscoderStreamIDInfoRecord> vecStreamIDs(1);
  EXPECT_FALSE(m_managerDelegate.GetStreamIDInfos(vecStreamIDs, idUnknown));
  EXPECT_EQ(vecStreamIDs.size(), 1u);
  EXPECT_EQ(m_managerDelegate.CreateDeviceObject(idUnknown), nullptr);
  // Releasing a null delegate returns true.
  EXPECT_TRUE(m_managerDelegate.ReleaseDeviceObject(nullptr));
}

TEST_F(CDelegateTest, DeviceDelegateOutlivesItsDeviceWithItsLastValues) {
  const DeviceRef srDevice = CreateDevice("kept");
  BringOnline(srDevice, 702);
  vorlan::IAbstractTranscoderDevice* pDelegate =
      m_managerDelegate.CreateDeviceObject(srDevice->GetID());
  ASSERT_NE(pDelegate, nullptr);
  ASSERT_TRUE(GetDeviceManagerInstance()->DeleteDevice(srDevice->GetID()));

  EXPECT_EQ(pDelegate->GetID(), srDevice->GetID());
  EXPECT_EQ(pDelegate->GetName(), "kept");
  EXPECT_EQ(pDelegate->GetSerialNo(), "SN702");
  // Deleting released the device's sources with its login and then ended that login.
  EXPECT_EQ(pDelegate->GetUserID(), -1);
  EXPECT_FALSE(pDelegate->IsOnline());
  EXPECT_EQ(pDelegate->GetDeviceCategoty(), vorlan::Device::Transcoder);
  EXPECT_EQ(pDelegate->GetDeviceInfo().Name, "kept");
  // The error is cleared first, so the values read afterwards come from this Login. Login fails
  // with module 0 and code 2.
  Corelib::Error::SetLastError(Corelib::ErrorCode{});
  EXPECT_FALSE(pDelegate->Login());
  EXPECT_EQ(Corelib::Error::GetLastError().dwModule, 0u);
  EXPECT_EQ(Corelib::Error::GetLastError().dwCode, 2u);
  EXPECT_TRUE(m_managerDelegate.ReleaseDeviceObject(pDelegate));
}

TEST_F(CDelegateTest, StreamIDDelegateOfDeletedDeviceAnswersNoDevice) {
  const DeviceRef srDevice = CreateDevice("owner");
  BringOnline(srDevice, 703);
  const vorlan::ID idStreamID = static_cast<vorlan::ID>(
      TranscoderDevicePlugin::TranscoderStreamIDInfoSession::GetMaxID() + 1);
  TranscoderDevicePlugin::CTranscoderDevice::StreamIDRef srStreamID;
  ASSERT_TRUE(srDevice->AddStreamIDInfo(srStreamID, idStreamID, 31, "Gate", "stream-31"));
  vorlan::IAbstractTranscoderStreamIDInfo* pDelegate =
      m_managerDelegate.CreateStreamIDInfoObject(idStreamID);
  ASSERT_NE(pDelegate, nullptr);
  EXPECT_EQ(pDelegate->GetDeviceID(), static_cast<int32_t>(srDevice->GetID()));
  EXPECT_EQ(pDelegate->GetDeviceSerialNo(), "SN703");
  EXPECT_EQ(pDelegate->GetStreamIDInfo().DeviceCategory, 8);

  ASSERT_TRUE(GetDeviceManagerInstance()->DeleteDevice(srDevice->GetID()));
  // The manager no longer finds the stream ID. The delegate made earlier still answers, with
  // detached device defaults and its own stream values.
  EXPECT_EQ(m_managerDelegate.CreateStreamIDInfoObject(idStreamID), nullptr);
  EXPECT_EQ(pDelegate->GetDeviceID(), -1);
  EXPECT_EQ(pDelegate->GetDeviceUserID(), -1);
  EXPECT_EQ(pDelegate->GetDeviceCategory(), -1);
  EXPECT_EQ(pDelegate->GetDeviceName(), "");
  EXPECT_EQ(pDelegate->GetDeviceSerialNo(), "");
  EXPECT_EQ(pDelegate->GetDeviceLoginIP(), "");
  const vorlan::TranscoderStreamIDInfoRecord struRecord = pDelegate->GetStreamIDInfo();
  EXPECT_EQ(struRecord.DeviceUserID, -1);
  EXPECT_EQ(struRecord.DeviceName, "");
  EXPECT_EQ(struRecord.StreamIDInfoID, idStreamID);
  EXPECT_EQ(struRecord.StreamID, "stream-31");
  EXPECT_EQ(struRecord.CameraID, 31);
  EXPECT_TRUE(m_managerDelegate.ReleaseStreamIDInfoObject(pDelegate));
}

// Stays inside its first notification until released.
class CBlockingObserver : public vorlan::IAbstractTranscoderDeviceObserver {
 public:
  // Runs on the notify loop thread. It blocks under the condition variable until Release, and sets
  // m_bFinished only on the way out. m_bReleased stays true, so any later call returns at once.
  void UpdateTranscoderDeviceState(const Param&) override {
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_nCalls;
    m_bEntered = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_bReleased; });
    m_bFinished = true;
  }
  void WaitEntered() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_bEntered; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bReleased = true;
    m_changed.notify_all();
  }
  bool Finished() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bFinished;
  }
  int Calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nCalls;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  int m_nCalls = 0;
  bool m_bEntered = false;
  bool m_bReleased = false;
  bool m_bFinished = false;
};

TEST_F(CDelegateTest, RemoveObserverSyncReturnsOnlyAfterTheRunningNotification) {
  const DeviceRef srDevice = CreateDevice("watched");
  vorlan::IAbstractTranscoderDevice* pDelegate =
      m_managerDelegate.CreateDeviceObject(srDevice->GetID());
  ASSERT_NE(pDelegate, nullptr);
  CBlockingObserver observer;
  ASSERT_TRUE(pDelegate->AddObserver(&observer));
  vorlan::IAbstractTranscoderDeviceObserver::Param struParam;
  struParam.DeviceID = srDevice->GetID();
  ASSERT_TRUE(srDevice->PostNotify(struParam));
  // The loop is now blocked inside the observer's call.
  observer.WaitEntered();

  std::atomic<bool> bFinishedAtReturn{false};
  // Release may come before or after the remover enters RemoveObserverSync. Either way, Finished
  // must already be true when the call returns.
  std::thread remover([&] {
    EXPECT_TRUE(pDelegate->RemoveObserverSync(&observer));
    bFinishedAtReturn = observer.Finished();
  });
  observer.Release();
  remover.join();
  EXPECT_TRUE(bFinishedAtReturn);

  // This post comes after the removal and must not reach the observer, so Calls stays at 1.
  ASSERT_TRUE(srDevice->PostNotify(struParam));
  WaitForNotifyLoop();
  EXPECT_EQ(observer.Calls(), 1);
  EXPECT_TRUE(m_managerDelegate.ReleaseDeviceObject(pDelegate));
}

}  // namespace
}  // namespace runtimetest
