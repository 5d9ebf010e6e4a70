// Camera deletion reported by the host: the plug-in's observers in order, then the end of
// that camera's role as trigger camera of alarm-input events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CameraDeletionList.h"
#include "DatabaseSession/AlarmInputEventTriggerCameraSession.h"
#include "EventManagerDelegate.h"
#include "RuntimeTest.h"

namespace runtimetest {
namespace {

using TranscoderDevicePlugin::AlarmInputEventTriggerCameraSession;
using TranscoderDevicePlugin::CCameraDeletionList;
using TranscoderDevicePlugin::ICameraDeletionObserver;
using TranscoderDevicePlugin::TriggerCameraInfo;

class CCallLog : public ICameraDeletionObserver {
 public:
  CCallLog(std::string strName, std::vector<std::string>& vecLog)
      : m_strName(std::move(strName)), m_vecLog(vecLog) {}
  void OnCameraDeleted(int iCameraID) override {
    m_vecLog.push_back(m_strName + std::to_string(iCameraID));
  }

 private:
  std::string m_strName;
  std::vector<std::string>& m_vecLog;
};

// Adds |pNext| to the list from inside its first call, as an observer that registers
// another in reaction to a deletion would.
class CAddingObserver : public ICameraDeletionObserver {
 public:
  CAddingObserver(ICameraDeletionObserver* pNext, std::vector<std::string>& vecLog)
      : m_pNext(pNext), m_vecLog(vecLog) {}
  void OnCameraDeleted(int iCameraID) override {
    m_vecLog.push_back("add" + std::to_string(iCameraID));
    if (m_pNext != nullptr) {
      CCameraDeletionList::Instance()->AddObserver(m_pNext);
      m_pNext = nullptr;
    }
  }

 private:
  ICameraDeletionObserver* m_pNext;
  std::vector<std::string>& m_vecLog;
};

class CEventManagerDelegateTest : public CRuntimeTest {
 protected:
  static void InsertTrigger(int iEventID, int iCameraID) {
    TriggerCameraInfo struInfo;
    struInfo.AlarmInputEventID = iEventID;
    struInfo.CameraID = iCameraID;
    ASSERT_TRUE(AlarmInputEventTriggerCameraSession::Insert(struInfo));
  }
  static bool HasTrigger(int iEventID) {
    TriggerCameraInfo struInfo;
    return AlarmInputEventTriggerCameraSession::Query(struInfo, iEventID);
  }

  TranscoderDevicePlugin::CEventManagerDelegate m_delegate;
};

TEST_F(CEventManagerDelegateTest, TellsObserversInOrderAndDeletesOnlyThatCamerasTriggers) {
  InsertTrigger(1, 5);
  InsertTrigger(2, 6);
  InsertTrigger(3, 5);
  std::vector<std::string> vecLog;
  CCallLog first("A", vecLog);
  CCallLog second("B", vecLog);
  CCameraDeletionList* pList = CCameraDeletionList::Instance();
  ASSERT_TRUE(pList->AddObserver(&first));
  ASSERT_TRUE(pList->AddObserver(&second));

  m_delegate.OnCameraDeleted(5);
  EXPECT_FALSE(HasTrigger(1));
  EXPECT_TRUE(HasTrigger(2));
  EXPECT_FALSE(HasTrigger(3));

  ASSERT_TRUE(pList->RemoveObserver(&first));
  m_delegate.OnCameraDeleted(9);
  ASSERT_TRUE(pList->RemoveObserver(&second));
  EXPECT_EQ(vecLog, (std::vector<std::string>{"A5", "B5", "B9"}));
}

// No lock of the list is held while an observer runs: one that adds another from inside its
// call goes on, and the added one hears the next deletion, not the running one.
TEST_F(CEventManagerDelegateTest, AnObserverAddsAnotherFromInsideItsCall) {
  std::vector<std::string> vecLog;
  CCallLog late("L", vecLog);
  CAddingObserver adding(&late, vecLog);
  CCameraDeletionList* pList = CCameraDeletionList::Instance();
  ASSERT_TRUE(pList->AddObserver(&adding));
  m_delegate.OnCameraDeleted(7);
  m_delegate.OnCameraDeleted(8);
  ASSERT_TRUE(pList->RemoveObserver(&adding));
  ASSERT_TRUE(pList->RemoveObserver(&late));
  EXPECT_EQ(vecLog, (std::vector<std::string>{"add7", "add8", "L8"}));
}

TEST_F(CEventManagerDelegateTest, UnknownCameraLeavesTriggersAndNullObserversAreRefused) {
  InsertTrigger(1, 5);
  m_delegate.OnCameraDeleted(6);
  EXPECT_TRUE(HasTrigger(1));
  EXPECT_FALSE(CCameraDeletionList::Instance()->AddObserver(nullptr));
  EXPECT_FALSE(CCameraDeletionList::Instance()->RemoveObserver(nullptr));
}

}  // namespace
}  // namespace runtimetest
