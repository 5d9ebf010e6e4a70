#pragma once
// A second thread for part of a long load: the loading thread posts steps here and goes on
// with its own share of the work meanwhile.
// Thread rules: Post() and Finish() from the one thread that owns the object; the steps run
// on the build thread in posting order and must not touch what other threads may see until
// Finish() has returned. Without a thread (none could be started) each step runs inside Post.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace TranscoderDevicePlugin {
namespace details {

class CBuildThread {
 public:
  CBuildThread();
  // Finishes: runs the steps still waiting.
  ~CBuildThread();
  CBuildThread(const CBuildThread&) = delete;
  CBuildThread& operator=(const CBuildThread&) = delete;

  void Post(std::function<void()> fnStep);
  // Returns once every posted step has run; later posts run inside Post.
  void Finish();

 private:
  void Run();

  std::mutex m_mutex;
  std::condition_variable m_cvWork;
  std::deque<std::function<void()>> m_deqSteps;
  bool m_bClosed = false;
  std::thread m_thread;  // last: started once the members above exist
};

}  // namespace details
}  // namespace TranscoderDevicePlugin
