/*
 * Drives CDeviceLoginWaitManager against the fake manager installed in the controller singleton:
 * NoWaitLogin starts a login and tells whether a wait is needed, EmptyWaiteFunction blocks until a
 * device record or the wait time ends, and GetLoginResult answers the user ID or -1. Records
 * arrive from other threads, and failure reasons are read from the test thread's last error after
 * posted events are delivered.
 */
#include <Corelib/Error.h>
#include <PanelModel/DeviceLoginWaitManager.h>
#include <PanelModel/PublicClientController.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <future>

#include "FakeTranscoderManager.h"

namespace {

using PanelModel::CPublicClientController;
using Param = vorlan::IAbstractTranscoderDeviceObserver::Param;

class LoginWaitTest : public testing::Test {
 protected:
  // Device 7 exists before the manager is installed, and the last error is cleared so each test
  // starts from module 0, code 0.
  LoginWaitTest() : m_device(m_manager.AddDevice(7, "Dock", "10.0.0.7")) {
    CPublicClientController::Instance()->SetTranscoderDeviceManager(&m_manager);
    SetGuiLastError(0, 0);
  }
  ~LoginWaitTest() override {
    // Uninstalls the manager so the singleton never keeps a pointer to this fixture's manager once
    // the test ends.
    CPublicClientController::Instance()->SetTranscoderDeviceManager(nullptr);
  }

  static void SetGuiLastError(uint32_t dwModule, uint32_t dwCode) {
    Corelib::ErrorCode struError;
    struError.dwModule = dwModule;
    struError.dwCode = dwCode;
    Corelib::Error::SetLastError(struError);
  }
  static Corelib::ErrorCode GuiLastError() { return Corelib::Error::GetLastError(); }

  // Runs the wait in a worker while another thread delivers |struParam|.
  int WaitWhileNotified(PanelModel::CDeviceLoginWaitManager& waiter, const Param& struParam) {
    // The wait runs on a worker, the record comes from a separate thread that is joined, and
    // posted events are delivered only after the result is in, so anything the wait posts to this
    // thread lands before the caller checks.
    std::future<int> futureHandle =
        std::async(std::launch::async, [&] { return waiter.EmptyWaiteFunction(); });
    std::thread notifier([&] { m_device.Notify(struParam); });
    notifier.join();
    const int iHandle = futureHandle.get();
    QCoreApplication::sendPostedEvents();
    return iHandle;
  }

  PanelModelTest::CFakeTranscoderManager m_manager;
  PanelModelTest::FakeDeviceState& m_device;
};

TEST_F(LoginWaitTest, OnlineDeviceAnswersAtOnce) {
  // A UserID of zero or more makes the device online, so no wait is needed, the answer is 41
  // without any Login call, and unknown device 8 answers -1.
  m_device.UserID = 41;
  PanelModel::CDeviceLoginWaitManager waiter;
  EXPECT_FALSE(waiter.NoWaitLogin(7, 8));
  EXPECT_EQ(waiter.GetLoginResult(7, 8), 41);
  EXPECT_EQ(waiter.GetLoginResult(8, 8), -1);
  EXPECT_EQ(m_device.Logins, 0);
}

TEST_F(LoginWaitTest, WaitEndsWithTheLoginRecord) {
  PanelModel::CDeviceLoginWaitManager waiter;
  ASSERT_TRUE(waiter.NoWaitLogin(7, 8));
  // The device is offline, so one Login is made and a wait is needed; UserID is set to 42 before
  // the record so the wait answers with it.
  EXPECT_EQ(m_device.Logins, 1);
  m_device.UserID = 42;
  Param struParam;
  struParam.DeviceID = 7;
  struParam.Type = 0;
  EXPECT_EQ(WaitWhileNotified(waiter, struParam), 42);
}

TEST_F(LoginWaitTest, FailedLoginLeavesItsReasonOnTheGuiThread) {
  PanelModel::CDeviceLoginWaitManager waiter;
  ASSERT_TRUE(waiter.NoWaitLogin(7, 8));
  Param struParam;
  struParam.DeviceID = 7;
  struParam.Type = 1;
  struParam.ErrorModule = 1;
  struParam.ErrorCode = 7;
  // A type 1 record with module 1, code 7 ends the wait with -1, and that reason becomes this
  // thread's last error once posted events run.
  EXPECT_EQ(WaitWhileNotified(waiter, struParam), -1);
  EXPECT_EQ(GuiLastError().dwModule, 1U);
  EXPECT_EQ(GuiLastError().dwCode, 7U);
}

TEST_F(LoginWaitTest, RefusedOrUnknownOrSilentLoginsAnswerMinusOne) {
  struct Row {
    vorlan::ID Device;
    bool LoginAccepted;
    bool Waits;
    uint32_t Code;
  };
  // A refused login keeps the reason the device set; an unknown device is "removed";
  // a login without outcome ends at the wait time as "not logged in".
  for (const Row& row :
       {Row{7, false, false, 114}, Row{9, true, false, 2}, Row{7, true, true, 113}}) {
    SCOPED_TRACE(testing::Message() << row.Device << " " << row.Code);
    m_device.LoginAccepted = row.LoginAccepted;
    SetGuiLastError(0, row.Code);  // what a refusing device leaves
    PanelModel::CDeviceLoginWaitManager waiter;
    // A short wait time so the row that never gets a record ends quickly.
    waiter.SetWaitTimeout(100);
    ASSERT_EQ(waiter.NoWaitLogin(row.Device, 8), row.Waits);
    if (row.Waits) {
      EXPECT_EQ(waiter.EmptyWaiteFunction(), -1);
      QCoreApplication::sendPostedEvents();
    }
    // Clears the last error so the check below sees only what GetLoginResult itself sets for this
    // device.
    SetGuiLastError(0, 0);
    EXPECT_EQ(waiter.GetLoginResult(row.Device, 8), -1);
    EXPECT_EQ(GuiLastError().dwCode, row.Code);
  }
  // Every device object made during the three rows must have been handed back.
  EXPECT_EQ(m_manager.GetObjectsMade(), m_manager.GetObjectsReleased());
}

}  // namespace
