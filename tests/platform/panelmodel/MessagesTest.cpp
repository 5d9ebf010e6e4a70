// The error box, the notice and the remote configuration dialog, captured through the
// toolkit's hooks instead of being waited for.

#include <PanelModel/InformationMgr.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/BaseDialog.h>
#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "FakeTranscoderManager.h"

namespace {

using PanelModel::CInformationMgr;
using VorlanGUIToolkit::CWarningDlg;

// The auto-answer hook makes each error box return at once and records its text, which is device
// name, a space and the action, then a newline and the reason; with no device name the action
// starts the line.
TEST(Messages, ErrorBoxJoinsWhatFailedAndWhy) {
  CWarningDlg::SetAutoAnswer(1);
  CWarningDlg::ClearShownMessages();
  CInformationMgr* pMessages = VorlanGUIToolkit::CUiSingleton<CInformationMgr>::Instance();
  pMessages->ShowLastErrorInfo(QStringLiteral("Wrong user name or password."),
                               QStringLiteral("Dock"), QStringLiteral("logins failed."), nullptr);
  pMessages->ShowLastErrorInfo(QStringLiteral("Not enough memory."), QString(),
                               QStringLiteral("create device failed!"), nullptr);
  const QList<CWarningDlg::ShownMessage> listShown = CWarningDlg::ShownMessages();
  // Resets both hooks before any assertion, so a failing check cannot leave the auto-answer in
  // place for later tests.
  CWarningDlg::SetAutoAnswer(std::nullopt);
  CWarningDlg::ClearShownMessages();

  ASSERT_EQ(listShown.size(), 2);
  EXPECT_EQ(listShown[0].strText,
            QStringLiteral("Dock logins failed.\nWrong user name or password."));
  EXPECT_EQ(listShown[1].strText, QStringLiteral("create device failed!\nNot enough memory."));
}

TEST(Messages, NoticeGoesToTheScreenCorner) {
  VorlanGUIToolkit::CInformationDlg::ClearLastTexts();
  VorlanGUIToolkit::CUiSingleton<CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
      QStringLiteral("Device is not Online"), nullptr, false, false, false);
  // The notice's text is recorded exactly once, unchanged.
  EXPECT_EQ(VorlanGUIToolkit::CInformationDlg::LastTexts(),
            QStringList{QStringLiteral("Device is not Online")});
}

TEST(Messages, RemoteConfigShowsTheDeviceWithoutBlocking) {
  PanelModelTest::CFakeTranscoderManager manager;
  manager.AddDevice(3, "Hall", "10.0.0.3");
  PanelModel::CPublicClientController* pController =
      PanelModel::CPublicClientController::Instance();
  pController->SetTranscoderDeviceManager(&manager);
  QWidget page;

  // Unknown device 4 gives false, while device 3 opens one dialog as a child of the page that is
  // visible when the call returns.
  EXPECT_FALSE(pController->ShowRemoteConfig(4, 8, &page, 0));
  ASSERT_TRUE(pController->ShowRemoteConfig(3, 8, &page, 0));
  const auto listDialogs = page.findChildren<VorlanGUIToolkit::CBaseDialog*>();
  ASSERT_EQ(listDialogs.size(), 1);
  EXPECT_TRUE(listDialogs[0]->isVisible());
  QStringList listTexts;
  for (const QLabel* pLabel : listDialogs[0]->findChildren<QLabel*>()) {
    listTexts << pLabel->text();
  }
  EXPECT_TRUE(listTexts.contains(QStringLiteral("Hall")));
  // The address and the fake's fixed port 8000 are shown joined by a colon.
  EXPECT_TRUE(listTexts.contains(QStringLiteral("10.0.0.3:8000")));
  // Uninstalls the manager so the singleton keeps no pointer to the manager on this test's stack.
  pController->SetTranscoderDeviceManager(nullptr);
}

}  // namespace
