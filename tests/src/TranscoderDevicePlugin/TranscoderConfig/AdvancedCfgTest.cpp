// The advanced configuration dialog: what it offers for a capability, the I-frame bounds and
// what it stores.

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <VorlanGUIToolkit/ToolTip.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "TranscoderConfig/TranscoderAdvancedCfg.h"
#include "service/ParamValueTables.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

// Capability with one resolution entry (value 27, named 1920*1080) and every optional list: frame
// types, audio encode types and complexities. The reduced capabilities below each drop some of
// these lists.
constexpr const char* kFullCapability =
    R"({"version":1,"resolutions":[{"value":27,"name":"1920*1080","minBitrate":256,)"
    R"("maxBitrate":16384,"bitrates":[19],"frameRates":[0,10,13]}],)"
    R"("frameTypes":[0,2],"audioEncodeTypes":[1,2,7],"complexities":[0,1,2]})";
// Same resolution entry and frame types, but no complexities list, so the complexity row must stay
// hidden.
constexpr const char* kNoComplexityCapability =
    R"({"version":1,"resolutions":[{"value":27,"name":"1920*1080","minBitrate":256,)"
    R"("maxBitrate":16384,"bitrates":[19],"frameRates":[0,10,13]}],"frameTypes":[0,2]})";
// Complexities are listed as [2,0], with no frame types or audio encode types; the case table
// expects the combo to hold 0 and then 2.
constexpr const char* kSomeComplexitiesCapability =
    R"({"version":1,"resolutions":[{"value":27,"name":"1920*1080","minBitrate":256,)"
    R"("maxBitrate":16384,"bitrates":[19],"frameRates":[0,10,13]}],"complexities":[2,0]})";
// Complexities but neither audio encode types nor frame types, so both of those rows are hidden
// while their stored values must survive.
constexpr const char* kNoAudioCapability =
    R"({"version":1,"resolutions":[{"value":27,"name":"1920*1080","minBitrate":256,)"
    R"("maxBitrate":16384,"bitrates":[19],"frameRates":[0,10,13]}],"complexities":[0,1,2]})";

// Baseline setting whose frame rate 10, audio type 7 and complexity 2 all appear in
// kFullCapability, so each combo opens with a selection. Tests then change single fields to probe
// what happens when a value is missing.
TranscodeSetting StreamSetting() {
  TranscodeSetting s;
  s.nResolution = 27;
  s.nVideoEncType = 1;
  s.nAdvStreamType = 1;
  s.nBitrateType = 1;
  s.nImageQuality = 3;
  s.nFrameRate = 10;
  // 50 lies inside the 1..400 range the dialog enforces, so an unchanged Confirm accepts it.
  s.wIFrameInterval = 50;
  s.nFrameType = 2;
  s.nAudioEncType = 7;
  s.nComplexity = 2;
  return s;
}

class AdvancedCfgTest : public ::testing::Test {
 protected:
  // Each call reparses m_capability and builds a new dialog, so every loop case starts from fresh
  // widgets. setAuto names the fields that get an extra Auto entry; the default adds none.
  void Open(const char* szCapability, const TranscodeSetting& struSetting,
            const std::set<int>& setAuto = {}) {
    ASSERT_TRUE(m_capability.Parse(szCapability));
    m_pDialog = std::make_unique<CTranscoderAdvancedCfg>();
    m_pDialog->SetData(&m_capability, struSetting, setAuto);
  }
  template <class T>
  T* Child(const char* szName) const {
    return m_pDialog->findChild<T*>(QString::fromLatin1(szName));
  }
  // isVisibleTo the dialog tells whether the widget would show once the dialog does, so the check
  // works although the dialog is never shown.
  bool Shown(const char* szName) const {
    return Child<QWidget>(szName)->isVisibleTo(m_pDialog.get());
  }
  // Clicks OK; true when the dialog accepted.
  bool Confirm() {
    VorlanGUIToolkit::CToolTip::ShowText(QPoint(), QStringLiteral("-"));
    VorlanGUIToolkit::CToolTip::HideText();
    m_pDialog->GetConfirmBtn()->click();
    // Every case opens a fresh dialog whose result starts as Rejected, so a refused input reads
    // false here.
    return m_pDialog->result() == QDialog::Accepted;
  }

  AbilityKit::AudioVideoCompressInfo m_capability;
  std::unique_ptr<CTranscoderAdvancedCfg> m_pDialog;
};

