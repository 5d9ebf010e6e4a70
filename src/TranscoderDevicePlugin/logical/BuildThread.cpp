#include "BuildThread.h"

#include <system_error>
#include <utility>

namespace TranscoderDevicePlugin {
namespace details {

CBuildThread::CBuildThread() {
  try {
    m_thread = std::thread(&CBuildThread::Run, this);
  } catch (const std::system_error&) {
    m_bClosed = true;  // no thread: Post runs each step itself
  }
}

CBuildThread::~CBuildThread() { Finish(); }

void CBuildThread::Post(std::function<void()> fnStep) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bClosed) {
      m_deqSteps.push_back(std::move(fnStep));
      m_cvWork.notify_one();
      return;
    }
  }
  fnStep();
}

void CBuildThread::Finish() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bClosed = true;
  }
  m_cvWork.notify_one();
  if (m_thread.joinable()) {
    m_thread.join();
  }
}

void CBuildThread::Run() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    m_cvWork.wait(lock, [this] { return m_bClosed || !m_deqSteps.empty(); });
    if (m_deqSteps.empty()) {
      return;  // closed and drained
    }
    std::function<void()> fnStep = std::move(m_deqSteps.front());
    m_deqSteps.pop_front();
    lock.unlock();
    fnStep();
    fnStep = nullptr;  // what the step holds goes on this thread, before the next wait
    lock.lock();
  }
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
