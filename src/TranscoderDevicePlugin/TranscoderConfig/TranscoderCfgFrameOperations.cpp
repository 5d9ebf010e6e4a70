// The operations of the configuration frame: remove and save run their device exchange in
// the wait watcher's background function and apply the answer in the queued slot; the
// advanced and copy-to dialogs. (Import and take-over: TranscoderCfgFrameImport.cpp.)

#include <DevNetKit/DevNetKit.h>
#include <PanelModel/EncodeLogicModel.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <VorlanGUIToolkit/ToolTip.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QItemSelectionModel>
#include <algorithm>

#include "DeviceManage/OwnedDialog.h"
#include "TranscoderAdvancedCfg.h"
#include "TranscoderCfgFrame.h"
#include "TranscoderStreamCopyTo.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/Health/HealthService.h"
#include "service/ParamValueTables.h"
#include "service/StreamReadBack.h"
#include "service/Versions/VersionService.h"
#include "ui_CTranscoderCfgFrame.h"

namespace TranscoderDevicePlugin {

namespace {

// The device's health keeps the first stream ID a save had refused, with the values written.
void NoteRefusedWrite(const TranscoderDeviceRef& srDevice, vorlan::ID idEntity,
                      const QString& strValues, const QString& strReason) {
  // It returns without noting anything when no health service is available or the device no longer
  // holds a stream ID for the entity. The note names the device's stream ID string, not the entity
  // ID.
  CHealthService* pHealth = GetHealthService();
  const CTranscoderDevice::StreamIDRef srStreamID = srDevice->GetStreamIDInfo(idEntity);
  if (pHealth == nullptr || !srStreamID) {
    return;
  }
  RefusedWrite refused;
  refused.strStream = QString::fromStdString(srStreamID->GetStreamID());
  refused.strValue = strValues;
  refused.strReason = strReason;
  pHealth->NoteRefusedWrite(srDevice->GetID(), refused);
}

}  // namespace

// ---- remove -----------------------------------------------------------------------------

void CTranscoderCfgFrame::OnBtnRemoveClicked() {
  const std::vector<std::string> vecUnmanaged = SelectedUnmanagedIDs();
  // Nothing happens while another exchange runs, or when neither managed rows nor "not managed"
  // rows are selected.
  if (IsBusy() || (SelectedEntityIDs().empty() && vecUnmanaged.empty())) {
    return;
  }
  // A result of 0 from the confirmation ends here, before any state is prepared or any device
  // exchange starts.
  if (VorlanGUIToolkit::CWarningDlg::CheckMessageInfo(
          tr("Warning"), tr("Are you sure you want to delete selected Stream ID?"), this) == 0) {
    return;
  }
  // The managed selection is read again after the confirmation. PrepareDelete gets both the entity
  // IDs and the unmanaged stream ID strings, so one exchange removes both kinds.
  m_delete = m_pStreamIDModel->PrepareDelete(SelectedEntityIDs(), vecUnmanaged);
  // The user ID is taken on the GUI thread for the worker. The device change opened on the next
  // line is closed by FinishDeviceChange in OnDeleteFinished.
  m_lUserID = m_srDevice->GetUserID();
  m_upDeviceChange = std::make_unique<CPluginDeviceChange>(m_srDevice->GetID());
  StartWorker(&CTranscoderCfgFrame::DeleteWorker, &CTranscoderCfgFrame::OnDeleteFinished);
}

// When no device change was opened, as in an import where every camera already had its stream ID,
// the stream IDs go straight to RecordVersionOf. Otherwise the open change is finished with them
// and released, so the next operation opens a fresh one.
void CTranscoderCfgFrame::FinishDeviceChange(std::vector<std::string> vecStreamIDs) {
  // Whatever the device took is the plug-in's own change, never drift.
  if (m_upDeviceChange) {
    m_upDeviceChange->Finish(std::move(vecStreamIDs));
    m_upDeviceChange.reset();
  } else {
    RecordVersionOf(m_srDevice->GetID(), std::move(vecStreamIDs));
  }
}

// It runs in the background function and works only on the Exchanges it is given, never on widgets
// or the frame's members.
void CTranscoderCfgFrame::DeleteWorker(Exchanges& exchanges) {
  ExchangeDelete(exchanges.lUserID, exchanges.remove);
}

void CTranscoderCfgFrame::OnDeleteFinished() {
  CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
  CTranscoderStreamIDInfoMgrModel::UnmanagedErrorMap mapUnmanagedErrors;
  // A false result means the device refused the delete as a whole. Per-item failures land in the
  // two maps, split into managed entities and unmanaged stream ID strings.
  const bool bDone = m_pStreamIDModel->ApplyDelete(m_delete, mapErrors, &mapUnmanagedErrors);
  // The device change is closed even after a refusal, so the one opened in OnBtnRemoveClicked
  // never stays open.
  FinishDeviceChange(m_delete.vecStreamID);
  m_delete = DeleteExchange();
  if (!bDone) {
    ShowRefusal(tr("Deleting failed!"));
  } else if (!mapErrors.empty() || !mapUnmanagedErrors.empty()) {
    ShowFailures(
        mapErrors, [this](vorlan::ID idEntity) { return StreamName(idEntity); },
        tr("Deleting failed!"), UnmanagedFailureLines(mapUnmanagedErrors, tr("Deleting failed!")));
  }
  // The panel is refilled in every case, after any failure report.
  RefillPanel();
}

// ---- save -------------------------------------------------------------------------------

bool CTranscoderCfgFrame::CheckPanelValues() {
  Ui::CTranscoderCfgFrame& ui = *m_pUi;
  QWidget* pField = nullptr;
  QString strTip;
  // A self-defined bitrate must parse as a whole number inside the inclusive range
  // [m_iSelfDefineMin, m_iSelfDefineMax]. Text such as "12a" fails toInt and is rejected like an
  // out-of-range number.
  if (SelfDefineChosen()) {
    bool bNumber = false;
    const int iRate = ui.m_plineEdit_customise->text().trimmed().toInt(&bNumber);
    if (!bNumber || iRate < m_iSelfDefineMin || iRate > m_iSelfDefineMax) {
      pField = ui.m_plineEdit_customise;
      strTip = SelfDefineRangeText();
    }
  }
  // Only the first faulty field is reported. The stream server check is skipped when the bitrate
  // already failed.
  if (pField == nullptr && ui.m_pcheckBox_Connection_UseSMS->isChecked() &&
      ui.m_pSMSCBox->currentIndex() < 0) {
    pField = ui.m_pSMSCBox;
    strTip = tr("Please Select Stream Server.");
  }
  if (pField == nullptr) {
    return true;
  }
  // A hidden panel is shown first so that the tool tip, placed at the field's lower left corner,
  // points at something visible.
  if (!m_bPanelShown) {
    OnShowHideBtnClicked();  // the tool tip points at the field
  }
  VorlanGUIToolkit::CToolTip::ShowText(pField->mapToGlobal(QPoint(0, pField->height())), strTip,
                                       pField);
  return false;
}

void CTranscoderCfgFrame::OnBtnSaveClicked() {
  if (IsBusy() || !CheckPanelValues()) {
    return;
  }
  // The save aims at the stream shown. If the device no longer holds a stream ID for it, nothing
  // is prepared or written.
  m_idSaveCurrent = CurrentEntityID();
  if (!m_srDevice->GetStreamIDInfo(m_idSaveCurrent)) {
    return;
  }
  // The widgets are read here, on the GUI thread; the worker gets a copy.
  FillSettingFromWidgets();
  // m_struSaveSetting keeps the values written. The name update and SavedValuesText read them
  // after the worker ends, even if the widgets changed meanwhile.
  m_struSaveSetting = m_struSetting;
  // The stream shown, then the copy targets; the model writes each stream ID once.
  std::vector<vorlan::ID> vecTargets = {m_idSaveCurrent};
  vecTargets.insert(vecTargets.end(), m_vecCopyTargets.begin(), m_vecCopyTargets.end());
  m_save = m_pStreamIDModel->PrepareSave(vecTargets);
  m_lUserID = m_srDevice->GetUserID();
  m_upDeviceChange = std::make_unique<CPluginDeviceChange>(m_srDevice->GetID());
  StartWorker(&CTranscoderCfgFrame::SaveWorker, &CTranscoderCfgFrame::OnSaveFinished);
}

void CTranscoderCfgFrame::SaveWorker(Exchanges& exchanges) {
  ExchangeSave(exchanges.lUserID, exchanges.struSaveSetting, exchanges.save);
}

void CTranscoderCfgFrame::OnSaveFinished() {
  // The exchange found a value the device does not offer before writing. nFaultAt indexes
  // vecEntityID, and an index out of range gives an empty stream name.
  if (m_save.bNotOffered) {
    // Nothing was written: the stream keeps its values and the copy targets stay chosen.
    const size_t nAt = m_save.nFaultAt;
    const QString strName =
        nAt < m_save.vecEntityID.size() ? StreamName(m_save.vecEntityID[nAt]) : QString();
    VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
        tr("Error"),
        QStringList{FailureLine(strName, tr("Saving failed!"),
                                FaultText(m_save.struFault, m_compressInfo))},
        this);
    m_save = SaveExchange();
    // The device change opened by OnBtnSaveClicked is closed with no stream IDs, since nothing was
    // written.
    FinishDeviceChange({});
    return;
  }
  CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
  const bool bDone = m_pStreamIDModel->ApplySave(m_save, mapErrors);
  FinishDeviceChange(m_save.vecStreamID);
  // This is computed before m_save is reset. It is true when any target's success came from
  // reading the device again.
  const bool bReadBack = std::count(m_save.vecReadBack.begin(), m_save.vecReadBack.end(), 1) != 0;
  m_save = SaveExchange();
  // A refused save keeps m_vecCopyTargets, so the same targets can be saved again.
  if (!bDone) {
    ShowRefusal(tr("Saving failed!"));
    return;
  }
  m_vecCopyTargets.clear();
  // The source name is the plug-in's own: it follows a save of the stream shown.
  const CTranscoderDevice::StreamIDRef srCurrent = m_srDevice->GetStreamIDInfo(m_idSaveCurrent);
  // The name is applied only when the stream shown did not fail. szName is bounded with strnlen
  // because the fixed array need not end in a zero. An empty name leaves the stream's name
  // unchanged.
  if (srCurrent && mapErrors.count(m_idSaveCurrent) == 0) {
    const std::string strName(m_struSaveSetting.szName,
                              strnlen(m_struSaveSetting.szName, sizeof(m_struSaveSetting.szName)));
    if (!strName.empty() && strName != srCurrent->GetStreamIDName()) {
      srCurrent->SetStreamIDName(strName);
      m_pStreamIDModel->UpdateEntityRow(m_idSaveCurrent);
    }
  }
  RefillPanel();
  if (!mapErrors.empty()) {
    ShowSaveFailures(mapErrors);
    return;
  }
  const QString strSaved = tr("Save successful. It will take effect after reconnecting.");
  // After a lost answer the success is what the device showed when read again: say so.
  ShowNotice(bReadBack ? strSaved + QLatin1Char('\n') +
                             tr("The device's answer was lost; read again, it holds the saved "
                                "values.")
                       : strSaved);
}

