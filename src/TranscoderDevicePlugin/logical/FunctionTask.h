#pragma once
// A task that runs a function: a lambda posted where a Corelib::CTask is asked for (the device
// task pool, a message loop). Thread rules: run once, on the thread that runs the task.

#include <Corelib/Task.h>

#include <functional>
#include <utility>

namespace TranscoderDevicePlugin {

class CFunctionTask : public Corelib::CTask {
 public:
  explicit CFunctionTask(std::function<void()> fn) : m_fn(std::move(fn)) {}
  void Run() override { m_fn(); }

 private:
  std::function<void()> m_fn;
};

}  // namespace TranscoderDevicePlugin
