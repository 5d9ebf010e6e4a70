// The stream-ID entity: presence records, renaming, removal, and its device link.

#include <Corelib/RefCounted.h>
#include <vorlan/IAbstractTranscoderStreamIDInfoObserver.h>

#include <atomic>
#include <thread>

#include "DatabaseSession/StreamIDInfo.h"
#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "DomainTestSupport.h"
#include "logical/DestroyEntityTask.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {
namespace {

using Corelib::CScopedRefptr;
using Param = vorlan::IAbstractTranscoderStreamIDInfoObserver::Param;
using DomainTest::WaitNotifyIdle;

// Tests CTranscoderStreamIDInfo, a ref-counted stream-ID entity that MakeStreamID builds with ID
// 5, camera 300 and index 1. CObserver logs each record, and when asked for types it checks that
// every record carries ID 5. Presence changes and Invalidate post records that the notify loop
// delivers, so tests read them after WaitNotifyIdle. PostDestroyEntity hands an entity to the
// notify loop for destruction, while other references can keep it alive. StreamIDInfoRowTest works
// on a database row and reads the stored name back to see whether a rename wrote it.
class CObserver final : public vorlan::IAbstractTranscoderStreamIDInfoObserver {
 public:
  void UpdateTranscoderStreamIDInfoState(const Param& struParam) override { m_log.Add(struParam); }
  std::vector<int32_t> Types() const {
    std::vector<int32_t> vecTypes;
    for (const Param& struParam : m_log.Records()) {
      EXPECT_EQ(struParam.StreamIDInfoID, 5u);
      vecTypes.push_back(struParam.Type);
    }
    return vecTypes;
  }

