#pragma once
// Units of work for the message loops. A loop runs a task on its own thread and then deletes
// it. Thread rules: a task is made on any thread and run on exactly one loop thread.

#include <Corelib/CorelibExport.h>

#include <atomic>

namespace Corelib {

class CORELIB_EXPORT CTask {
 public:
  virtual ~CTask();
  virtual void Run() = 0;
};

// A task that can be told not to do its work; after Cancel() its Run() does nothing.
class CORELIB_EXPORT CCancelableTask : public CTask {
 public:
  virtual void Cancel() = 0;
};

// A task that a loop runs again on later turns for as long as IsStillDelay() answers true
// (posted with PostDelayTask). The flag starts true; the task clears it when done.
class CORELIB_EXPORT CDelayTask : public CTask {
 public:
  CDelayTask();
  virtual bool IsStillDelay() const;

 protected:
  void SetStillDelay(bool bStillDelay);

 private:
  std::atomic<bool> m_bStillDelay{true};
};

}  // namespace Corelib
