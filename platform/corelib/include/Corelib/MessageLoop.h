#pragma once
// Message loops: each runs its tasks one at a time, in posting order, on a thread of its own.
// Thread rules: Post* may be called from any thread; Start()/Stop() from any thread but
// never from a task of the same loop.

#include <Corelib/CorelibExport.h>
#include <Corelib/NonThreadSafe.h>
#include <Corelib/Task.h>

#include <memory>

namespace Corelib {

namespace details {
class CLoopCore;
}

// Ownership of a posted task: true = the loop has taken the task and deletes it after its
// last run (or, if the loop stops first, without running it); false = not taken (null task,
// or the loop is not running: never started or stopped), the caller still owns the task.
class CORELIB_EXPORT CMessageLoopBase : private CNoncopyable {
 public:
  virtual ~CMessageLoopBase();

  // Runs |pTask| after the tasks posted before it.
  bool PostTask(CTask* pTask);
  // Runs |pTask| before every normal task still waiting (priority tasks keep their order).
  bool PostPriorityTask(CTask* pTask);
  // As PostTask; after each run the task is kept and run again on a later turn (about every
  // 20 ms) while IsStillDelay() answers true, then deleted.
  bool PostDelayTask(CDelayTask* pTask);
  // The same with the ownership in the type: on true the loop has taken |pTask| (left null),
  // on false the caller still holds it, and it goes when the caller lets it go.
  bool PostTask(std::unique_ptr<CTask>&& pTask);
  bool PostPriorityTask(std::unique_ptr<CTask>&& pTask);
  bool PostDelayTask(std::unique_ptr<CDelayTask>&& pTask);

  // Test helper: true once no task other than a re-running delay task waits or runs;
  // false after |iTimeoutMs| milliseconds.
  bool WaitIdle(int iTimeoutMs);

 protected:
  CMessageLoopBase();
  // Starts the loop thread; true when it runs (also when it already ran).
  bool StartLoop();
  // Stops accepting tasks, lets a running task finish, joins the thread and deletes the
  // tasks still waiting without running them.
  void StopLoop();

 private:
  std::unique_ptr<details::CLoopCore> m_pCore;
};

// A loop with a thread of its own that its owner starts and stops.
class CORELIB_EXPORT CMessageLoopWorkThread : public CMessageLoopBase {
 public:
  CMessageLoopWorkThread();
  // Stops the loop.
  ~CMessageLoopWorkThread() override;

  // Starts the thread; true on success. A stopped loop can be started again.
  bool Start();
  // Returns once no task of this loop runs any more; waiting tasks are deleted unrun.
  void Stop();
};

// The host-wide notify loop, reached as CSingleton<CMessageLoopForNotify>::Instance(). Its
// thread runs from construction until destruction (at static destruction).
class CORELIB_EXPORT CMessageLoopForNotify : public CMessageLoopBase {
 public:
  CMessageLoopForNotify();
  ~CMessageLoopForNotify() override;
};

}  // namespace Corelib