void CTranscoderCfgFrame::ShowSaveFailures(
    const CTranscoderStreamIDInfoMgrModel::ErrorMap& mapErrors) {
  PanelModel::CPublicClientController* pController =
      PanelModel::CPublicClientController::Instance();
  QStringList listLines;
  for (const auto& [idEntity, iError] : mapErrors) {
    QString strReason;
    // kSaveStatusPartly is the model's own status for a partial write, not a device error code, so
    // it gets its own text.
    if (iError == kSaveStatusPartly) {
      strReason = tr("The device took only part of it; the table shows what it holds.");
    } else if (iError == DNK_PARAM_OUT_OF_RANGE) {
      // The device does not say which value: name those that depend on its capability.
      strReason = tr("%1 %2", "<the device's error> <more about it>")
                      .arg(pController->GetErrorInfoByCode(1, iError),
                           tr("The device does not say which one; the values written: %1.")
                               .arg(SavedValuesText()));
    } else if (IsAnswerLost(iError)) {
      // The device's error text comes first, then the remark that what it holds is unknown.
      strReason = tr("%1 %2", "<the device's error> <more about it>")
                      .arg(pController->GetErrorInfoByCode(1, iError),
                           tr("The device's answer was lost and it could not be read again: "
                              "what it holds is not known."));
    } else {
      strReason = pController->GetErrorInfoByCode(1, iError);
    }
    // Only the first failure is noted to the health service, with the values of this save. Later
    // failures appear only in the dialog.
    if (listLines.isEmpty()) {
      NoteRefusedWrite(m_srDevice, idEntity, SavedValuesText(), strReason);
    }
    listLines.append(FailureLine(StreamName(idEntity), tr("Saving failed!"), strReason));
  }
  VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
      VorlanGUIToolkit::CWarningDlg::EMessageKind::kError, listLines, this);
}

