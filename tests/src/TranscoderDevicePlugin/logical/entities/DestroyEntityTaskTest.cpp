// Deferred destruction of removed entities on the notify loop.

#include <Corelib/RefCounted.h>

#include <atomic>
#include <thread>

#include "DomainTestSupport.h"
#include "logical/DestroyEntityTask.h"
#include "logical/Entity.h"

namespace TranscoderDevicePlugin {
namespace {

using Corelib::CScopedRefptr;
using DomainTest::CGate;

// Tells when and on which thread it was destroyed.
struct DestructionProbe {
  CGate destroyed;
  std::thread::id idThread;
};

class CProbeEntity : public CEntity {
 public:
  CProbeEntity(vorlan::ID id, DestructionProbe& probe) : CEntity(id), m_probe(probe) {}

 protected:
  // The thread is recorded before the gate opens, so a waiter that sees the gate open reads the
  // final thread ID.
  ~CProbeEntity() override {
    m_probe.idThread = std::this_thread::get_id();
    m_probe.destroyed.Open();
  }

 private:
  // A reference, so the probe must outlive the entity; each test declares the probe before the
  // entity.
  DestructionProbe& m_probe;
};

TEST(DestroyEntityTaskTest, EntityIsValidUntilInvalidated) {
  DestructionProbe probe;
  CScopedRefptr<CEntity> srEntity(new CProbeEntity(12, probe));
  EXPECT_EQ(srEntity->GetID(), 12u);
  EXPECT_TRUE(srEntity->IsValid());
  srEntity->Invalidate();
  EXPECT_FALSE(srEntity->IsValid());
}

TEST(DestroyEntityTaskTest, EntityNobodyElseHoldsGoesOnTheFirstTurn) {
  DestructionProbe probe;
  // The task holds the only reference, so the loop's first run of it destroys the entity on the
  // loop thread.
  ASSERT_TRUE(PostDestroyEntity(CScopedRefptr<CEntity>(new CProbeEntity(1, probe))));
  DomainTest::WaitNotifyIdle();
  EXPECT_TRUE(probe.destroyed.IsOpen());
  EXPECT_EQ(probe.idThread, DomainTest::NotifyLoopThreadID());
}

TEST(DestroyEntityTaskTest, HeldEntityIsInvalidatedAtOnceAndDestroyedOnTheLoopAfterRelease) {
  DestructionProbe probe;
  CScopedRefptr<CEntity> srHeld(new CProbeEntity(2, probe));
  // PostDestroyEntity invalidates at once. The test still holds a reference, so after the loop
  // goes idle the entity still exists.
  ASSERT_TRUE(PostDestroyEntity(srHeld));
  EXPECT_FALSE(srHeld->IsValid());

  DomainTest::WaitNotifyIdle();
  EXPECT_FALSE(probe.destroyed.IsOpen());

  // Dropping the last outside reference lets the pending task destroy the entity on the loop
  // thread, not on this one; Wait blocks until that happens.
  srHeld.reset();
  ASSERT_TRUE(probe.destroyed.Wait());
  EXPECT_NE(probe.idThread, std::this_thread::get_id());
  EXPECT_EQ(probe.idThread, DomainTest::NotifyLoopThreadID());
}

TEST(DestroyEntityTaskTest, TaskWithoutEntityStopsDelaying) {
  // A task with no entity reports a delay until Run finds there is nothing to wait for.
  CDestroyEntityTask task{CScopedRefptr<CEntity>()};
  EXPECT_TRUE(task.IsStillDelay());
  task.Run();
  EXPECT_FALSE(task.IsStillDelay());
}

TEST(DestroyEntityTaskTest, TaskKeepsDelayingWhileOthersHoldTheEntity) {
  DestructionProbe probe;
  CScopedRefptr<CEntity> srHeld(new CProbeEntity(3, probe));
  {
    CDestroyEntityTask task(srHeld);
    // While srHeld also holds the entity, Run keeps the task delaying. After the release Run ends
    // the delay, but the entity lives on until the task is destroyed at the end of the block.
    task.Run();
    EXPECT_TRUE(task.IsStillDelay());
    srHeld.reset();
    task.Run();
    EXPECT_FALSE(task.IsStillDelay());
    EXPECT_FALSE(probe.destroyed.IsOpen());
  }
  EXPECT_TRUE(probe.destroyed.IsOpen());
}

}  // namespace
}  // namespace TranscoderDevicePlugin
