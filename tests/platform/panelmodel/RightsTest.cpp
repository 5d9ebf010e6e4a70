/*
 * Tests the controller's two permission checks against a narrowed set. The fixture grants only 308
 * and has CWarningDlg answer 1 automatically and record what it shows. The destructor grants
 * everything again and clears the answer and the record. Check asks both checks with one
 * permission and way: way 0 refuses silently, and way 1 shows one message per refusal, the server
 * one naming "Hall".
 */
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

namespace {

using PanelModel::CPublicClientController;
using VorlanGUIToolkit::CWarningDlg;

class RightsTest : public testing::Test {
 protected:
  RightsTest() {
    CWarningDlg::SetAutoAnswer(1);
    CWarningDlg::ClearShownMessages();
    CPublicClientController::Instance()->SetGrantedPermissions({308});
  }
  ~RightsTest() override {
    CPublicClientController::Instance()->GrantAllPermissions();
    CWarningDlg::SetAutoAnswer(std::nullopt);
    CWarningDlg::ClearShownMessages();
  }

  // Both checks for |iPermission| answered the |iWay| way.
  static std::pair<bool, bool> Check(int iPermission, int iWay) {
    CPublicClientController* pController = CPublicClientController::Instance();
    return {pController->CheckOtherOperRight(iPermission, nullptr, iWay),
            pController->CheckServerOperRight(iPermission, "TranscoderDevicePlugin", 3, 8, "Hall",
                                              nullptr, iWay)};
  }
};

TEST_F(RightsTest, GrantedPermissionPassesWithoutMessage) {
  EXPECT_EQ(Check(308, 1), std::make_pair(true, true));
  EXPECT_TRUE(CWarningDlg::ShownMessages().isEmpty());
}

TEST_F(RightsTest, RefusalIsSilentOnWayZero) {
  EXPECT_EQ(Check(101, 0), std::make_pair(false, false));
  EXPECT_TRUE(CWarningDlg::ShownMessages().isEmpty());
}

TEST_F(RightsTest, RefusalIsExplainedOnWayOne) {
  EXPECT_EQ(Check(101, 1), std::make_pair(false, false));
  const QList<CWarningDlg::ShownMessage> listShown = CWarningDlg::ShownMessages();
  ASSERT_EQ(listShown.size(), 2);
  EXPECT_FALSE(listShown[0].strText.isEmpty());
  EXPECT_TRUE(listShown[1].strText.contains(QStringLiteral("Hall")));
}

// GrantAllPermissions replaces the fixture's narrowed set, so 101 now passes both checks.
TEST_F(RightsTest, EveryPermissionIsGrantedUntilTheHostLoadsTheUsersRights) {
  CPublicClientController::Instance()->GrantAllPermissions();
  EXPECT_EQ(Check(101, 1), std::make_pair(true, true));
}

}  // namespace
