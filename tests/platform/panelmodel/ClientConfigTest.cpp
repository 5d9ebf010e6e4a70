/*
 * Checks the client configuration's online-list flag: it reads true in a new temporary data home,
 * a value saved through the singleton is read back by managers built afterwards, and each
 * temporary data home keeps its own settings.
 */
#include <PanelModel/ClientConfigManager.h>
#include <gtest/gtest.h>

#include "TempDataHome.h"

namespace {

using PanelModel::CClientConfigManager;

// With only a new temporary data home in place, nothing has been saved, so the flag is expected to
// read true.
TEST(ClientConfig, OnlineListIsShownUntilSaidOtherwise) {
  testsupport::CTempDataHome home;
  EXPECT_TRUE(VorlanGUIToolkit::CUiSingleton<CClientConfigManager>::Instance()->IsShowDscoList());
}

TEST(ClientConfig, OnlineListSettingSurvivesARestart) {
  testsupport::CTempDataHome home;
  CClientConfigManager* pConfig = VorlanGUIToolkit::CUiSingleton<CClientConfigManager>::Instance();
  ASSERT_TRUE(
      pConfig->SaveConfigXml(CClientConfigManager::kKeyShowDscoList, QStringLiteral("false")));
  EXPECT_FALSE(pConfig->IsShowDscoList());

  // A second manager built after the save still reads false, so the value comes from storage and
  // not from the singleton's memory; saving true through it is then seen by a third, temporary
  // manager.
  CClientConfigManager restarted;
  EXPECT_FALSE(restarted.IsShowDscoList());
  ASSERT_TRUE(
      restarted.SaveConfigXml(CClientConfigManager::kKeyShowDscoList, QStringLiteral("true")));
  EXPECT_TRUE(CClientConfigManager().IsShowDscoList());
}

TEST(ClientConfig, AnotherDataDirectoryHasItsOwnSettings) {
  testsupport::CTempDataHome home;
  CClientConfigManager* pConfig = VorlanGUIToolkit::CUiSingleton<CClientConfigManager>::Instance();
  ASSERT_TRUE(
      pConfig->SaveConfigXml(CClientConfigManager::kKeyShowDscoList, QStringLiteral("false")));
  // Opening a second data home while the first still exists makes the same singleton read true
  // again, so the saved false belongs to the first directory only.
  testsupport::CTempDataHome otherHome;
  EXPECT_TRUE(pConfig->IsShowDscoList());
}

}  // namespace
