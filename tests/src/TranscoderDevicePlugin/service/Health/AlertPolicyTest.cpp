// When a device's outage and its end are announced: after the grace time, after the hold
// time, once per outage however often the device flaps, never during maintenance.

#include <gtest/gtest.h>

#include <vector>

#include "service/Health/AlertPolicy.h"

namespace TranscoderDevicePlugin {
namespace {

using EAlert = CAlertPolicy::EAlert;

constexpr vorlan::ID kDevice = 7;
constexpr qint64 kGraceMs = 10000;
constexpr qint64 kHoldMs = 30000;

// The device's up (true) and down (false) changes at the given times; the alerts polled
// every 100 ms up to |llEndMs|, as (time, alert).
struct Change {
  qint64 llAtMs;
  bool bUp;
};
struct Announced {
  qint64 llAtMs;
  EAlert eAlert;
  bool operator==(const Announced& other) const {
    return llAtMs == other.llAtMs && eAlert == other.eAlert;
  }
};
void PrintTo(const Announced& announced, std::ostream* pStream) {
  *pStream << (announced.eAlert == EAlert::kDown ? "down" : "up") << "@" << announced.llAtMs;
}

std::vector<Announced> Announce(const std::vector<Change>& vecChanges, qint64 llEndMs) {
  CAlertPolicy policy({kGraceMs, kHoldMs});
  policy.Track(kDevice, true, 0);
  std::vector<Announced> vecOut;
  size_t nNext = 0;
  for (qint64 llNow = 0; llNow <= llEndMs; llNow += 100) {
    while (nNext < vecChanges.size() && vecChanges[nNext].llAtMs <= llNow) {
      policy.Track(kDevice, vecChanges[nNext].bUp, vecChanges[nNext].llAtMs);
      ++nNext;
    }
    for (const CAlertPolicy::Alert& alert : policy.Poll(llNow)) {
      EXPECT_EQ(alert.id, kDevice);
      vecOut.push_back({llNow, alert.eAlert});
    }
  }
  return vecOut;
}

TEST(AlertPolicyTest, DownWithinTheGraceTimeIsNeverAnnounced) {
  EXPECT_TRUE(Announce({{1000, false}, {1000 + kGraceMs - 100, true}}, 120000).empty());
}

TEST(AlertPolicyTest, AnOutageIsAnnouncedOnceAfterTheGraceAndItsEndOnceAfterTheHold) {
  const std::vector<Announced> vecExpected = {{1000 + kGraceMs, EAlert::kDown},
                                              {50000 + kHoldMs, EAlert::kUp}};
  EXPECT_EQ(Announce({{1000, false}, {50000, true}}, 200000), vecExpected);
}

TEST(AlertPolicyTest, BackForLessThanTheHoldTimeStaysAnnouncedDown) {
  // Up for 20 s (less than the hold), down again, then up for good.
  const std::vector<Announced> vecExpected = {{1000 + kGraceMs, EAlert::kDown},
                                              {100000 + kHoldMs, EAlert::kUp}};
  EXPECT_EQ(Announce({{1000, false}, {20000, true}, {40000, false}, {100000, true}}, 200000),
            vecExpected);
}

TEST(AlertPolicyTest, AFlappingDeviceGivesOneDownAtMost) {
  // Stopped and started 5 times in 10 s, each stop shorter than the grace time.
  std::vector<Change> vecFlaps;
  for (int i = 0; i < 5; ++i) {
    vecFlaps.push_back({1000 + i * 2000, false});
    vecFlaps.push_back({2000 + i * 2000, true});
  }
  EXPECT_TRUE(Announce(vecFlaps, 120000).empty());

  // The same with a grace time shorter than each stop: one down, and one up once it stays.
  CAlertPolicy policy({500, kHoldMs});
  policy.Track(kDevice, true, 0);
  int nDown = 0;
  int nUp = 0;
  size_t nNext = 0;
  for (qint64 llNow = 0; llNow <= 60000; llNow += 100) {
    while (nNext < vecFlaps.size() && vecFlaps[nNext].llAtMs <= llNow) {
      policy.Track(kDevice, vecFlaps[nNext].bUp, vecFlaps[nNext].llAtMs);
      ++nNext;
    }
    for (const CAlertPolicy::Alert& alert : policy.Poll(llNow)) {
      (alert.eAlert == EAlert::kDown ? nDown : nUp) += 1;
      if (alert.eAlert == EAlert::kUp) {
        EXPECT_EQ(llNow, 10000 + kHoldMs);  // the last start, plus the hold
      }
    }
  }
  EXPECT_EQ(nDown, 1);
  EXPECT_EQ(nUp, 1);
}

TEST(AlertPolicyTest, MaintenanceSilencesAndItsEndStartsTheGraceAgain) {
  CAlertPolicy policy({kGraceMs, kHoldMs});
  policy.Track(kDevice, true, 0);
  policy.SetMaintenance(kDevice, true, 500);
  policy.Track(kDevice, false, 1000);
  EXPECT_TRUE(policy.Poll(100000).empty());
  EXPECT_EQ(policy.NextDueMs(), -1);
  // Still down when maintenance ends: announced a grace time later, not at once.
  policy.SetMaintenance(kDevice, false, 200000);
  EXPECT_TRUE(policy.Poll(200000 + kGraceMs - 1).empty());
  const std::vector<CAlertPolicy::Alert> vecDue = policy.Poll(200000 + kGraceMs);
  ASSERT_EQ(vecDue.size(), 1u);
  EXPECT_EQ(vecDue[0].eAlert, EAlert::kDown);

  // Announced down, then fixed in maintenance: its end is told a hold time after it.
  policy.SetMaintenance(kDevice, true, 300000);
  policy.Track(kDevice, true, 301000);
  EXPECT_TRUE(policy.Poll(400000).empty());
  policy.SetMaintenance(kDevice, false, 500000);
  EXPECT_TRUE(policy.Poll(500000 + kHoldMs - 1).empty());
  ASSERT_EQ(policy.Poll(500000 + kHoldMs).size(), 1u);
  EXPECT_FALSE(policy.IsAnnouncedDown(kDevice));
}

TEST(AlertPolicyTest, NextDueIsTheEarliestPendingAlert) {
  CAlertPolicy policy({kGraceMs, kHoldMs});
  policy.Track(1, false, 3000);  // met down: its grace starts now
  policy.Track(2, true, 0);
  policy.Track(2, false, 1000);
  EXPECT_EQ(policy.NextDueMs(), 1000 + kGraceMs);
  policy.Forget(2);
  EXPECT_EQ(policy.NextDueMs(), 3000 + kGraceMs);
}

}  // namespace
}  // namespace TranscoderDevicePlugin