// With an empty setAuto no combo may offer Auto. The interval shows in the line edit, while its
// combo and label stay hidden.
TEST_F(AdvancedCfgTest, ShowsTheStreamsValuesWithoutAutoEntries) {
  Open(kFullCapability, StreamSetting());
  for (const char* szCombo :
       {"m_pcomboBox_StreamType", "m_pcomboBox_BitrateType", "m_pComboBoxImageQuality",
        "m_pcomboBox_FrameRate", "m_pcomboBox_FrameType", "m_pComboBoxAudioEncType",
        "m_pcomboBox_VideoEncComplexity"}) {
    EXPECT_EQ(Child<QComboBox>(szCombo)->findText("Auto"), -1) << szCombo;
  }
  EXPECT_EQ(Child<QComboBox>("m_pComboBoxImageQuality")->currentText(), "Normal");
  EXPECT_EQ(Child<QComboBox>("m_pcomboBox_FrameRate")->currentText(), "10");
  EXPECT_EQ(Child<QComboBox>("m_pComboBoxAudioEncType")->currentText(), "AAC");
  EXPECT_FALSE(Shown("m_pcomboBox_IFreameInterval"));
  EXPECT_FALSE(Shown("label_6"));
  EXPECT_TRUE(Shown("m_plineEdit_IFrame"));
  EXPECT_EQ(Child<QLineEdit>("m_plineEdit_IFrame")->text(), "50");
  EXPECT_EQ(m_pDialog->windowTitle(), "Transcoder Advanced Config");
}

TEST_F(AdvancedCfgTest, IFrameIntervalMustLieBetweenOneAnd400) {
  struct Case {
    QString strText;
    bool bAccepted;
  };
  // 0 and 401 lie just outside 1..400 and the empty text has no number. 1 and " 400 " are the
  // inclusive limits, the second padded to show the text is trimmed.
  for (const Case& c : {Case{"0", false}, Case{"401", false}, Case{"", false}, Case{"1", true},
                        Case{" 400 ", true}}) {
    SCOPED_TRACE(c.strText.toStdString());
    Open(kFullCapability, StreamSetting());
    Child<QLineEdit>("m_plineEdit_IFrame")->setText(c.strText);
    EXPECT_EQ(Confirm(), c.bAccepted);
    EXPECT_EQ(VorlanGUIToolkit::CToolTip::LastText() == "I frame interval ranges from 1 to 400.",
              !c.bAccepted);
    if (c.bAccepted) {
      // The stored interval is the trimmed text as a number: " 400 " stores 400.
      EXPECT_EQ(m_pDialog->GetSetting().wIFrameInterval, c.strText.trimmed().toUInt());
    }
  }
}

// Hidden rows must not reset their fields: confirming still returns the stream's audio type 7 and
// frame type 2.
TEST_F(AdvancedCfgTest, MissingPartsHideTheirRowsAndKeepTheValues) {
  Open(kNoAudioCapability, StreamSetting());
  EXPECT_FALSE(Shown("m_pComboBoxAudioEncType"));
  EXPECT_FALSE(Shown("m_pLabelAudioEcoderType"));
  EXPECT_FALSE(Shown("m_pcomboBox_FrameType"));
  EXPECT_FALSE(Shown("m_pLabelFrameType"));
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(m_pDialog->GetSetting().nAudioEncType, 7);
  EXPECT_EQ(m_pDialog->GetSetting().nFrameType, 2);
}

