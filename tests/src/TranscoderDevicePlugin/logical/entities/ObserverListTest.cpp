// Change notification: registration, deferred and synchronous removal, delivery order, and
// records of an object that is gone.

#include <vorlan/IAbstractTranscoderDeviceManagerObserver.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "DomainTestSupport.h"
#include "logical/ObserverNotifier.h"

namespace TranscoderDevicePlugin {
namespace {

using vorlan::IAbstractTranscoderDeviceManagerObserver;
using Param = IAbstractTranscoderDeviceManagerObserver::Param;
using DomainTest::CGate;
using DomainTest::WaitNotifyIdle;

// Tests the observer list that CSubject gets from CObserverNotifier, bound to
// UpdateTranscoderDeviceMgrState. PostNotify only queues a record, and the notify loop's thread
// delivers it later. Tests therefore post, call WaitNotifyIdle and only then read each CObserver's
// log. CObserver logs every call and can run a hook inside it, which tests use to remove observers
// during delivery or to block on a CGate. CHeldNotifyLoop parks the loop inside one task, so
// anything posted meanwhile stays queued until Release.
class CSubject : public CObserverNotifier<
                     IAbstractTranscoderDeviceManagerObserver,
                     &IAbstractTranscoderDeviceManagerObserver::UpdateTranscoderDeviceMgrState> {};

// Only Type is compared by the tests; DeviceID is fixed at 7 just to fill the record.
Param Record(int32_t iType) {
  Param struParam;
  struParam.Type = iType;
  struParam.DeviceID = 7;
  return struParam;
}

// Keeps arrival order, so records of types 3, 1, 2 give {3, 1, 2}, and tests compare sequences of
// types rather than whole records.
std::vector<int32_t> TypesOf(const std::vector<Param>& vecRecords) {
  std::vector<int32_t> vecTypes;
  for (const Param& struParam : vecRecords) {
    vecTypes.push_back(struParam.Type);
  }
  return vecTypes;
}

// Records every call; optionally runs a hook inside the call.
class CObserver final : public IAbstractTranscoderDeviceManagerObserver {
 public:
  // Runs on the notify loop thread. The record is logged before the hook runs, so a call counts
  // even when its hook removes an observer or blocks.
  void UpdateTranscoderDeviceMgrState(const Param& struParam) override {
    m_log.Add(struParam);
    if (m_hook) {
      m_hook(struParam);
    }
  }
  std::vector<int32_t> Types() const { return TypesOf(m_log.Records()); }

  // Set before the observer is registered, because it is read on the notify loop thread without a
  // lock.
  std::function<void(const Param&)> m_hook;

 private:
  DomainTest::CRecordLog<Param> m_log;
};

// Holds the notify loop inside one task until Release(), so that records posted meanwhile
// wait for it.
class CHeldNotifyLoop {
 public:
  // The constructor returns only once the loop is inside the posted task, because it waits for
  // m_held. m_bHeld keeps the result of that wait for tests to assert on.
  CHeldNotifyLoop() {
    DomainTest::PostToNotifyLoop([this] {
      m_held.Open();
      m_release.Wait();
    });
    m_bHeld = m_held.Wait();
  }
  // Release has to come first, since waiting for idle while the task still blocks on m_release
  // would never finish. The wait also keeps the gates alive until the task has let go of them.
  ~CHeldNotifyLoop() {
    Release();
    WaitNotifyIdle();  // the task is done with the gates
  }
  bool IsHeld() const { return m_bHeld; }
  void Release() { m_release.Open(); }

