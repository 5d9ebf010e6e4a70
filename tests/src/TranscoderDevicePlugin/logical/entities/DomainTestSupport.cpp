/*
 * Implements the domain test helpers. A gate built on a mutex and a condition variable lets one
 * thread wait for another. Closures are posted to the notify loop singleton, which callers can
 * wait on until it goes idle. A database fixture gives each test its own data directory. Its
 * queries open the database file by path on each call, apart from the connection the code under
 * test uses.
 */
#include "DomainTestSupport.h"

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>

#include <chrono>
#include <memory>

#include "SqliteFile.h"

namespace DomainTest {

void CGate::Open() {
  // Notifies under the lock: a waiter may destroy the gate as soon as it sees it open.
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bOpen = true;
  m_cv.notify_all();
}

bool CGate::Wait(int iTimeoutMs) {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_cv.wait_for(lock, std::chrono::milliseconds(iTimeoutMs), [this] { return m_bOpen; });
}

bool CGate::IsOpen() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_bOpen;
}

void PostToNotifyLoop(std::function<void()> fn) {
  // Ownership passes to the loop only when PostTask accepts the task; on refusal it is deleted
  // here.
  auto* pTask = new CFunctionTask(std::move(fn));
  if (!Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->PostTask(pTask)) {
    delete pTask;
    ADD_FAILURE() << "the notify loop refused a task";
  }
}

void WaitNotifyIdle() {
  // Waits up to 10 seconds; a timeout fails the test but lets it go on.
  EXPECT_TRUE(Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(10000));
}

std::thread::id NotifyLoopThreadID() {
  std::thread::id idThread;
  CGate ran;
  // The loop thread writes idThread before opening the gate, so once Wait returns true the value
  // is set.
  PostToNotifyLoop([&] {
    idThread = std::this_thread::get_id();
    ran.Open();
  });
  EXPECT_TRUE(ran.Wait());
  return idThread;
}

void CDatabaseTest::SetUp() {
  m_pHome = std::make_unique<testsupport::CPluginDatabaseHome>();
  ASSERT_TRUE(m_pHome->Open());
}

void CDatabaseTest::TearDown() {
  // Destroy tasks may still release entities of this test.
  WaitNotifyIdle();
  m_pHome.reset();
}

std::vector<std::string> CDatabaseTest::QueryTexts(const std::string& strSQL) const {
  return testsupport::QueryOnFile(m_pHome->DatabasePath(), strSQL);
}

std::vector<int> CDatabaseTest::QueryInts(const std::string& strSQL) const {
  std::vector<int> vecValues;
  for (const std::string& strValue : QueryTexts(strSQL)) {
    // std::stoi throws on text that is not a number.
    vecValues.push_back(std::stoi(strValue));
  }
  return vecValues;
}

}  // namespace DomainTest