QString CTranscoderCfgFrame::FaultText(const ParamFault& struFault,
                                       const AbilityKit::AudioVideoCompressInfo& capability) {
  return tr("%1: %2.", "<field>: <value> is outside what the device offers")
      .arg(ParamFaultLabel(struFault), ParamFaultReason(struFault, capability));
}

QString CTranscoderCfgFrame::SavedValuesText() const {
  const TranscodeSetting& s = m_struSaveSetting;
  // Named falls back to the raw number when a value has no text. For example, a resolution of 27
  // with no resolution text is shown as "27".
  const auto Named = [](const QString& strText, int64_t llValue) {
    return strText.isEmpty() ? QString::number(llValue) : strText;
  };
  const auto Field = [](const QString& strField, const QString& strValue) {
    return tr("%1: %2", "<field>: <value>").arg(strField, strValue);
  };
  const QStringList listValues = {
      Field(tr("Resolution"), Named(ResolutionText(&m_compressInfo, s.nResolution), s.nResolution)),
      Field(tr("Max Bitrate"), Named(BitrateText(s.nBitrate), s.nBitrate)),
      Field(tr("Frame Rate"),
            Named(FrameRateText(static_cast<uint32_t>(s.nFrameRate)), s.nFrameRate)),
      Field(tr("Format Type"), Named(FormatTypeText(s.nFormatType), s.nFormatType)),
      Field(tr("Video Encode Type"), Named(VideoEncodeTypeText(s.nVideoEncType), s.nVideoEncType)),
      Field(tr("Video Encode Complexity"), Named(ComplexityText(s.nComplexity), s.nComplexity)),
  };
  return listValues.join(QStringLiteral(", "));
}

// ---- dialogs ----------------------------------------------------------------------------

void CTranscoderCfgFrame::OnBtnAdvancedClicked() {
  // The setting is filled from the panel first, so the advanced dialog starts from what the
  // operator sees. m_struSetting is replaced only when the dialog is accepted.
  FillSettingFromWidgets();
  COwnedDialog<CTranscoderAdvancedCfg> dialog(this);
  dialog->SetData(&m_compressInfo, m_struSetting, m_setAutoKeys);
  if (dialog.Exec() == QDialog::Accepted) {
    m_struSetting = dialog->GetSetting();
  }
}

void CTranscoderCfgFrame::OnBtnCopyToClicked() {
  const CTranscoderDevice::StreamIDRef srCurrent = m_srDevice->GetStreamIDInfo(CurrentEntityID());
  if (!srCurrent) {
    return;
  }
  COwnedDialog<CTranscoderStreamCopyTo> dialog(srCurrent, this);
  if (dialog.Exec() == QDialog::Accepted) {
    // The chosen targets wait for the next save, which adds them after the stream shown and clears
    // them only when the save is applied.
    m_vecCopyTargets = dialog->GetChosenIDs();
  }
}

}  // namespace TranscoderDevicePlugin
