/*
 * Tests CScopedRunnableMethodFactory. The tasks it makes call a CNotifier member with a copy of
 * the argument taken when the task is made. A task does nothing after Cancel(), after the
 * factory's RevokeAll(), or after its factory has been destroyed, while tasks made after a revoke
 * still run.
 */
#include <Corelib/MessageLoop.h>
#include <Corelib/RunnableMethod.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Corelib::CCancelableTask;
using Corelib::CScopedRunnableMethodFactory;

struct Param {
  int iType;
  std::string strName;
};

class CNotifier {
 public:
  // The factory is bound to this object, and its tasks call back into it.
  CNotifier() : m_factory(this) {}

  void NotifyObservers(const Param& struParam) {
    m_received.push_back(std::to_string(struParam.iType) + struParam.strName);
  }
  CCancelableTask* MakeTask(const Param& struParam) {
    return m_factory.NewRunnableMethod(&CNotifier::NotifyObservers, struParam);
  }
  CScopedRunnableMethodFactory<CNotifier>& Factory() { return m_factory; }
  const std::vector<std::string>& Received() const { return m_received; }

 private:
  std::vector<std::string> m_received;
  // Declared last, so it is destroyed before m_received.
  CScopedRunnableMethodFactory<CNotifier> m_factory;
};

TEST(RunnableMethodTest, RunsWithACopyOfTheRecord) {
  CNotifier notifier;
  Param struParam{7, "cam"};
  std::unique_ptr<CCancelableTask> task(notifier.MakeTask(struParam));
  // Changing the caller's record after the task is made must not change what the task delivers.
  struParam.strName = "changed after posting";
  EXPECT_TRUE(notifier.Factory().HasPendingTasks());
  task->Run();
  EXPECT_EQ(notifier.Received(), (std::vector<std::string>{"7cam"}));
}

TEST(RunnableMethodTest, CancelledOrRevokedTasksDoNothing) {
  CNotifier notifier;
  std::unique_ptr<CCancelableTask> cancelled(notifier.MakeTask({1, ""}));
  cancelled->Cancel();
  cancelled->Run();
  std::unique_ptr<CCancelableTask> revoked(notifier.MakeTask({2, ""}));
  notifier.Factory().RevokeAll();
  revoked->Run();
  EXPECT_TRUE(notifier.Received().empty());
  std::unique_ptr<CCancelableTask> later(notifier.MakeTask({3, ""}));
  later->Run();
  EXPECT_EQ(notifier.Received(), (std::vector<std::string>{"3"}));
}

TEST(RunnableMethodTest, RecordPostedJustBeforeDestructionIsNeverDelivered) {
  Corelib::CMessageLoopWorkThread loop;
  ASSERT_TRUE(loop.Start());
  std::mutex mutex;
  std::condition_variable cv;
  bool bBlocked = false;
  bool bRelease = false;
  // Hold the loop so that the notification waits behind this task.
  struct CBlockTask : Corelib::CTask {
    std::function<void()> fnBody;
    void Run() override { fnBody(); }
  };
  auto* pBlock = new CBlockTask;
  pBlock->fnBody = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    bBlocked = true;
    cv.notify_all();
    cv.wait(lock, [&] { return bRelease; });
  };
  ASSERT_TRUE(loop.PostTask(pBlock));
  {
    std::unique_lock<std::mutex> lock(mutex);
    cv.wait(lock, [&] { return bBlocked; });
  }
  auto pNotifier = std::make_unique<CNotifier>();
  ASSERT_TRUE(loop.PostTask(pNotifier->MakeTask({0, "late"})));
  // The notifier and its factory die while their task is still queued. When the loop runs that
  // task afterwards, it must do nothing.
  pNotifier.reset();  // under ASan a call into the dead object would be reported
  {
    std::lock_guard<std::mutex> lock(mutex);
    bRelease = true;
  }
  cv.notify_all();
  EXPECT_TRUE(loop.WaitIdle(5000));
}

}  // namespace
