// A profile previewed, applied and undone on three simulated devices of different
// capabilities: the records read back through the simulator's control port hold exactly what
// the preview said, the undo puts every record back byte for byte, a cancelled apply lists
// what it wrote and is undone all the same, and a device that drops off ends only its own
// writes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "ProfileFleetTestSupport.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "service/Backup/PreDeleteBackup.h"
#include "service/Profiles/ProfileSnapshot.h"
#include "service/Profiles/ProfileUndoRun.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

constexpr int kWaitMs = 60000;

class ProfileFleetTest : public CProfileFleetTest {
 protected:
  std::vector<FleetDeviceResult> RunFleet(CProfileFleetRun::EMode eMode,
                                          const TranscodeProfile& profile,
                                          std::string* pstrSnapshot = nullptr) {
    CProfileFleetRun run(profile, Fleet(), eMode);
    EXPECT_TRUE(run.Start());
    EXPECT_TRUE(run.Wait(kWaitMs));
    if (pstrSnapshot != nullptr) {
      *pstrSnapshot = run.SnapshotID();
    }
    return run.Results();
  }

  std::vector<UndoDeviceResult> Undo(const std::string& strSnapshot, bool bPlanOnly) {
    ProfileSnapshot snapshot;
    BackupError error;
    EXPECT_TRUE(CProfileSnapshotStore::Read(strSnapshot, snapshot, error))
        << error.Text().toStdString();
    CProfileUndoRun run(snapshot, UndoTargets(snapshot, m_vecDevices), bPlanOnly);
    EXPECT_TRUE(run.Start());
    EXPECT_TRUE(run.Wait(kWaitMs));
    return run.Results();
  }

  // Each written stream ID holds the planned record, every other one its record before.
  void ExpectHeldAsListed(const std::vector<FleetDeviceResult>& vecResults,
                          const std::vector<std::map<std::string, std::string>>& vecBefore) {
    for (int i = 0; i < kDevices; ++i) {
      const std::map<std::string, std::string> mapHeld = Held(i);
      ASSERT_EQ(mapHeld.size(), vecBefore[i].size());
      for (const StreamPlan& plan : vecResults[i].vecStreams) {
        const std::string& strHeld = mapHeld.at(plan.strStreamID);
        if (IsWrite(plan.eOutcome)) {
          EXPECT_EQ(strHeld, Hex(plan.struAfter)) << plan.strStreamID;
        } else {
          EXPECT_EQ(strHeld, vecBefore[i].at(plan.strStreamID)) << plan.strStreamID;
        }
      }
    }
  }

  static std::multiset<std::string> Words(const FleetDeviceResult& result) {
    std::multiset<std::string> setWords;
    for (const StreamPlan& plan : result.vecStreams) {
      setWords.insert(ProfileOutcomeWord(plan.eOutcome));
    }
    return setWords;
  }
};