 private:
  CGate m_held;
  CGate m_release;
  bool m_bHeld = false;
};

// All three entry points answer false for null instead of storing or searching for it.
TEST(ObserverListTest, NullObserversAreRefused) {
  CSubject subject;
  EXPECT_FALSE(subject.AddObserver(nullptr));
  EXPECT_FALSE(subject.RemoveObserver(nullptr));
  EXPECT_FALSE(subject.RemoveObserverSync(nullptr));
}

TEST(ObserverListTest, RecordsArriveOnTheNotifyLoopInPostingOrder) {
  CSubject subject;
  CObserver observer;
  std::vector<std::thread::id> vecThreads;
  observer.m_hook = [&](const Param&) { vecThreads.push_back(std::this_thread::get_id()); };
  ASSERT_TRUE(subject.AddObserver(&observer));

  // The types are posted out of numeric order, so getting back {3, 1, 2} shows that posting order
  // is kept, not sorted order.
  for (int32_t iType : {3, 1, 2}) {
    EXPECT_TRUE(subject.PostNotify(Record(iType)));
  }
  WaitNotifyIdle();

  EXPECT_EQ(observer.Types(), (std::vector<int32_t>{3, 1, 2}));
  // Every hook call must have run on the loop thread and none on the posting thread.
  const std::thread::id idLoop = DomainTest::NotifyLoopThreadID();
  for (const std::thread::id& idThread : vecThreads) {
    EXPECT_EQ(idThread, idLoop);
  }
}

// A second AddObserver of the same pointer is kept as a second entry, so one post is logged twice.
// One removal drops a single entry, which gives {1, 1, 2}.
TEST(ObserverListTest, EachRegistrationIsCalledAndOneRemovalErasesOne) {
  CSubject subject;
  CObserver observer;
  subject.AddObserver(&observer);
  subject.AddObserver(&observer);

  subject.PostNotify(Record(1));
  WaitNotifyIdle();
  EXPECT_EQ(observer.Types(), (std::vector<int32_t>{1, 1}));

  EXPECT_TRUE(subject.RemoveObserver(&observer));
  subject.PostNotify(Record(2));
  WaitNotifyIdle();
  EXPECT_EQ(observer.Types(), (std::vector<int32_t>{1, 1, 2}));
}

TEST(ObserverListTest, RemovingAnAbsentObserverChangesNothing) {
  CSubject subject;
  CObserver registered;
  CObserver stranger;
  subject.AddObserver(&registered);
  // Both removal forms return true for an observer that was never added and leave the registered
  // one in place.
  EXPECT_TRUE(subject.RemoveObserver(&stranger));
  EXPECT_TRUE(subject.RemoveObserverSync(&stranger));
  subject.PostNotify(Record(1));
  WaitNotifyIdle();
  EXPECT_EQ(registered.Types(), (std::vector<int32_t>{1}));
}

TEST(ObserverListTest, ObserverRemovingItselfInsideItsNotification) {
  CSubject subject;
  CObserver first;
  CObserver quitter;
  CObserver last;
  // The self-removal happens inside the call for record 1, so first and last still get record 1
  // and the quitter gets no later record.
  quitter.m_hook = [&](const Param&) { EXPECT_TRUE(subject.RemoveObserver(&quitter)); };
  subject.AddObserver(&first);
  subject.AddObserver(&quitter);
  subject.AddObserver(&last);

  subject.PostNotify(Record(1));
  subject.PostNotify(Record(2));
  WaitNotifyIdle();

  EXPECT_EQ(quitter.Types(), (std::vector<int32_t>{1}));
  EXPECT_EQ(first.Types(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(last.Types(), (std::vector<int32_t>{1, 2}));
}

TEST(ObserverListTest, ObserverRemovingALaterOneSkipsItInTheSameNotification) {
  CSubject subject;
  CObserver remover;
  CObserver removed;
  // Because remover is called first, its removal takes effect during the same delivery of record
  // 1, and removed gets nothing at all.
  remover.m_hook = [&](const Param&) { subject.RemoveObserver(&removed); };
  subject.AddObserver(&remover);
  subject.AddObserver(&removed);

  subject.PostNotify(Record(1));
  WaitNotifyIdle();

  EXPECT_EQ(remover.Types(), (std::vector<int32_t>{1}));
  EXPECT_TRUE(removed.Types().empty());
}

// A removal from another thread while the observer is inside its call returns at once and
// takes effect for the rest of that notification and every later one.
TEST(ObserverListTest, RemovalDuringANotificationIsDeferred) {
  CSubject subject;
  CGate entered;
  CGate release;
  CObserver blocker;
  CObserver removed;
  blocker.m_hook = [&](const Param& struParam) {
    if (struParam.Type == 1) {
      entered.Open();
      release.Wait();
    }
  };
  subject.AddObserver(&blocker);
  subject.AddObserver(&removed);

  subject.PostNotify(Record(1));
  // The loop is now blocked inside blocker's call for record 1, before removed's turn.
  ASSERT_TRUE(entered.Wait());
  // The removal returns at once even though the loop is still blocked in the same notification.
  EXPECT_TRUE(subject.RemoveObserver(&removed));
  release.Open();
  subject.PostNotify(Record(2));
  WaitNotifyIdle();

  EXPECT_EQ(blocker.Types(), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(removed.Types().empty());
}

TEST(ObserverListTest, RemoveObserverSyncWaitsForTheRunningNotification) {
  CSubject subject;
  CGate entered;
  CGate release;
  CGate removerStarted;
  std::atomic<bool> bSyncReturned{false};
  std::atomic<bool> bReturnedWhileInside{false};
  CObserver observer;
  // The flag is read after release but still inside the call, so bReturnedWhileInside is true only
  // if the synchronous removal returned before this call ended.
  observer.m_hook = [&](const Param&) {
    entered.Open();
    release.Wait();
    bReturnedWhileInside = bSyncReturned.load();
  };
  subject.AddObserver(&observer);

  subject.PostNotify(Record(1));
  ASSERT_TRUE(entered.Wait());
  std::thread remover([&] {
    removerStarted.Open();
    EXPECT_TRUE(subject.RemoveObserverSync(&observer));
    bSyncReturned = true;
  });
  // Once the remover thread has started, the synchronous removal still must not have returned
  // while the call is blocked.
  ASSERT_TRUE(removerStarted.Wait());
  EXPECT_FALSE(bSyncReturned.load());
  release.Open();
  remover.join();

  EXPECT_FALSE(bReturnedWhileInside.load());
  subject.PostNotify(Record(2));
  WaitNotifyIdle();
  EXPECT_EQ(observer.Types(), (std::vector<int32_t>{1}));
}

TEST(ObserverListTest, RecordOfAnObjectDestroyedBeforeDeliveryIsDropped) {
  // The loop is held so that the record is still queued when the subject is destroyed.
  CHeldNotifyLoop loop;
  ASSERT_TRUE(loop.IsHeld());

  CObserver observer;
  auto pSubject = std::make_unique<CSubject>();
  pSubject->AddObserver(&observer);
  EXPECT_TRUE(pSubject->PostNotify(Record(1)));
  // The subject is gone before its record can be delivered, so after the loop is released the
  // record must reach no one.
  pSubject.reset();
  loop.Release();
  WaitNotifyIdle();

  EXPECT_TRUE(observer.Types().empty());
}

// An object nobody observes (a stream ID that a login finds present) posts nothing: an
// observer added afterwards gets only what is posted after it came, even while the earlier
// record would still have been waiting for the notify loop.
TEST(ObserverListTest, RecordPostedBeforeTheFirstObserverReachesNoOne) {
  CHeldNotifyLoop loop;
  ASSERT_TRUE(loop.IsHeld());

  CSubject subject;
  // With no observer, the post still returns true, and record 1 must not reach the observer
  // registered right after it.
  EXPECT_TRUE(subject.PostNotify(Record(1)));
  CObserver observer;
  ASSERT_TRUE(subject.AddObserver(&observer));
  EXPECT_TRUE(subject.PostNotify(Record(2)));
  loop.Release();
  WaitNotifyIdle();

  EXPECT_EQ(observer.Types(), (std::vector<int32_t>{2}));
}

}  // namespace
}  // namespace TranscoderDevicePlugin