 private:
  DomainTest::CRecordLog<Param> m_log;
};

// HoldsItsValues shows the argument order: ID 5, camera 300, index 1, the name, the stream ID
// string, present false, and a null last argument.
CScopedRefptr<CTranscoderStreamIDInfo> MakeStreamID(const std::string& strName = "Lobby") {
  return new CTranscoderStreamIDInfo(5, 300, 1, strName, "s1a2b3", false, nullptr);
}

TEST(StreamIDInfoTest, HoldsItsValues) {
  auto srStreamID = MakeStreamID();
  EXPECT_EQ(srStreamID->GetID(), 5u);
  EXPECT_EQ(srStreamID->GetCameraID(), 300);
  EXPECT_EQ(srStreamID->GetStreamIDIndex(), 1);
  EXPECT_EQ(srStreamID->GetStreamIDName(), "Lobby");
  EXPECT_EQ(srStreamID->GetStreamID(), "s1a2b3");
  EXPECT_FALSE(srStreamID->IsPresent());
}

TEST(StreamIDInfoTest, PresenceChangesPostOneRecordEach) {
  auto srStreamID = MakeStreamID();
  CObserver observer;
  srStreamID->AddObserver(&observer);

  // Only real changes post. false→false and true→true post nothing, so the two records come from
  // false→true (type 0) and true→false (type 1), giving {0, 1}.
  srStreamID->SetPresent(false);
  srStreamID->SetPresent(true);
  srStreamID->SetPresent(true);
  EXPECT_TRUE(srStreamID->IsPresent());
  srStreamID->SetPresent(false);
  WaitNotifyIdle();

  EXPECT_EQ(observer.Types(), (std::vector<int32_t>{0, 1}));
}

TEST(StreamIDInfoTest, InvalidatePostsTheRemovalRecord) {
  auto srStreamID = MakeStreamID();
  CObserver observer;
  srStreamID->AddObserver(&observer);
  // Invalidate both clears IsValid and posts type 2.
  srStreamID->Invalidate();
  EXPECT_FALSE(srStreamID->IsValid());
  WaitNotifyIdle();
  EXPECT_EQ(observer.Types(), (std::vector<int32_t>{2}));
}

TEST(StreamIDInfoTest, DetachedElementAnswersNoDeviceValues) {
  auto srStreamID = MakeStreamID();
  // After Detach each device getter answers a fixed default. Most use -1, 0 or "", but
  // DeviceSubCategory answers 1.
  srStreamID->Detach();
  EXPECT_EQ(srStreamID->GetDeviceID(), -1);
  EXPECT_EQ(srStreamID->GetDeviceName(), "");
  EXPECT_EQ(srStreamID->GetDeviceSerialNo(), "");
  EXPECT_EQ(srStreamID->GetDeviceType(), -1);
  EXPECT_EQ(srStreamID->GetDeviceUserID(), -1);
  EXPECT_EQ(srStreamID->GetDeviceLoginIP(), "");
  EXPECT_EQ(srStreamID->GetDeviceLoginPort(), 0);
  EXPECT_EQ(srStreamID->GetDeviceCategory(), -1);
  EXPECT_EQ(srStreamID->GetDeviceSubCategory(), 1);
  EXPECT_EQ(srStreamID->GetDeviceFlag(), 0);
  EXPECT_EQ(srStreamID->GetDeviceCapabilityA(), 0);
  EXPECT_EQ(srStreamID->GetDeviceCapabilityB(), 0);
  const TranscoderDeviceLoginInfo struLogin = srStreamID->GetDeviceLoginParam();
  EXPECT_EQ(struLogin.LoginMode, 0);
  EXPECT_EQ(struLogin.LoginPort, 0u);
  EXPECT_EQ(
      struLogin.LoginAddress + struLogin.UserName + struLogin.UserPwd + struLogin.LoginServerID,
      "");
  CTranscoderDeviceElement::DeviceValues struValues;
  struValues.DeviceID = 99;
  // DeviceID is pre-filled with 99, so the test shows a false result also resets it to -1 rather
  // than leaving it untouched.
  EXPECT_FALSE(srStreamID->GetDeviceValues(struValues));
  EXPECT_EQ(struValues.DeviceID, -1);
}

// A removed stream ID that someone still holds (a host delegate, say) is destroyed on the
// notify loop once that holder lets go, after its removal record.
TEST(StreamIDInfoTest, RemovedStreamIDHeldElsewhereDiesOnTheNotifyLoop) {
  struct Probe {
    DomainTest::CGate destroyed;
    std::thread::id idThread;
  } probe;
  class CProbeStreamID : public CTranscoderStreamIDInfo {
   public:
    // Built present, unlike MakeStreamID.
    explicit CProbeStreamID(Probe& probe)
        : CTranscoderStreamIDInfo(5, 300, 1, "Lobby", "s1a2b3", true, nullptr), m_probe(probe) {}

   protected:
    // The destructor is protected, so only releasing the last reference ends the object. It
    // records the thread it ran on.
    ~CProbeStreamID() override {
      m_probe.idThread = std::this_thread::get_id();
      m_probe.destroyed.Open();
    }

   private:
    Probe& m_probe;
  };

  CObserver observer;
  CScopedRefptr<CTranscoderStreamIDInfo> srHeldByHost(new CProbeStreamID(probe));
  srHeldByHost->AddObserver(&observer);
  {
    // srOwner plays the manager's reference: it detaches, hands its reference to PostDestroyEntity
    // and then leaves scope.
    CScopedRefptr<CTranscoderStreamIDInfo> srOwner = srHeldByHost;
    srOwner->Detach();
    ASSERT_TRUE(PostDestroyEntity(srOwner));
  }
  // The removal record has been delivered, but srHeldByHost still keeps the entity alive, and it
  // answers as detached.
  WaitNotifyIdle();
  EXPECT_EQ(observer.Types(), (std::vector<int32_t>{2}));
  EXPECT_FALSE(probe.destroyed.IsOpen());
  EXPECT_EQ(srHeldByHost->GetDeviceID(), -1);

  // Dropping the last reference on the test thread still destroys the entity on the notify loop
  // thread.
  srHeldByHost.reset();
  ASSERT_TRUE(probe.destroyed.Wait());
  EXPECT_EQ(probe.idThread, DomainTest::NotifyLoopThreadID());
}

class StreamIDInfoRowTest : public DomainTest::CDatabaseTest {
 protected:
  // A result that is not exactly one row becomes "<n rows>", so a missing or duplicated row shows
  // up as a mismatch instead of an out-of-range read.
  std::string StoredName() const {
    const auto vecNames =
        QueryTexts("SELECT StreamIDName FROM TranscoderStreamIDInfo WHERE ID = 5");
    return vecNames.size() == 1 ? vecNames[0] : "<" + std::to_string(vecNames.size()) + " rows>";
  }
};

// Each write is detected by changing the row behind the entity's back first.
TEST_F(StreamIDInfoRowTest, RenameWritesOnlyAChangedName) {
  ASSERT_TRUE(TranscoderStreamIDInfoSession::Insert(StreamIDInfo(5, 1, 300, 1, "Lobby", "s1a2b3")));
  auto srStreamID = MakeStreamID("Lobby");

  // The row is changed directly first. Renaming to the unchanged "Lobby" must leave "elsewhere",
  // which proves nothing was written.
  ASSERT_TRUE(TranscoderStreamIDInfoSession::UpdateStreamIDName("elsewhere", 5));
  srStreamID->SetStreamIDName("Lobby");
  EXPECT_EQ(StoredName(), "elsewhere");

  srStreamID->SetStreamIDName("Gate 2");
  EXPECT_EQ(srStreamID->GetStreamIDName(), "Gate 2");
  EXPECT_EQ(StoredName(), "Gate 2");

  // The same check after a real rename: setting the current "Gate 2" again writes nothing.
  ASSERT_TRUE(TranscoderStreamIDInfoSession::UpdateStreamIDName("elsewhere", 5));
  srStreamID->SetStreamIDName("Gate 2");
  EXPECT_EQ(StoredName(), "elsewhere");
}

// Host threads read the name while the GUI thread renames the stream ID.
TEST_F(StreamIDInfoRowTest, NameReadOnAnotherThreadDuringRenamesIsWhole) {
  const std::string strNames[] = {"Lobby", "Gate 2, the one behind the loading dock"};
  ASSERT_TRUE(
      TranscoderStreamIDInfoSession::Insert(StreamIDInfo(5, 1, 300, 1, strNames[0], "s1a2b3")));
  auto srStreamID = MakeStreamID(strNames[0]);
  std::atomic<bool> bDone{false};
  std::atomic<int> nTorn{0};
  std::thread reader([&] {
    while (!bDone.load()) {
      const std::string strRead = srStreamID->GetStreamIDName();
      if (strRead != strNames[0] && strRead != strNames[1]) {
        ++nTorn;
      }
    }
  });
  // For i = 1..40, odd steps set strNames[1] and even steps set strNames[0], so step 40 leaves
  // strNames[0] stored. Any read that matches neither name counts as torn.
  for (int i = 1; i <= 40; ++i) {
    srStreamID->SetStreamIDName(strNames[i % 2]);
  }
  bDone = true;
  reader.join();
  EXPECT_EQ(nTorn.load(), 0);
  EXPECT_EQ(StoredName(), strNames[0]);
}

}  // namespace
}  // namespace TranscoderDevicePlugin