TEST_F(ProfileFleetTest, ApplyWritesWhatThePreviewSaidAndUndoPutsEveryRecordBack) {
  // One stream of the wide device holds the profile's values already.
  const int32_t lWide = m_vecDevices[0]->GetUserID();
  const std::string strSame = m_sim.StreamIDs(0).front();
  TranscodeParams struSame{};
  ASSERT_TRUE(GetTranscodeParam(lWide, strSame, struSame));
  std::vector<int32_t> vecStatus;
  ASSERT_TRUE(
      SetTranscodeParams(lWide, {strSame}, {WithProfile(SampleProfile(), struSame)}, vecStatus));
  ASSERT_EQ(vecStatus, std::vector<int32_t>{0});
  const auto vecBefore = HeldAll();

  const std::vector<FleetDeviceResult> vecPreview =
      RunFleet(CProfileFleetRun::EMode::kPreview, SampleProfile());
  ASSERT_EQ(vecPreview.size(), 3u);
  const size_t nStreams = static_cast<size_t>(StreamsPerDevice());
  EXPECT_EQ(Words(vecPreview[0]).count("set"), nStreams - 1);
  EXPECT_EQ(Words(vecPreview[0]).count("unchanged"), 1u);
  EXPECT_EQ(Words(vecPreview[1]).count("clamped"), nStreams);
  EXPECT_EQ(Words(vecPreview[2]).count("unsupported"), nStreams);
  const StreamPlan& clamped = vecPreview[1].vecStreams.front();
  ASSERT_EQ(clamped.vecClamped.size(), 1u);
  EXPECT_EQ(clamped.vecClamped[0].strField, "frameRate");
  EXPECT_EQ(clamped.vecClamped[0].llAsked, 13);
  EXPECT_EQ(clamped.vecClamped[0].llTaken, 10);  // 10 fps is nearer to 20 fps than full frame
  const StreamPlan& unsupported = vecPreview[2].vecStreams.front();
  EXPECT_STREQ(unsupported.struFault.szField, "bitrate");
  EXPECT_EQ(unsupported.strOffered.toStdString(), "3072Kbps, 4096Kbps");
  EXPECT_TRUE(vecBefore == HeldAll());  // a preview writes nothing

  std::string strSnapshot;
  const std::vector<FleetDeviceResult> vecApplied =
      RunFleet(CProfileFleetRun::EMode::kApply, SampleProfile(), &strSnapshot);
  ASSERT_FALSE(strSnapshot.empty());
  for (size_t n = 0; n < vecApplied.size(); ++n) {
    EXPECT_EQ(Words(vecApplied[n]), Words(vecPreview[n])) << n;
    for (size_t i = 0; i < vecApplied[n].vecStreams.size(); ++i) {
      EXPECT_EQ(Hex(vecApplied[n].vecStreams[i].struAfter),
                Hex(vecPreview[n].vecStreams[i].struAfter));
    }
  }
  ExpectHeldAsListed(vecApplied, vecBefore);

  // The snapshot holds the two touched devices with the stream IDs written.
  ProfileSnapshot snapshot;
  BackupError error;
  ASSERT_TRUE(CProfileSnapshotStore::Read(strSnapshot, snapshot, error));
  EXPECT_EQ(CProfileSnapshotStore::List().back(), strSnapshot);
  ASSERT_EQ(snapshot.vecDevices.size(), 2u);
  EXPECT_EQ(snapshot.vecDevices[0].strName, "Wide");
  EXPECT_EQ(snapshot.vecDevices[0].vecStreamID.size(), nStreams - 1);
  EXPECT_EQ(snapshot.vecDevices[1].strName, "Narrow");
  for (const SnapshotDevice& device : snapshot.vecDevices) {
    EXPECT_TRUE(QFileInfo::exists(CProfileSnapshotStore::FolderOf(strSnapshot) + "/" +
                                  QString::fromStdString(device.strFile)));
  }
  // The untouched device is not in it: its manifest, two entries and two backups.
  EXPECT_EQ(QDir(CProfileSnapshotStore::FolderOf(strSnapshot))
                .entryList(QDir::Files | QDir::Hidden)
                .size(),
            5);

  // The undo's preview names what it restores and writes nothing; the undo restores it.
  std::vector<UndoDeviceResult> vecUndo = Undo(strSnapshot, true);
  ASSERT_EQ(vecUndo.size(), 2u);
  EXPECT_TRUE(vecUndo[0].bDone) << vecUndo[0].strError.toStdString();
  EXPECT_EQ(vecUndo[0].vecStreams.size(), nStreams - 1);
  for (const UndoStream& stream : vecUndo[1].vecStreams) {
    EXPECT_STREQ(UndoOutcomeWord(stream, false), "restored");
  }
  ExpectHeldAsListed(vecApplied, vecBefore);
  vecUndo = Undo(strSnapshot, false);
  for (const UndoDeviceResult& result : vecUndo) {
    EXPECT_TRUE(result.bDone) << result.strError.toStdString();
  }
  EXPECT_TRUE(vecBefore == HeldAll());
  // Undone once more, nothing is left to restore.
  for (const UndoDeviceResult& result : Undo(strSnapshot, true)) {
    for (const UndoStream& stream : result.vecStreams) {
      EXPECT_STREQ(UndoOutcomeWord(stream, false), "unchanged");
    }
  }
}

TEST_F(ProfileFleetTest, AnApplyThatWritesNothingLeavesNoSnapshotAndEndsAfterItsCallback) {
  // The narrow device can take none of the profile: nothing to write, nothing to keep.
  std::vector<FleetDevice> vecFleet = Fleet();
  vecFleet.erase(vecFleet.begin(), vecFleet.begin() + 2);
  const std::vector<std::string> vecSnapshots = CProfileSnapshotStore::List();
  CProfileFleetRun run(SampleProfile(), std::move(vecFleet), CProfileFleetRun::EMode::kApply);
  std::atomic<bool> bCalledBack{false};
  run.SetFinished([&bCalledBack] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bCalledBack = true;
  });
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Wait(kWaitMs));
  // A caller released by the run may destroy what its callback uses: the callback is over.
  EXPECT_TRUE(bCalledBack);
  EXPECT_EQ(Words(run.Results()[0]).count("unsupported"), static_cast<size_t>(StreamsPerDevice()));
  EXPECT_TRUE(run.SnapshotID().empty());
  EXPECT_TRUE(run.SnapshotError().isEmpty());
  EXPECT_EQ(CProfileSnapshotStore::List(), vecSnapshots);
}

TEST_F(ProfileFleetTest, WithoutASnapshotNothingIsWritten) {
  // The snapshots' folder cannot be made: a file holds its name.
  QDir().rmdir(BackupFolder());
  QFile file(BackupFolder());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const auto vecBefore = HeldAll();
  std::string strSnapshot;
  CProfileFleetRun run(SampleProfile(), Fleet(), CProfileFleetRun::EMode::kApply);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Wait(kWaitMs));
  EXPECT_TRUE(run.SnapshotID().empty());
  EXPECT_FALSE(run.SnapshotError().isEmpty());
  // The writable devices list their stream IDs as not written, with the reason.
  for (size_t n = 0; n < 2; ++n) {
    EXPECT_EQ(Words(run.Results()[n]).count("not-written"), static_cast<size_t>(StreamsPerDevice()))
        << n;
    EXPECT_EQ(run.Results()[n].strError, run.SnapshotError());
  }
  EXPECT_TRUE(vecBefore == HeldAll());
  QFile::remove(BackupFolder());
}