// The complexity is offered as the device lists it, and applies to STD_H264 only: with
// another encode type its list is shown disabled, says why, and keeps the stream's value;
// without a list from the device there is no row.
TEST_F(AdvancedCfgTest, TheComplexityIsOfferedAsTheDeviceListsIt) {
  struct Case {
    const char* szName;
    const char* szCapability;
    int iVideoEncType;
    bool bShown;
    bool bEnabled;
    std::vector<qlonglong> vecOffered;
    qlonglong llChosen;  // -1: none chosen
    int iStored;
  };
  // A chosen value of -1 leaves the combo on the stream's value, so "kept" stores 2. With encode
  // type 0 the combo is disabled, so choosing 0 still stores the stream's 2.
  const std::vector<Case> vecCases = {
      {"offered, STD_H264", kFullCapability, 1, true, true, {0, 1, 2}, 0, 0},
      {"offered, STD_H264, kept", kFullCapability, 1, true, true, {0, 1, 2}, -1, 2},
      {"offered, ORV_H264", kFullCapability, 0, true, false, {0, 1, 2}, 0, 2},
      {"offered, only some", kSomeComplexitiesCapability, 1, true, true, {0, 2}, 0, 0},
      {"not offered", kNoComplexityCapability, 1, false, true, {}, -1, 2},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    TranscodeSetting struSetting = StreamSetting();
    struSetting.nVideoEncType = c.iVideoEncType;
    Open(c.szCapability, struSetting);
    auto* pCombo = Child<QComboBox>("m_pcomboBox_VideoEncComplexity");
    EXPECT_EQ(Shown("m_pcomboBox_VideoEncComplexity"), c.bShown);
    EXPECT_EQ(Shown("m_plabel_VideoEncComplexity"), c.bShown);
    EXPECT_EQ(pCombo->isEnabled(), c.bEnabled);
    std::vector<qlonglong> vecOffered;
    for (int i = 0; i < pCombo->count(); ++i) {
      vecOffered.push_back(pCombo->itemData(i).toLongLong());
    }
    // The item data are compared in combo order, so order counts as well as the values.
    EXPECT_EQ(vecOffered, c.vecOffered);
    if (c.bShown) {
      EXPECT_FALSE(pCombo->toolTip().isEmpty());
    }
    // Every value chosen here is in its case's list, so findData gives a real index.
    if (c.llChosen >= 0) {
      pCombo->setCurrentIndex(pCombo->findData(c.llChosen));
    }
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(m_pDialog->GetSetting().nComplexity, c.iStored);
  }
}

// Frame rate 16 is not in [0,10,13], so the combo has no current index and confirming keeps 16 and
// 9 rather than writing an entry. The bitrate type, actually changed to index 0, does store 0.
TEST_F(AdvancedCfgTest, AListWithoutSelectionKeepsTheValue) {
  TranscodeSetting struSetting = StreamSetting();
  struSetting.nFrameRate = 16;  // not offered for this resolution
  struSetting.nImageQuality = 9;
  Open(kFullCapability, struSetting);
  EXPECT_EQ(Child<QComboBox>("m_pcomboBox_FrameRate")->currentIndex(), -1);
  Child<QComboBox>("m_pcomboBox_BitrateType")->setCurrentIndex(0);
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(m_pDialog->GetSetting().nFrameRate, 16);
  EXPECT_EQ(m_pDialog->GetSetting().nImageQuality, 9);
  EXPECT_EQ(m_pDialog->GetSetting().nBitrateType, 0);
}

TEST_F(AdvancedCfgTest, AutoEntriesStoreTheirLeaveAsItIsValues) {
  // These field numbers give Auto entries. With one for the I-frame interval, its combo replaces
  // the edit and starts at "self-define" for the stream's 50.
  Open(kFullCapability, StreamSetting(), {4, 5, 7, 8, 9, 10, 12, 13});
  auto* pIFrame = Child<QComboBox>("m_pcomboBox_IFreameInterval");
  EXPECT_TRUE(Shown("m_pcomboBox_IFreameInterval"));
  EXPECT_EQ(pIFrame->currentText(), "self-define");
  // Choosing Auto hides the line edit, since the combo alone then decides the interval.
  pIFrame->setCurrentIndex(pIFrame->findText("Auto"));
  EXPECT_FALSE(Shown("m_plineEdit_IFrame"));
  for (const char* szCombo :
       {"m_pcomboBox_StreamType", "m_pcomboBox_FrameRate", "m_pComboBoxAudioEncType"}) {
    auto* pCombo = Child<QComboBox>(szCombo);
    pCombo->setCurrentIndex(pCombo->findText("Auto"));
  }
  ASSERT_TRUE(Confirm());
  const TranscodeSetting& s = m_pDialog->GetSetting();
  // Each Auto choice stores a fixed value sized to its field: 16 bits for the interval, 8 bits for
  // stream and audio type, 32 bits for frame rate. The bitrate type, left untouched, keeps 1.
  EXPECT_EQ(s.wIFrameInterval, 0xFFFE);
  EXPECT_EQ(s.nAdvStreamType, 0xFE);
  EXPECT_EQ(static_cast<uint32_t>(s.nFrameRate), 0xFFFFFFFEu);
  EXPECT_EQ(s.nAudioEncType, 0xFE);
  EXPECT_EQ(s.nBitrateType, 1);
}

}  // namespace
}  // namespace pagetest
