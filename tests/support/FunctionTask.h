#pragma once
// A message-loop task that runs a function, for tests that post work to a loop.

#include <Corelib/Task.h>

#include <functional>
#include <utility>

namespace simtest {

class CFunctionTask : public Corelib::CTask {
 public:
  explicit CFunctionTask(std::function<void()> fn) : m_fn(std::move(fn)) {}
  void Run() override { m_fn(); }

 private:
  std::function<void()> m_fn;
};

}  // namespace simtest