TEST_F(ProfileFleetTest, AGlobChoosesTheStreamIDsAndAnOfflineDeviceIsListed) {
  m_vecDevices[2]->Logout();
  ASSERT_TRUE(PumpUntil([&] { return m_vecDevices[2]->GetUserID() < 0; }));
  CProfileFleetRun run(SampleProfile(), Fleet("d?s0000[12]"), CProfileFleetRun::EMode::kPreview);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Wait(kWaitMs));
  const std::vector<FleetDeviceResult>& vecResults = run.Results();
  ASSERT_EQ(vecResults[0].vecStreams.size(), 2u);
  EXPECT_EQ(vecResults[0].vecStreams[0].strStreamID, "d0s00001");
  EXPECT_EQ(vecResults[1].vecStreams[1].strStreamID, "d1s00002");
  EXPECT_FALSE(vecResults[2].bOnline);
  EXPECT_FALSE(vecResults[2].strError.isEmpty());
  for (const StreamPlan& plan : vecResults[2].vecStreams) {
    EXPECT_EQ(plan.eOutcome, ProfileOutcome::kOffline);
  }
}

class ProfileFleetBatchTest : public ProfileFleetTest {
 protected:
  int StreamsPerDevice() const override { return 600; }  // three batches a device
};

TEST_F(ProfileFleetBatchTest, ACancelledApplyListsWhatItWroteAndIsUndone) {
  const auto vecBefore = HeldAll();
  CProfileFleetRun run(SampleProfile(), Fleet(), CProfileFleetRun::EMode::kApply);
  run.SetProgress([&run](size_t, size_t nDone, size_t) {
    if (nDone > 0) {
      run.Cancel();  // after the first batch of whichever device writes first
    }
  });
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Wait(kWaitMs));
  std::map<std::string, size_t> mapWords;
  for (const FleetDeviceResult& result : run.Results()) {
    for (const StreamPlan& plan : result.vecStreams) {
      ++mapWords[ProfileOutcomeWord(plan.eOutcome)];
    }
  }
  EXPECT_GE(mapWords["set"] + mapWords["clamped"], 256u);
  EXPECT_GE(mapWords["not-written"], 256u);
  EXPECT_EQ(mapWords["set"] + mapWords["clamped"] + mapWords["not-written"], 1200u);
  // The written batches hold the profile, every other record is as it was.
  ExpectHeldAsListed(run.Results(), vecBefore);
  for (const UndoDeviceResult& result : Undo(run.SnapshotID(), false)) {
    EXPECT_TRUE(result.bDone) << result.strError.toStdString();
  }
  EXPECT_TRUE(vecBefore == HeldAll());
}

TEST_F(ProfileFleetBatchTest, ADeviceThatDropsOffIsListedAndTheOthersComplete) {
  const auto vecBefore = HeldAll();
  CProfileFleetRun run(SampleProfile(), Fleet(), CProfileFleetRun::EMode::kApply);
  std::atomic<bool> bStopped{false};
  std::string strStopAnswer;
  run.SetProgress([&](size_t nDevice, size_t nDone, size_t) {
    // Only this pool thread uses the simulator while the test waits.
    if (nDevice == 1 && nDone > 0 && !bStopped.exchange(true)) {
      strStopAnswer = m_sim.Control("stop-device 1");
    }
  });
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Wait(kWaitMs));
  EXPECT_EQ(strStopAnswer.rfind("ok", 0), 0u) << strStopAnswer;
  const std::vector<FleetDeviceResult>& vecResults = run.Results();
  EXPECT_EQ(Words(vecResults[0]).count("set"), 600u);
  EXPECT_EQ(Words(vecResults[2]).count("unsupported"), 600u);
  const std::multiset<std::string> setNarrow = Words(vecResults[1]);
  EXPECT_EQ(setNarrow.count("clamped"), 256u);
  EXPECT_EQ(
      setNarrow.count("clamped") + setNarrow.count("unknown") + setNarrow.count("not-written"),
      600u);
  EXPECT_GT(setNarrow.count("not-written"), 0u)
      << setNarrow.count("unknown") << " unknown, " << setNarrow.count("not-written");
  EXPECT_FALSE(vecResults[1].strError.isEmpty());
  ASSERT_EQ(m_sim.Control("start-device 1").rfind("ok", 0), 0u);
  // What the dropped device holds: its first batch written, nothing after the drop.
  const std::map<std::string, std::string> mapNarrow = Held(1);
  for (const StreamPlan& plan : vecResults[1].vecStreams) {
    if (plan.eOutcome == ProfileOutcome::kClamped) {
      EXPECT_EQ(mapNarrow.at(plan.strStreamID), Hex(plan.struAfter));
    } else if (plan.eOutcome == ProfileOutcome::kNotWritten) {
      EXPECT_EQ(mapNarrow.at(plan.strStreamID), vecBefore[1].at(plan.strStreamID));
    }
  }
}

}  // namespace
}  // namespace pagetest
