// What a screen reader and the keyboard meet in every window: each interactive control has
// an accessible name, and Tab reaches each enabled control.

#include <gtest/gtest.h>

#include <string>

#include "AccessibleTreeCheck.h"
#include "UiScenes.h"

namespace uitest {
namespace {

class ScreenReaderTest : public CUiSceneTest, public ::testing::WithParamInterface<SceneName> {
 protected:
  void SetUp() override { SetUpScene(QString(), true); }
};

TEST_P(ScreenReaderTest, EveryControlIsNamedAndReachedByTab) {
  int nWindows = 0;
  Visit(GetParam().eScene, [&](const QString& strWindow, QWidget* pWindow) {
    ++nWindows;
    EXPECT_TRUE(testsupport::ControlsNamed(strWindow, pWindow));
    EXPECT_TRUE(testsupport::TabReachesEveryControl(strWindow, pWindow));
  });
  EXPECT_GT(nWindows, 0) << "no window was opened";
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenReaderTest, ::testing::ValuesIn(AllScenes()),
                         [](const ::testing::TestParamInfo<SceneName>& info) {
                           return std::string(info.param.szName);
                         });

}  // namespace
}  // namespace uitest
