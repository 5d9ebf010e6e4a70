#pragma once
// Hands the heap's free memory back to the system once a burst of login results is over.
// A fleet's logins allocate and free megabytes on many threads (answers, lists, results on
// their way to the GUI thread); what they freed would otherwise stay resident in the
// heap's free lists for as long as the client runs. The release runs on a device worker,
// never on the GUI thread.
// Thread rules: the GUI thread (the network data hub's).

#include <QTimer>
#include <chrono>
#include <cstddef>
#include <functional>

namespace TranscoderDevicePlugin {

class CFreeMemoryRelease {
 public:
  using Release = std::function<void()>;
  // Work (stream IDs and alarm inputs applied) that makes a burst: a few large devices.
  static constexpr size_t kBurstWork = 16384;
  // No result for this long ends the burst.
  static constexpr std::chrono::milliseconds kQuietTime{1000};

  // |fnRelease| runs on the GUI thread when a burst is over and must hand the work on.
  explicit CFreeMemoryRelease(Release fnRelease = &PostReleaseToWorker,
                              std::chrono::milliseconds quietTime = kQuietTime);
  CFreeMemoryRelease(const CFreeMemoryRelease&) = delete;
  CFreeMemoryRelease& operator=(const CFreeMemoryRelease&) = delete;

  // A login result of |nWork| was applied.
  void OnApplied(size_t nWork);

  // Posts the release to the device workers (nothing when they do not run).
  static void PostReleaseToWorker();

 private:
  void OnQuiet();

  Release m_fnRelease;
  QTimer m_timerQuiet;
  size_t m_nWork = 0;  // applied since the last release
};

}  // namespace TranscoderDevicePlugin
