// No text of a window is cut at the window's default size, in the texts of the code and in
// the English, German and pseudo-locale translations (the pseudo-locale's texts are longer
// than any real language's): every label, button, header, group box title, tab, placeholder
// and message is compared with the room its widget gives it.

#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "TextFitCheck.h"
#include "UiScenes.h"

namespace uitest {
namespace {

// "source": the texts as the code has them (a language without a translation).
constexpr const char* kLanguages[] = {"source", "en", "de", "pseudo"};

class WholeTextTest : public CUiSceneTest,
                      public ::testing::WithParamInterface<std::tuple<SceneName, const char*>> {
 protected:
  void SetUp() override {
    const char* szLanguage = std::get<1>(GetParam());
    SetUpScene(std::strcmp(szLanguage, "source") == 0 ? QString() : QString(szLanguage), true);
  }
};

TEST_P(WholeTextTest, NoTextIsCut) {
  const SceneName& scene = std::get<0>(GetParam());
  const QString strLanguage = QString::fromLatin1(std::get<1>(GetParam()));
  int nWindows = 0;
  Visit(scene.eScene, [&](const QString& strWindow, QWidget* pWindow) {
    ++nWindows;
    const QString strWhere = QStringLiteral("%1 [%2]").arg(strWindow, strLanguage);
    EXPECT_TRUE(testsupport::TextsFit(strWhere, pWindow));
    // A message box lists its lines whole, without scrolling sideways.
    if (qobject_cast<VorlanGUIToolkit::CWarningDlg*>(pWindow) != nullptr) {
      const auto vecCut = testsupport::FindCutListLines(pWindow);
      EXPECT_TRUE(vecCut.empty()) << strWhere.toStdString() << ": lines wider than the box\n"
                                  << testsupport::DescribeCutTexts(vecCut).toStdString();
    }
  });
  EXPECT_GT(nWindows, 0) << "no window was opened";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WholeTextTest,
    ::testing::Combine(::testing::ValuesIn(AllScenes()), ::testing::ValuesIn(kLanguages)),
    [](const ::testing::TestParamInfo<std::tuple<SceneName, const char*>>& info) {
      return std::string(std::get<0>(info.param).szName) + "_" + std::get<1>(info.param);
    });

}  // namespace
}  // namespace uitest
