// A profile previewed, applied and undone on three simulated devices of different
// capabilities: the records read back through the simulator's control port hold exactly what
// the preview said, the undo puts every record back byte for byte, a cancelled apply lists
// what it wrote and is undone all the same, and a device that drops off ends only its own
// writes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "ProfileFleetTestSupport.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/WorkThread.h"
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

  // The progress an undo told per device: the calls, and the last stream IDs written of how
  // many (each call's count never below the one before).
  struct UndoProgress {
    std::mutex mutex;
    std::map<size_t, size_t> mapCalls;
    std::map<size_t, std::pair<size_t, size_t>> mapLast;
  };

  std::vector<UndoDeviceResult> Undo(const std::string& strSnapshot, bool bPlanOnly,
                                     UndoProgress* pProgress = nullptr) {
    ProfileSnapshot snapshot;
    BackupError error;
    EXPECT_TRUE(CProfileSnapshotStore::Read(strSnapshot, snapshot, error))
        << error.Text().toStdString();
    CProfileUndoRun run(snapshot, UndoTargets(snapshot, m_vecDevices), bPlanOnly);
    if (pProgress != nullptr) {
      run.SetProgress([pProgress](size_t nDevice, size_t nDone, size_t nTotal) {
        std::lock_guard<std::mutex> lock(pProgress->mutex);
        EXPECT_GE(nDone, pProgress->mapLast[nDevice].first);
        ++pProgress->mapCalls[nDevice];
        pProgress->mapLast[nDevice] = {nDone, nTotal};
      });
    }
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

TEST_F(ProfileFleetTest, TheSourcesTakeProtocolAndStreamTypeAsPreviewedAndUndoPutsThemBack) {
  // On every device ten direct sources, ten via a server; the other stream IDs have none.
  for (int i = 0; i < kDevices; ++i) {
    const std::vector<std::string> vecIDs = m_sim.StreamIDs(i);
    for (int n = 0; n < 20; ++n) {
      SetSource(i, vecIDs[static_cast<size_t>(n)],
                CameraSource(n < 10 ? kSourceTypeDirect : kSourceTypeStreamServer, n + 1));
    }
  }
  TranscodeProfile profile = SampleProfile();
  profile.mapSource = {{"protocol", 5}, {"streamType", 1}};
  const auto vecBefore = HeldAll();
  const auto vecSourcesBefore = HeldAll("source");

  const std::vector<FleetDeviceResult> vecPreview =
      RunFleet(CProfileFleetRun::EMode::kPreview, profile);
  const size_t nWithout = static_cast<size_t>(StreamsPerDevice()) - 20;
  EXPECT_EQ(Words(vecPreview[0]).count("set"), 20u);
  EXPECT_EQ(Words(vecPreview[1]).count("clamped"), 20u);
  EXPECT_EQ(Words(vecPreview[2]).count("unsupported"), 20u + nWithout);  // no bitrate it takes
  for (const FleetDeviceResult& result : vecPreview) {
    for (const StreamPlan& plan : result.vecStreams) {
      const QString strNotes = StreamNotes(plan, result);
      EXPECT_FALSE(strNotes.contains("Cam-Secret") || strNotes.contains("viewer"));
      if (plan.eOutcome == ProfileOutcome::kSet) {
        EXPECT_EQ(strNotes.toStdString(),
                  "protocol: TCP -> RTP Over HTTP ; streamType: Main Stream -> Sub Stream");
      }
    }
  }
  EXPECT_EQ(StreamNotes(vecPreview[0].vecStreams.back(), vecPreview[0]).toStdString(),
            "protocol: the stream ID has no source");
  EXPECT_TRUE(vecBefore == HeldAll() && vecSourcesBefore == HeldAll("source"));

  std::string strSnapshot;
  const std::vector<FleetDeviceResult> vecApplied =
      RunFleet(CProfileFleetRun::EMode::kApply, profile, &strSnapshot);
  ASSERT_FALSE(strSnapshot.empty());
  for (int i = 0; i < kDevices; ++i) {
    EXPECT_EQ(Words(vecApplied[i]), Words(vecPreview[i])) << i;
    const std::map<std::string, std::string> mapParams = Held(i);
    const std::map<std::string, std::string> mapSources = Held(i, "source");
    for (size_t n = 0; n < vecApplied[i].vecStreams.size(); ++n) {
      const StreamPlan& plan = vecApplied[i].vecStreams[n];
      const StreamPlan& previewed = vecPreview[i].vecStreams[n];
      if (IsWrite(plan.eOutcome)) {
        // Exactly the preview's records, the credentials the camera's own.
        EXPECT_EQ(mapParams.at(plan.strStreamID), Hex(previewed.struAfter));
        EXPECT_EQ(mapSources.at(plan.strStreamID), Hex(previewed.spSource->struAfter));
        const QByteArray baSource =
            QByteArray::fromHex(QByteArray::fromStdString(mapSources.at(plan.strStreamID)));
        const bool bDirect = baSource[4] == char(kSourceTypeDirect);
        EXPECT_EQ(baSource[bDirect ? 276 : 181], char(5));
        EXPECT_EQ(baSource[bDirect ? 270 : 179], char(1));
        EXPECT_TRUE(baSource.contains(bDirect ? "Cam-Secret-1" : "Cam-Secret-2"));
      } else {
        EXPECT_EQ(mapParams.at(plan.strStreamID), vecBefore[i].at(plan.strStreamID));
        EXPECT_EQ(mapSources.at(plan.strStreamID), vecSourcesBefore[i].at(plan.strStreamID));
      }
    }
  }

  // The undo tells its progress per device up to its total, and puts every record back.
  UndoProgress progress;
  const std::vector<UndoDeviceResult> vecUndo = Undo(strSnapshot, false, &progress);
  ASSERT_EQ(vecUndo.size(), 2u);
  for (size_t n = 0; n < vecUndo.size(); ++n) {
    EXPECT_TRUE(vecUndo[n].bDone) << vecUndo[n].strError.toStdString();
    EXPECT_EQ(progress.mapLast[n], std::make_pair(size_t{20}, size_t{20})) << n;
  }
  EXPECT_TRUE(vecBefore == HeldAll());
  EXPECT_TRUE(vecSourcesBefore == HeldAll("source"));
}

// A source write the device refuses, or whose answer is lost, ends as a parameters write does:
// refused and untouched, or read back and found written.
TEST_F(ProfileFleetTest, ARefusedOrLostSourceWriteIsSettledAsAParametersWrite) {
  struct Case {
    const char* szFault;
    const char* szOutcome;
    bool bWritten;
  };
  for (const Case& testCase : {Case{"refuse-batch 0 6018 1 23", "refused", false},
                               Case{"reply-fault 0 drop-payload set-device-config", "set", true}}) {
    const std::vector<std::string> vecIDs = m_sim.StreamIDs(0);
    for (size_t n = 0; n < 4; ++n) {
      SetSource(0, vecIDs[n],
                CameraSource(n % 2 == 0 ? kSourceTypeDirect : kSourceTypeStreamServer,
                             static_cast<int>(n) + 1));
    }
    const std::map<std::string, std::string> mapBefore = Held(0, "source");
    TranscodeProfile profile;
    profile.strName = "Sources only";
    profile.mapSource = {{"protocol", 1}};  // the parameters stay: one write, the sources'
    ASSERT_EQ(m_sim.Control(testCase.szFault), "ok") << testCase.szFault;
    const std::vector<FleetDeviceResult> vecApplied =
        RunFleet(CProfileFleetRun::EMode::kApply, profile);
    m_sim.Control("clear-faults 0");
    const std::map<std::string, std::string> mapHeld = Held(0, "source");
    for (size_t n = 0; n < 4; ++n) {
      const StreamPlan& plan = vecApplied[0].vecStreams[n];
      EXPECT_STREQ(ProfileOutcomeWord(plan.eOutcome), testCase.szOutcome) << testCase.szFault;
      EXPECT_EQ(mapHeld.at(plan.strStreamID),
                testCase.bWritten ? Hex(plan.spSource->struAfter) : mapBefore.at(plan.strStreamID))
          << testCase.szFault;
      EXPECT_NE(Hex(plan.spSource->struAfter), mapBefore.at(plan.strStreamID));
    }
    EXPECT_EQ(Words(vecApplied[0]).count("unsupported"),
              static_cast<size_t>(StreamsPerDevice()) - 4);  // no source
    // Back to TCP for the next case.
    for (size_t n = 0; n < 4; ++n) {
      SetSource(0, vecIDs[n],
                CameraSource(n % 2 == 0 ? kSourceTypeDirect : kSourceTypeStreamServer,
                             static_cast<int>(n) + 1));
    }
    ASSERT_TRUE(PumpUntil([&] { return m_vecDevices[0]->GetUserID() >= 0; }));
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
  // The undo puts back what the apply wrote (the rest holds its snapshot's records already), a
  // batch at a time, and says so after each batch.
  std::map<std::string, size_t> mapWritten;
  for (const FleetDeviceResult& result : run.Results()) {
    mapWritten[result.strName] = Words(result).count("set") + Words(result).count("clamped");
  }
  UndoProgress progress;
  const std::vector<UndoDeviceResult> vecUndo = Undo(run.SnapshotID(), false, &progress);
  for (size_t n = 0; n < vecUndo.size(); ++n) {
    EXPECT_TRUE(vecUndo[n].bDone) << vecUndo[n].strError.toStdString();
    const size_t nWritten = mapWritten[vecUndo[n].strName];
    EXPECT_EQ(progress.mapLast[n], std::make_pair(nWritten, nWritten)) << vecUndo[n].strName;
    EXPECT_EQ(progress.mapCalls[n], std::max<size_t>(1, (nWritten + 255) / 256))
        << vecUndo[n].strName;
  }
  EXPECT_TRUE(vecBefore == HeldAll());
}

TEST_F(ProfileFleetBatchTest, ACancelledUndoStopsAfterItsBatchAndIsNeverWaitedFor) {
  std::string strSnapshot;
  RunFleet(CProfileFleetRun::EMode::kApply, SampleProfile(), &strSnapshot);
  ASSERT_FALSE(strSnapshot.empty());
  ProfileSnapshot snapshot;
  BackupError error;
  ASSERT_TRUE(CProfileSnapshotStore::Read(strSnapshot, snapshot, error))
      << error.Text().toStdString();
  // Slow devices: every answer takes 300 ms.
  for (int i = 0; i < kDevices; ++i) {
    ASSERT_EQ(m_sim.Control("delay " + std::to_string(i) + " 300"), "ok");
  }
  CProfileUndoRun run(snapshot, UndoTargets(snapshot, m_vecDevices), false);
  std::atomic<bool> bBatchWritten{false};
  run.SetProgress([&](size_t, size_t nDone, size_t) {
    if (nDone > 0) {
      bBatchWritten = true;
    }
  });
  ASSERT_TRUE(run.Start());
  while (!bBatchWritten && !run.Wait(10)) {
  }
  run.Cancel();
  ASSERT_TRUE(run.Wait(kWaitMs));
  std::map<std::string, size_t> mapWords;
  for (const UndoDeviceResult& result : run.Results()) {
    EXPECT_TRUE(result.bDone) << result.strError.toStdString();
    for (const UndoStream& stream : result.vecStreams) {
      ++mapWords[UndoOutcomeWord(stream, true)];
    }
  }
  // The batches sent are completed (each device at its own pace), the rest is left as it
  // stands and said so.
  EXPECT_GE(mapWords["restored"], 256u);
  EXPECT_GT(mapWords["cancelled"], 0u);
  EXPECT_EQ(mapWords["restored"] + mapWords["cancelled"], 1200u);

  // A run dropped while its devices answer slowly (the window closes, the client stops) is
  // cancelled, not waited for; its tasks end after their current batch.
  const auto start = std::chrono::steady_clock::now();
  {
    CProfileUndoRun dropped(snapshot, UndoTargets(snapshot, m_vecDevices), false);
    ASSERT_TRUE(dropped.Start());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  EXPECT_TRUE(GetDeviceTaskPool()->WaitIdle(kWaitMs));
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
