/*
 * Implements the advanced-parameter dialog. SetData stores the capability pointer, a copy of the
 * setting and the Auto keys, then fills every list and selects the setting's values in them. The
 * I-frame interval has two inputs: a list shown only when the device offers Auto, and a line edit,
 * with IFrameChange deciding whether the line edit shows. OK checks the interval, writes each
 * visible, selected list's value into the copy and accepts; the caller then reads the copy with
 * GetSetting.
 */
#include "TranscoderAdvancedCfg.h"

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <VorlanGUIToolkit/IntValidator.h>
#include <VorlanGUIToolkit/ToolTip.h>

#include <QLayout>

#include "Ui/DialogHelp.h"
#include "DialogLayout.h"
#include "ParamCombo.h"
#include "service/ParamValueTables.h"
#include "ui_DlgTranscoderAdvancedCfg.h"

namespace TranscoderDevicePlugin {

namespace {

// The range that both the line edit's validator and OK enforce.
constexpr int kIFrameMin = 1;
constexpr int kIFrameMax = 400;
// Complexity is editable only while the setting's video encode type equals this value.
constexpr int kVideoEncodeStdH264 = 1;

// The selected value, or |nKeep| when the list has no selection or is hidden.
int32_t ValueOrKeep(const QComboBox* pCombo, int32_t nKeep, const QWidget* pDialog) {
  // isVisibleTo the dialog rather than isVisible, so the test also holds while the dialog itself
  // is hidden. A list that FillCombos hid for lack of capability therefore keeps the value.
  if (pCombo->currentIndex() < 0 || !pCombo->isVisibleTo(pDialog)) {
    return nKeep;
  }
  // Item data is read as a 64-bit integer and narrowed to 32 bits.
  return static_cast<int32_t>(pCombo->currentData().toLongLong());
}

}  // namespace

CTranscoderAdvancedCfg::CTranscoderAdvancedCfg(QWidget* pParent)
    : VorlanGUIToolkit::CBaseDialogWithBottom(pParent),
      m_pUi(std::make_unique<Ui::DlgTranscoderAdvancedCfg>()) {
  m_pUi->setupUi(GetSetUpUiWidget());
  // A form without lists: as large as its texts need (a longer language widens it), no more.
  GetMainLayout()->setSizeConstraint(QLayout::SetFixedSize);
  SetTitle(tr("Transcoder Advanced Config"));
  SetCloseBtnVisible(true);
  AddBottomHelp(this, QString::fromLatin1(kHelpConfiguring));
  DescribeBottomButtons(this, tr("Keeps these values for the next save of the stream."),
                        tr("Closes the dialog; the values stay as they were."));
  KeepButtonTextsWhole(this);
  ReConnect(this, &CTranscoderAdvancedCfg::OnOKBtnClicked);
  // Connected once, here. ShowValues also calls the slot directly after each SetData.
  connect(m_pUi->m_pcomboBox_IFreameInterval, QOverload<int>::of(&QComboBox::currentIndexChanged),
          this, &CTranscoderAdvancedCfg::IFrameChange);
}

CTranscoderAdvancedCfg::~CTranscoderAdvancedCfg() = default;

void CTranscoderAdvancedCfg::SetData(const AbilityKit::AudioVideoCompressInfo* pCapability,
                                     const TranscodeSetting& struSetting,
                                     const std::set<int>& setAutoKeys) {
  // The capability is kept as a pointer, not copied. The lists must be filled before ShowValues
  // selects in them, which is the order below.
  m_pCapability = pCapability;
  m_struSetting = struSetting;
  m_setAutoKeys = setAutoKeys;
  FillCombos();
  ShowValues();
}

void CTranscoderAdvancedCfg::FillCombos() {
  Ui::DlgTranscoderAdvancedCfg& ui = *m_pUi;
  FillParamCombo(ui.m_pcomboBox_StreamType, AdvancedStreamTypeItems(m_setAutoKeys));
  FillParamCombo(ui.m_pcomboBox_BitrateType, BitrateTypeItems(m_setAutoKeys));
  FillParamCombo(ui.m_pComboBoxImageQuality, ImageQualityItems(m_setAutoKeys));

  FillParamCombo(ui.m_pcomboBox_IFreameInterval, IFrameIntervalItems(m_setAutoKeys));
  // The Auto list and its label appear only when the device offers Auto for the interval;
  // otherwise the line edit is the only input.
  const bool bIFrameAuto = m_setAutoKeys.count(AbilityKit::kAutoIFrameInterval) != 0;
  ui.m_pcomboBox_IFreameInterval->setVisible(bIFrameAuto);
  ui.label_6->setVisible(bIFrameAuto);
  ui.m_plineEdit_IFrame->setValidator(
      new VorlanGUIToolkit::CIntValidator(kIFrameMin, kIFrameMax, this));
  ui.m_plineEdit_IFrame->setToolTip(tr("I frame interval ranges from 1 to 400."));

  // Frame rates depend on the setting's resolution, so the list matches the resolution chosen in
  // the frame when SetData was called.
  FillParamCombo(ui.m_pcomboBox_FrameRate,
                 FrameRateItems(m_pCapability, m_struSetting.nResolution, m_setAutoKeys));

  // Without a capability, or when its frame types are not loaded, the row is hidden and OK keeps
  // the setting's frame type.
  const bool bFrameTypes = m_pCapability != nullptr && m_pCapability->FrameTypes().bLoaded;
  FillParamCombo(ui.m_pcomboBox_FrameType, FrameTypeItems(m_pCapability, m_setAutoKeys));
  ui.m_pcomboBox_FrameType->setVisible(bFrameTypes);
  ui.m_pLabelFrameType->setVisible(bFrameTypes);

  // The audio row follows the same rule: hidden without loaded audio encode types, and then OK
  // keeps the setting's value.
  const bool bAudio = m_pCapability != nullptr && m_pCapability->AudioEncodeTypes().bLoaded;
  FillParamCombo(ui.m_pComboBoxAudioEncType, AudioEncodeTypeItems(m_pCapability, m_setAutoKeys));
  ui.m_pComboBoxAudioEncType->setVisible(bAudio);
  ui.m_pLabelAudioEcoderType->setVisible(bAudio);

  FillParamCombo(ui.m_pcomboBox_VideoEncComplexity, ComplexityItems(m_pCapability, m_setAutoKeys));
}

void CTranscoderAdvancedCfg::ShowValues() {
  Ui::DlgTranscoderAdvancedCfg& ui = *m_pUi;
  // The choices are the device's: no row when it offers none. It applies to STD_H264 only:
  // with another encode type the row is shown disabled, and says why.
  const bool bComplexities = ui.m_pcomboBox_VideoEncComplexity->count() > 0;
  const bool bApplies = m_struSetting.nVideoEncType == kVideoEncodeStdH264;
  ui.m_pcomboBox_VideoEncComplexity->setVisible(bComplexities);
  ui.m_plabel_VideoEncComplexity->setVisible(bComplexities);
  // The row stays visible but disabled, and OK skips it, so the stream's complexity is kept.
  ui.m_pcomboBox_VideoEncComplexity->setEnabled(bApplies);
  ui.m_plabel_VideoEncComplexity->setEnabled(bApplies);
  ui.m_pcomboBox_VideoEncComplexity->setToolTip(
      bApplies ? tr("How much work the device puts into encoding: a higher complexity gives a "
                    "better picture at the same bitrate.")
               : tr("The encoding complexity applies to the video encode type STD_H264 only; "
                    "the stream keeps its complexity."));

  SelectParamValue(ui.m_pcomboBox_VideoEncComplexity, m_struSetting.nComplexity);
  SelectParamValue(ui.m_pcomboBox_StreamType, m_struSetting.nAdvStreamType);
  SelectParamValue(ui.m_pcomboBox_BitrateType, m_struSetting.nBitrateType);
  // Compared unsigned: "Auto" is 0xFFFFFFFE.
  SelectParamValue(ui.m_pcomboBox_FrameRate, static_cast<uint32_t>(m_struSetting.nFrameRate));
  SelectParamValue(ui.m_pcomboBox_FrameType, m_struSetting.nFrameType);
  SelectParamValue(ui.m_pComboBoxAudioEncType, m_struSetting.nAudioEncType);
  SelectParamValue(ui.m_pComboBoxImageQuality, m_struSetting.nImageQuality);

  // Auto is selected only when the setting holds the Auto value and the Auto list is offered.
  // Otherwise the list gets -1, which IFrameChange reads as a typed interval, and the line edit
  // shows the stored number.
  if (m_struSetting.wIFrameInterval == kIFrameIntervalAutoValue &&
      ui.m_pcomboBox_IFreameInterval->isVisibleTo(this)) {
    SelectParamValue(ui.m_pcomboBox_IFreameInterval, kIFrameIntervalAutoValue);
    ui.m_plineEdit_IFrame->clear();
  } else {
    SelectParamValue(ui.m_pcomboBox_IFreameInterval, -1);
    ui.m_plineEdit_IFrame->setText(QString::number(m_struSetting.wIFrameInterval));
  }
  // Called directly: if the index did not change, the list emitted no signal, yet the line edit's
  // visibility must still follow it.
  IFrameChange(ui.m_pcomboBox_IFreameInterval->currentIndex());
}

void CTranscoderAdvancedCfg::IFrameChange(int iIndex) {
  // Without the "Auto" choice the line edit is the only way to set the interval.
  const bool bSelfDefine = !m_pUi->m_pcomboBox_IFreameInterval->isVisibleTo(this) || iIndex < 0 ||
                           m_pUi->m_pcomboBox_IFreameInterval->itemData(iIndex).toLongLong() < 0;
  m_pUi->m_plineEdit_IFrame->setVisible(bSelfDefine);
  m_pUi->label_7->setVisible(bSelfDefine);
}

void CTranscoderAdvancedCfg::OnOKBtnClicked() {
  Ui::DlgTranscoderAdvancedCfg& ui = *m_pUi;
  // Auto counts only while the list is offered and shows the Auto value; with a hidden list the
  // typed interval is always used.
  const bool bIFrameAuto =
      ui.m_pcomboBox_IFreameInterval->isVisibleTo(this) &&
      ui.m_pcomboBox_IFreameInterval->currentData().toLongLong() == kIFrameIntervalAutoValue;
  bool bNumber = false;
  const int iIFrame = ui.m_plineEdit_IFrame->text().trimmed().toInt(&bNumber);
  // With a typed interval, an empty text, a non-number, 0 or 401 stops OK. A tip appears at the
  // dialog's top-left corner, the dialog stays open and the setting is unchanged.
  if (!bIFrameAuto && (!bNumber || iIFrame < kIFrameMin || iIFrame > kIFrameMax)) {
    VorlanGUIToolkit::CToolTip::ShowText(mapToGlobal(QPoint(0, 0)),
                                         tr("I frame interval ranges from 1 to 400."),
                                         ui.m_plineEdit_IFrame);
    return;
  }
  TranscodeSetting& s = m_struSetting;
  s.nAdvStreamType = ValueOrKeep(ui.m_pcomboBox_StreamType, s.nAdvStreamType, this);
  s.nBitrateType = ValueOrKeep(ui.m_pcomboBox_BitrateType, s.nBitrateType, this);
  s.nFrameRate = ValueOrKeep(ui.m_pcomboBox_FrameRate, s.nFrameRate, this);
  s.nImageQuality = ValueOrKeep(ui.m_pComboBoxImageQuality, s.nImageQuality, this);
  // A disabled complexity list keeps the stream's complexity, even if an item is selected in it.
  if (ui.m_pcomboBox_VideoEncComplexity->isEnabled()) {
    s.nComplexity = ValueOrKeep(ui.m_pcomboBox_VideoEncComplexity, s.nComplexity, this);
  }
  s.nFrameType = ValueOrKeep(ui.m_pcomboBox_FrameType, s.nFrameType, this);
  s.nAudioEncType = ValueOrKeep(ui.m_pComboBoxAudioEncType, s.nAudioEncType, this);
  // Auto and a typed interval are both narrowed to 16 bits for the field.
  s.wIFrameInterval = bIFrameAuto ? static_cast<uint16_t>(kIFrameIntervalAutoValue)
                                  : static_cast<uint16_t>(iIFrame);
  accept();
}

}  // namespace TranscoderDevicePlugin
