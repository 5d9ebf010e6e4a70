// The heap's free memory goes back to the system once per burst of applied login results,
// after the last result of the burst, and not for the few results of a small fleet.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <vector>

#include "logical/FreeMemoryRelease.h"

namespace runtimetest {
namespace {

using TranscoderDevicePlugin::CFreeMemoryRelease;

// Long beside the steps of the tests, so that a loaded machine does not end a burst early.
constexpr std::chrono::milliseconds kQuiet{100};
constexpr int kStepMs = 10;
constexpr int kPastQuietMs = 250;
constexpr size_t kBurst = CFreeMemoryRelease::kBurstWork;

// Turns this thread's events for |iMs| milliseconds.
void RunEventsFor(int iMs) {
  QEventLoop loop;
  QTimer::singleShot(iMs, &loop, &QEventLoop::quit);
  loop.exec();
}

struct BurstCase {
  const char* pszName;
  // Groups of results: within a group they come at once, between groups the GUI thread is
  // quiet for longer than the quiet time.
  std::vector<std::vector<size_t>> vecGroups;
  int nExpectedReleases;
};

TEST(FreeMemoryReleaseTest, ReleasesOncePerBurstAfterItsLastResult) {
  const BurstCase cases[] = {
      {"a small fleet", {{1 + 4096, 1 + 4096, 1 + 4096}}, 0},
      {"one burst", {{kBurst / 2, kBurst / 2}}, 1},
      {"one large result", {{kBurst}}, 1},
      {"two bursts", {{kBurst}, {kBurst}}, 2},
      {"small results add up over quiet times", {{kBurst / 2}, {kBurst / 2}}, 1},
  };
  for (const BurstCase& c : cases) {
    SCOPED_TRACE(c.pszName);
    int nReleases = 0;
    CFreeMemoryRelease release([&] { ++nReleases; }, kQuiet);
    for (const std::vector<size_t>& vecGroup : c.vecGroups) {
      for (size_t nWork : vecGroup) {
        release.OnApplied(nWork);
      }
      RunEventsFor(kPastQuietMs);
    }
    EXPECT_EQ(nReleases, c.nExpectedReleases);
  }
}

TEST(FreeMemoryReleaseTest, ResultsThatKeepComingPutTheReleaseOff) {
  int nReleases = 0;
  CFreeMemoryRelease release([&] { ++nReleases; }, kQuiet);
  release.OnApplied(kBurst);
  for (int i = 0; i < 20; ++i) {  // 200 ms of results, each within the quiet time
    RunEventsFor(kStepMs);
    release.OnApplied(1);
  }
  EXPECT_EQ(nReleases, 0);
  RunEventsFor(kPastQuietMs);
  EXPECT_EQ(nReleases, 1);
}

}  // namespace
}  // namespace runtimetest
