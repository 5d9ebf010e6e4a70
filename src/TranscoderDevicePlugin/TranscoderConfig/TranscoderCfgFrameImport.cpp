// The import of host cameras as new stream IDs and the take-over of stream IDs the device
// holds without the plug-in ("not managed"): device exchange in the wait watcher's
// background function, the answer applied in the queued slot.

#include <PanelModel/EncodeLogicModel.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QItemSelectionModel>
#include <QThread>
#include <algorithm>
#include <iterator>

#include "TranscoderCfgFrame.h"
#include "logical/PluginName.h"
#include "logical/StreamConfigExchange.h"
#include "service/Versions/VersionService.h"
#include "ui_CTranscoderCfgFrame.h"

namespace TranscoderDevicePlugin {

namespace {

// How long an import whose answer was lost waits for the device's next login to read back
// what the device holds (the reconnection starts after one second).
constexpr int kReadBackLoginWaitMs = 10000;

// The cameras whose sources are written and blocks read before the GUI thread may apply them
// while the worker goes on: one batch, so that the rows are made while the device is written.
constexpr size_t kImportSlice = kStreamConfigBatchSize;

bool IsChannelZero(const vorlan::ICamera* pCamera) {
  return pCamera != nullptr && pCamera->GetType() == kCameraTypeChannelZero;
}

// The cameras to import into |vecOut|, the channel-zero ones (never imported) into
// |vecChannelZero|.
void AppendImportable(const QVector<vorlan::ICamera*>& vecCameras, std::vector<vorlan::ID>& vecOut,
                      std::vector<vorlan::ID>& vecChannelZero) {
  for (const vorlan::ICamera* pCamera : vecCameras) {
    if (pCamera != nullptr) {
      (IsChannelZero(pCamera) ? vecChannelZero : vecOut).push_back(pCamera->GetID());
    }
  }
}

QString CameraName(vorlan::ID idCamera) {
  const vorlan::ICamera* pCamera =
      PanelModel::CPublicClientController::Instance()->GetICameraByID(idCamera);
  return pCamera != nullptr ? pCamera->GetName() : QString::number(idCamera);
}

}  // namespace

// ---- import -----------------------------------------------------------------------------

void CTranscoderCfgFrame::OnBtnImportSelectClicked() {
  if (IsBusy()) {
    return;
  }
  m_vecPendingCameras.clear();
  m_vecChannelZeroSkipped.clear();
  QTreeView* pTree = m_pUi->m_pTreeView_Camera;
  const QModelIndex miCurrent = pTree->currentIndex();
  if (!miCurrent.isValid()) {
    return;
  }
  PanelModel::CPublicClientController* pController =
      PanelModel::CPublicClientController::Instance();
  if (miCurrent.parent().isValid()) {
    const vorlan::ID idCamera = miCurrent.data(PanelModel::CLogicModel::kRoleCameraID).toUInt();
    if (IsChannelZero(pController->GetICameraByID(idCamera))) {
      ShowNotice(tr("Transcoder does not support Channel-Zero."));
      return;
    }
    m_vecPendingCameras.push_back(idCamera);
  } else {
    QVector<vorlan::ICamera*> vecCameras;
    pController->GetEncodeGroupMgrModel()->GetAllCamerasByAreaID(
        vecCameras, miCurrent.data(PanelModel::CLogicModel::kRoleAreaID).toUInt());
    AppendImportable(vecCameras, m_vecPendingCameras, m_vecChannelZeroSkipped);
  }
  // The tree moves on once the import is applied: its new rows select their camera.
  m_miImportNext = NextImportItem(miCurrent);
  StartImport();
}

QModelIndex CTranscoderCfgFrame::NextImportItem(const QModelIndex& miImported) const {
  const QAbstractItemModel* pModel = miImported.model();
  const QModelIndex miArea = miImported.parent();
  if (!miArea.isValid()) {
    return miImported.sibling(miImported.row() + 1, 0);
  }
  if (miImported.row() + 1 < pModel->rowCount(miArea)) {
    return miImported.sibling(miImported.row() + 1, 0);
  }
  // The first camera of the groups after this one.
  for (int iArea = miArea.row() + 1; iArea < pModel->rowCount(); ++iArea) {
    const QModelIndex miNextArea = pModel->index(iArea, 0);
    if (pModel->rowCount(miNextArea) > 0) {
      return pModel->index(0, 0, miNextArea);
    }
  }
  return QModelIndex();
}

void CTranscoderCfgFrame::OnBtnImportAllClicked() {
  if (IsBusy()) {
    return;
  }
  m_vecPendingCameras.clear();
  m_vecChannelZeroSkipped.clear();
  m_miImportNext = QPersistentModelIndex();
  QVector<vorlan::ICamera*> vecCameras;
  PanelModel::CPublicClientController::Instance()->GetEncodeGroupMgrModel()->GetAllCameras(
      vecCameras);
  AppendImportable(vecCameras, m_vecPendingCameras, m_vecChannelZeroSkipped);
  StartImport();
}

void CTranscoderCfgFrame::StartImport() {
  m_iRowsBeforeImport = m_pStreamIDModel->rowCount();
  m_import = m_pStreamIDModel->PrepareImport(m_vecPendingCameras);
  if (m_import.vecCameraID.empty()) {
    // Every camera has its stream ID on this device already: nothing to ask the device.
    FinishImport(true);
    return;
  }
  m_lUserID = m_srDevice->GetUserID();
  m_upDeviceChange = std::make_unique<CPluginDeviceChange>(m_srDevice->GetID());
  m_importProgress = ImportProgress();
  m_mapImportErrors.clear();
  m_spExchanges->nImportReady.store(0, std::memory_order_relaxed);
  if (StartWorker(&CTranscoderCfgFrame::ImportWorker, &CTranscoderCfgFrame::OnImportFinished)) {
    m_timerImportReady.start();
  }
}

void CTranscoderCfgFrame::ImportWorker(Exchanges& exchanges) {
  ImportExchange& import = exchanges.import;
  ExchangeImportInSlices(exchanges.lUserID, import, kImportSlice, [&exchanges](size_t nReady) {
    exchanges.nImportReady.store(nReady, std::memory_order_release);
  });
  if (import.bAnswerLost) {
    // The device may have made stream IDs whose answer was lost. What it holds is read back,
    // after its next login when the failure ended this one.
    ExchangeImportReadBack(exchanges.lUserID, import);
    if (!import.bReadBack) {
      const int32_t lUserID = WaitForNextLogin(exchanges.srDevice, exchanges.lUserID);
      if (lUserID >= 0) {
        ExchangeImportReadBack(lUserID, import);
      }
    }
  }
}

int32_t CTranscoderCfgFrame::WaitForNextLogin(const TranscoderDeviceRef& srDevice,
                                              int32_t lOldUserID) {
  bool bLoggedOut = false;
  for (int iWaitedMs = 0; iWaitedMs < kReadBackLoginWaitMs; iWaitedMs += 20) {
    const int32_t lUserID = srDevice->GetUserID();
    bLoggedOut = bLoggedOut || lUserID < 0;
    if (lUserID >= 0 && (bLoggedOut || lUserID != lOldUserID)) {
      return lUserID;
    }
    QThread::msleep(20);
  }
  return -1;
}

void CTranscoderCfgFrame::ApplyImportReady() {
  const size_t nReady = m_spExchanges->nImportReady.load(std::memory_order_acquire);
  if (nReady > m_importProgress.nNext) {
    m_pStreamIDModel->ApplyImportReady(m_import, m_importProgress, nReady, kImportTurnBudgetMs,
                                       m_mapImportErrors);
  }
}

void CTranscoderCfgFrame::OnImportFinished() {
  m_timerImportReady.stop();
  m_bApplyingImport = true;
  ApplyImportTurn();
}

void CTranscoderCfgFrame::ApplyImportTurn() {
  bool bDone = false;
  const bool bApplied = m_pStreamIDModel->ApplyImportPortion(
      m_import, m_importProgress, kImportTurnBudgetMs, m_mapImportErrors, bDone);
  if (!bDone) {
    // A timer, not a posted call (which would go before the timers that wait).
    m_timerImportTurn.start();
    return;
  }
  m_bApplyingImport = false;
  FinishImport(bApplied);
}

void CTranscoderCfgFrame::FinishImport(bool bApplied) {
  if (m_pStreamIDModel->rowCount() != m_iRowsBeforeImport) {
    ShowInsertedRows();
  }
  const ImportExchange import = std::move(m_import);
  m_import = ImportExchange();
  // Whatever the device took is the plug-in's own change, never drift.
  std::vector<std::string> vecWritten = import.struUnmanaged.vecStreamID;
  std::copy_if(import.vecNewStreamID.begin(), import.vecNewStreamID.end(),
               std::back_inserter(vecWritten),
               [](const std::string& strID) { return !strID.empty(); });
  FinishDeviceChange(std::move(vecWritten));
  m_importProgress = ImportProgress();
  CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
  mapErrors.swap(m_mapImportErrors);
  // A refused import stays on its item, to be tried again.
  if (bApplied && m_miImportNext.isValid()) {
    m_pUi->m_pTreeView_Camera->setCurrentIndex(m_miImportNext);
    m_pUi->m_pTreeView_Camera->scrollTo(m_miImportNext);
  }
  m_miImportNext = QPersistentModelIndex();
  if (!bApplied) {
    ShowRefusal(tr("Importing failed."));
    return;
  }
  const size_t nUnmanaged = import.bReadBack ? m_srDevice->GetUnmanagedStreamIDs().size() : 0;
  if (nUnmanaged > 0) {
    ShowNotice(
        tr("The device holds %n stream ID(s) that are not managed here; they are shown "
           "as \"not managed\" and can be removed or taken over.",
           nullptr, static_cast<int>(nUnmanaged)));
  } else if (import.bAnswerLost && !import.bReadBack) {
    ShowNotice(
        tr("The device's answer was lost and its stream IDs could not be read back: "
           "stream IDs it may have made are shown as \"not managed\" after its next "
           "login."));
  }
  // The counts at the lower right, with the channel-zero cameras left out and why (a group
  // import meets them often: no box to close); the cameras with a stream ID already, and the
  // failures, one line each in a list box.
  const QStringList listSkipped = SkippedLines(import.vecSkipped);
  const size_t nSkipped = import.vecSkipped.size() + m_vecChannelZeroSkipped.size();
  QString strNotice = ImportCounts(
      import.vecCameraID.size() - std::min(mapErrors.size(), import.vecCameraID.size()), nSkipped,
      mapErrors.size());
  if (!m_vecChannelZeroSkipped.empty()) {
    strNotice += QLatin1Char('\n') + ChannelZeroLine(m_vecChannelZeroSkipped);
  }
  m_vecChannelZeroSkipped.clear();
  ShowNotice(strNotice);
  if (!mapErrors.empty()) {
    ShowFailures(mapErrors, &CameraName, tr("Importing failed."), listSkipped);
  } else if (!listSkipped.isEmpty()) {
    VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(tr("Information"), listSkipped, this);
  }
}

QStringList CTranscoderCfgFrame::SkippedLines(const std::vector<vorlan::ID>& vecSkipped) const {
  QStringList listLines;
  for (vorlan::ID idCamera : vecSkipped) {
    listLines.append(
        tr("%1: skipped, it has a stream ID on this device already.").arg(CameraName(idCamera)));
  }
  return listLines;
}

QString CTranscoderCfgFrame::ChannelZeroLine(const std::vector<vorlan::ID>& vecChannelZero) {
  constexpr size_t kNamed = 3;
  QStringList listNames;
  for (size_t i = 0; i < vecChannelZero.size() && i < kNamed; ++i) {
    listNames.append(CameraName(vecChannelZero[i]));
  }
  QString strNames = listNames.join(QStringLiteral(", "));
  if (vecChannelZero.size() > kNamed) {
    strNames = tr("%1 and %n more", "<cameras> and <count> more",
                  static_cast<int>(vecChannelZero.size() - kNamed))
                   .arg(strNames);
  }
  return tr("%1: skipped. %2", "<cameras>: skipped. <why>")
      .arg(strNames, tr("Transcoder does not support Channel-Zero."));
}

QString CTranscoderCfgFrame::ImportCounts(size_t nImported, size_t nSkipped, size_t nFailed) {
  if (nFailed == 0) {
    return tr("%1 imported, %2 skipped.").arg(nImported).arg(nSkipped);
  }
  return tr("%1 imported, %2 skipped, %3 failed.").arg(nImported).arg(nSkipped).arg(nFailed);
}

// ---- take-over --------------------------------------------------------------------------

void CTranscoderCfgFrame::OnBtnTakeOverClicked() {
  const std::vector<std::string> vecUnmanaged = SelectedUnmanagedIDs();
  if (IsBusy() || vecUnmanaged.empty()) {
    return;
  }
  m_takeOver = m_pStreamIDModel->PrepareTakeOver(vecUnmanaged);
  m_lUserID = m_srDevice->GetUserID();
  StartWorker(&CTranscoderCfgFrame::TakeOverWorker, &CTranscoderCfgFrame::OnTakeOverFinished);
}

void CTranscoderCfgFrame::TakeOverWorker(Exchanges& exchanges) {
  ExchangeTakeOver(exchanges.lUserID, exchanges.takeOver);
}

void CTranscoderCfgFrame::OnTakeOverFinished() {
  CTranscoderStreamIDInfoMgrModel::UnmanagedErrorMap mapErrors;
  const bool bDone = m_pStreamIDModel->ApplyTakeOver(m_takeOver, mapErrors);
  m_takeOver = TakeOverExchange();
  RefillPanel();
  if (!bDone) {
    ShowRefusal(tr("Taking over failed."));
  } else if (!mapErrors.empty()) {
    VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
        tr("Error"), UnmanagedFailureLines(mapErrors, tr("Taking over failed.")), this);
  } else {
    ShowNotice(tr("Save successful. It will take effect after reconnecting."));
  }
}

std::vector<std::string> CTranscoderCfgFrame::SelectedUnmanagedIDs() const {
  std::vector<std::string> vecIDs;
  if (m_pStreamIDProxy == nullptr) {
    return vecIDs;
  }
  for (const QModelIndex& miRow :
       m_pUi->m_pTableViewTranscoderStream->selectionModel()->selectedRows()) {
    std::string strID =
        m_pStreamIDModel->UnmanagedIDOfRow(m_pStreamIDProxy->mapToSource(miRow).row());
    if (!strID.empty()) {
      vecIDs.push_back(std::move(strID));
    }
  }
  return vecIDs;
}

QStringList CTranscoderCfgFrame::UnmanagedFailureLines(
    const CTranscoderStreamIDInfoMgrModel::UnmanagedErrorMap& mapErrors,
    const QString& strWhat) const {
  PanelModel::CPublicClientController* pController =
      PanelModel::CPublicClientController::Instance();
  QStringList listLines;
  for (const auto& [strID, iError] : mapErrors) {
    listLines.append(FailureLine(QString::fromStdString(strID), strWhat,
                                 pController->GetErrorInfoByCode(1, iError)));
  }
  return listLines;
}

}  // namespace TranscoderDevicePlugin
