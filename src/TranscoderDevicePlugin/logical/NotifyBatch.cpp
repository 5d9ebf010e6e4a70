/*
 * Collects the tasks and delay tasks posted on one thread while a batch is open, and posts them to
 * the notify loop as one CBatchTask when the outermost batch ends. A thread-local pointer names
 * that outermost batch. Nested batches leave the pointer alone and own nothing, so their
 * destructors do nothing, and the static Post* calls always feed the outermost batch. Without an
 * open batch, Post* forwards straight to the loop.
 */
#include "NotifyBatch.h"

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>

#include <utility>

namespace TranscoderDevicePlugin {
namespace {

Corelib::CMessageLoopForNotify* NotifyLoop() {
  return Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance();
}

// Runs the gathered records in order, then hands the destructions to the loop.
class CBatchTask : public Corelib::CTask {
 public:
  CBatchTask(std::vector<std::unique_ptr<Corelib::CTask>> vecTasks,
             std::vector<std::unique_ptr<Corelib::CDelayTask>> vecDelayTasks)
      : m_vecTasks(std::move(vecTasks)), m_vecDelayTasks(std::move(vecDelayTasks)) {}

  void Run() override {
    for (std::unique_ptr<Corelib::CTask>& pTask : m_vecTasks) {
      pTask->Run();
      pTask.reset();
    }
    for (std::unique_ptr<Corelib::CDelayTask>& pTask : m_vecDelayTasks) {
      // Delay tasks go to the loop only after every gathered task here has run.
      NotifyLoop()->PostDelayTask(std::move(pTask));  // refused: it goes with this task
    }
  }

 private:
  std::vector<std::unique_ptr<Corelib::CTask>> m_vecTasks;
  std::vector<std::unique_ptr<Corelib::CDelayTask>> m_vecDelayTasks;
};

thread_local CNotifyBatch* t_pOpenBatch = nullptr;

}  // namespace

CNotifyBatch::CNotifyBatch() {
  // A batch opened while another is open on this thread stays empty and leaves the pointer on the
  // outer one.
  if (t_pOpenBatch == nullptr) {
    t_pOpenBatch = this;
    m_pGathered = std::make_unique<Gathered>();
  }
}

CNotifyBatch::~CNotifyBatch() {
  if (t_pOpenBatch != this) {
    return;
  }
  t_pOpenBatch = nullptr;
  // An empty batch posts nothing, so the loop is not woken for it.
  if (m_pGathered->vecTasks.empty() && m_pGathered->vecDelayTasks.empty()) {
    return;
  }
  std::unique_ptr<Corelib::CTask> pBatch = std::make_unique<CBatchTask>(
      std::move(m_pGathered->vecTasks), std::move(m_pGathered->vecDelayTasks));
  // Refused only when the loop is gone, and with it the observers: the batch goes unrun.
  NotifyLoop()->PostTask(std::move(pBatch));
}

bool CNotifyBatch::PostTask(std::unique_ptr<Corelib::CTask>&& pTask) {
  if (t_pOpenBatch != nullptr) {
    t_pOpenBatch->m_pGathered->vecTasks.push_back(std::move(pTask));
    return true;
  }
  return NotifyLoop()->PostTask(std::move(pTask));
}

bool CNotifyBatch::PostDelayTask(std::unique_ptr<Corelib::CDelayTask>&& pTask) {
  if (t_pOpenBatch != nullptr) {
    t_pOpenBatch->m_pGathered->vecDelayTasks.push_back(std::move(pTask));
    return true;
  }
  return NotifyLoop()->PostDelayTask(std::move(pTask));
}

}  // namespace TranscoderDevicePlugin
