/*
 * Counts applied login work on the GUI thread and, once a burst has passed kBurstWork, runs the
 * release hook after a quiet period; the default hook posts a heap release task under the device
 * pool's shared key.
 */
#include "FreeMemoryRelease.h"

#include <Corelib/ProcessHeap.h>
#include <Corelib/Task.h>

#include <memory>
#include <utility>

#include "WorkThread.h"

namespace TranscoderDevicePlugin {

namespace {

class CReleaseTask : public Corelib::CTask {
 public:
  void Run() override { Corelib::ProcessHeap::ReleaseFreeMemory(); }
};

}  // namespace

CFreeMemoryRelease::CFreeMemoryRelease(Release fnRelease, std::chrono::milliseconds quietTime)
    : m_fnRelease(std::move(fnRelease)) {
  m_timerQuiet.setSingleShot(true);
  m_timerQuiet.setInterval(static_cast<int>(quietTime.count()));
  QObject::connect(&m_timerQuiet, &QTimer::timeout, &m_timerQuiet, [this] { OnQuiet(); });
}

void CFreeMemoryRelease::OnApplied(size_t nWork) {
  m_nWork += nWork;
  // Below kBurstWork nothing starts, and the count carries over to later results until it reaches
  // that limit.
  if (m_nWork >= kBurstWork) {
    m_timerQuiet.start();  // again with every result: the release waits for the last one
  }
}

void CFreeMemoryRelease::OnQuiet() {
  m_nWork = 0;
  if (m_fnRelease) {
    m_fnRelease();
  }
}

void CFreeMemoryRelease::PostReleaseToWorker() {
  GetDeviceTaskPool()->PostTask(CDeviceTaskPool::kSharedKey, std::make_unique<CReleaseTask>());
}

}  // namespace TranscoderDevicePlugin
