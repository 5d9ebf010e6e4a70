/*
 * Adds Back up and Restore buttons to the configuration frame and runs each as GUI-thread steps
 * around background work in a wait watcher. A click asks for a file and a passphrase. A Start
 * function then fills the shared Jobs record and starts a static worker, together with the member
 * to call when it ends; OnWorkFinished, queued from the watcher, calls that member once. A backup
 * is one worker. A restore is a planning worker, a preview the user must accept, then a writing
 * worker that also reads the device back; the results are then applied, the table refilled and
 * each stream's outcome listed.
 */
#include "TranscoderCfgBackup.h"

#include <PanelModel/InformationMgr.h>
#include <VorlanGUIToolkit/PushButton.h>
#include <VorlanGUIToolkit/Singleton.h>
#include <VorlanGUIToolkit/TextCodec.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <openssl/crypto.h>

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "DeviceManage/OwnedDialog.h"
#include "RestorePreviewDlg.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "Ui/DialogHelp.h"
#include "Ui/HelpViewer.h"
#include "Ui/LayoutMemory.h"
#include "UiResources.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/Backup/PreDeleteBackup.h"
#include "service/Health/HealthService.h"
#include "service/StreamReadBack.h"
#include "service/Versions/VersionService.h"

namespace TranscoderDevicePlugin {

namespace {
// The last folder of the backup's file dialogs (LayoutMemory).
const QString kFolderKey = QStringLiteral("TranscoderCfgBackup");
}  // namespace

// The reference members alias parts of *m_spJobs. They rely on m_spJobs being declared, and so
// initialised, before them, so that GUI-side code and the workers use the same record.
CTranscoderCfgBackup::CTranscoderCfgBackup(CTranscoderCfgFrame* pFrame,
                                           const TranscoderDeviceRef& srDevice)
    : QObject(pFrame),
      m_pFrame(pFrame),
      m_srDevice(srDevice),
      m_spJobs(std::make_shared<Jobs>()),
      m_lUserID(m_spJobs->lUserID),
      m_backup(m_spJobs->backup),
      m_restore(m_spJobs->restore),
      m_vecRefreshIDs(m_spJobs->vecRefreshIDs),
      m_refreshRead(m_spJobs->refreshRead) {
  // Without a "Remove" button the buttons become children of the frame. No layout then contains
  // them, because the search below finds no index.
  auto* pBtnDel = pFrame->findChild<QWidget*>(QStringLiteral("m_pBtnDel"));
  QWidget* pRow = pBtnDel != nullptr ? pBtnDel->parentWidget() : pFrame;
  m_pBtnBackup = new VorlanGUIToolkit::CPushButton(pRow);
  m_pBtnBackup->setObjectName(QStringLiteral("m_pBtnBackup"));
  m_pBtnBackup->setText(tr("Back up..."));
  m_pBtnBackup->setAccessibleName(tr("Back up"));
  m_pBtnBackup->setToolTip(
      tr("Saves the stream IDs, sources and parameters of this transcoder to a file."));
  m_pBtnRestore = new VorlanGUIToolkit::CPushButton(pRow);
  m_pBtnRestore->setObjectName(QStringLiteral("m_pBtnRestore"));
  m_pBtnRestore->setText(tr("Restore..."));
  m_pBtnRestore->setAccessibleName(tr("Restore"));
  m_pBtnRestore->setToolTip(
      tr("Writes the stream IDs, sources and parameters of a backup file "
         "to this transcoder, after a preview."));
  // Into the row of the search field and "Remove", after "Remove".
  for (auto* pLayout : pRow->findChildren<QBoxLayout*>()) {
    const int iAt = pBtnDel != nullptr ? pLayout->indexOf(pBtnDel) : -1;
    if (iAt >= 0) {
      pLayout->insertWidget(iAt + 1, m_pBtnBackup);
      pLayout->insertWidget(iAt + 2, m_pBtnRestore);
      break;
    }
  }
  connect(m_pBtnBackup, &QPushButton::clicked, this, &CTranscoderCfgBackup::OnBtnBackupClicked);
  connect(m_pBtnRestore, &QPushButton::clicked, this, &CTranscoderCfgBackup::OnBtnRestoreClicked);
  // Queued, so OnWorkFinished always runs from the GUI event loop, whichever thread the watcher
  // signals from.
  connect(&m_waitWatcher, &VorlanGUIToolkit::CWaitWatcher::SignalFinished, this,
          &CTranscoderCfgBackup::OnWorkFinished, Qt::QueuedConnection);
  // Default preview hook; tests may replace it.
  fnConfirmPreview = [this](const std::vector<RestoreResult>& vecPlan,
                            const std::vector<std::string>& vecWithout) {
    return ConfirmPreviewDialog(vecPlan, vecWithout);
  };
}

CTranscoderCfgBackup::~CTranscoderCfgBackup() = default;

// The finisher is stored before the start. The lambda captures its own copy of the shared pointer,
// so the Jobs record lives as long as the worker even if this object is destroyed.
bool CTranscoderCfgBackup::StartWorker(void (*pfnWorker)(Jobs&),
                                       void (CTranscoderCfgBackup::*pfnFinished)()) {
  m_pfnFinished = pfnFinished;
  return m_waitWatcher.Start([spJobs = m_spJobs, pfnWorker] { pfnWorker(*spJobs); }, m_pFrame,
                             QString::fromLatin1(kWaitAnimation), tr("Processing..."));
}

void CTranscoderCfgBackup::OnWorkFinished() {
  // std::exchange clears the pending finisher before calling it. When the finisher starts another
  // worker, as OnRestorePlanned does, the new finisher it stores is therefore not wiped.
  if (m_pfnFinished != nullptr && !m_waitWatcher.IsRunning()) {
    (this->*std::exchange(m_pfnFinished, nullptr))();
  }
}

// ---- dialogs ------------------------------------------------------------------------------

bool CTranscoderCfgBackup::AskPassphrase(const QString& strPrompt, std::string& strPassphrase) {
  COwnedDialog<QInputDialog> dialog(m_pFrame);
  dialog->setWindowTitle(tr("Passphrase"));
  dialog->setLabelText(strPrompt);
  // Password echo mode hides the typed text.
  dialog->setTextEchoMode(QLineEdit::Password);
  // The accessible name is set only if the dialog exposes a line edit.
  if (auto* pEdit = dialog->findChild<QLineEdit*>()) {
    pEdit->setAccessibleName(tr("Passphrase"));
  }
  HelpViewer::AddHelpKey(dialog.Get(), QString::fromLatin1(kHelpBackup));
  if (dialog.Exec() != QDialog::Accepted) {
    return false;
  }
  // The text is converted to UTF-8.
  strPassphrase = dialog->textValue().toStdString();
  return true;
}

bool CTranscoderCfgBackup::AskNewPassphrase(std::string& strPassphrase) {
  // Tracks whether this object is deleted during the nested modal dialogs.
  const QPointer<CTranscoderCfgBackup> pSelf(this);
  for (;;) {
    std::string strFirst;
    if (!AskPassphrase(tr("Passphrase that encrypts the camera credentials\n(leave empty to leave "
                          "them out of the backup):"),
                       strFirst)) {
      return false;
    }
    // An empty first answer means no encryption, and there is no second prompt.
    if (strFirst.empty()) {
      strPassphrase.clear();
      return true;
    }
    std::string strAgain;
    const bool bAnswered = AskPassphrase(tr("Enter the passphrase again:"), strAgain);
    const bool bSame = bAnswered && strAgain == strFirst;
    // Only the first answer survives a match. On an empty string, &[0] points at the terminator
    // and the size is 0, so nothing is written.
    OPENSSL_cleanse(&strAgain[0], strAgain.size());
    if (bSame) {
      strPassphrase = std::move(strFirst);
      return true;
    }
    // A mismatch clears the first answer too before asking both again.
    OPENSSL_cleanse(&strFirst[0], strFirst.size());
    if (!bAnswered) {
      return false;  // cancelled, or the frame went meanwhile
    }
    VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
        tr("Warning"),
        tr("The two passphrases do not match. Enter the passphrase again, twice the same."),
        m_pFrame);
    if (pSelf == nullptr) {
      return false;  // the frame (and this) went while the message was shown
    }
  }
}

QString CTranscoderCfgBackup::AskFile(bool bSave, const QString& strCaption,
                                      const QString& strSuggestedName) {
  // The last folder used, or the data directory's backups/ (made for it).
  const QString strDefault = BackupFolder();
  // Creates the folder and any missing parents so the dialog can open in it on first use.
  QDir().mkpath(strDefault);
  const QString strFolder = LayoutMemory::RememberedFolder(kFolderKey, strDefault);
  // Opening starts in the folder alone; saving preselects e.g. "<folder>/Lobby-backup.json".
  COwnedDialog<QFileDialog> dialog(
      m_pFrame, strCaption,
      strSuggestedName.isEmpty() ? strFolder : QDir(strFolder).filePath(strSuggestedName),
      tr("Transcoder backups (*.json)"));
  // Saving accepts a new name; opening requires an existing file.
  dialog->setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(bSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  HelpViewer::AddHelpKey(dialog.Get(), QString::fromLatin1(kHelpBackup));
  // An empty selection counts as a cancel.
  if (dialog.Exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
    return QString();
  }
  const QString strFile = dialog->selectedFiles().first();
  // The chosen file's folder becomes the next starting folder.
  LayoutMemory::RememberFolder(kFolderKey, QFileInfo(strFile).absolutePath());
  return strFile;
}

void CTranscoderCfgBackup::OnBtnBackupClicked() {
  // Checked before the dialogs; StartBackup checks again, since the modal dialogs let other events
  // run.
  if (m_pFrame->IsBusy()) {
    return;
  }
  // E.g. a device named "Lobby" suggests "Lobby-backup.json".
  const QString strSuggested =
      VorlanGUIToolkit::ConvertToUnicode(m_srDevice->GetName()) + QStringLiteral("-backup.json");
  // The frame may be gone when a dialog returns (the host stopped): an empty answer ends here.
  const QString strFile = AskFile(true, tr("Back up the stream configuration"), strSuggested);
  std::string strPassphrase;
  // The file comes first; a cancel at either step ends here. An empty passphrase is a valid
  // answer.
  if (strFile.isEmpty() || !AskNewPassphrase(strPassphrase)) {
    return;
  }
  StartBackup(strFile, strPassphrase);
}

void CTranscoderCfgBackup::OnBtnRestoreClicked() {
  if (m_pFrame->IsBusy()) {
    return;
  }
  const QString strFile = AskFile(false, tr("Restore a stream configuration"), QString());
  std::string strPassphrase;
  // A restore asks once; an empty answer is accepted.
  if (strFile.isEmpty() ||
      !AskPassphrase(tr("Passphrase of the backup\n(leave empty if it was made without one; "
                        "the credentials then come from the cameras):"),
                     strPassphrase)) {
    return;
  }
  StartRestore(strFile, strPassphrase);
}

bool CTranscoderCfgBackup::ConfirmPreviewDialog(const std::vector<RestoreResult>& vecPlan,
                                                const std::vector<std::string>& vecWithout) {
  COwnedDialog<CRestorePreviewDlg> dialog(
      vecPlan, vecWithout, VorlanGUIToolkit::ConvertToUnicode(m_srDevice->GetName()), m_pFrame);
  // True only when the operator pressed Restore.
  return dialog.Exec() == QDialog::Accepted;
}

void CTranscoderCfgBackup::ShowLines(VorlanGUIToolkit::CWarningDlg::EMessageKind eKind,
                                     const QStringList& listLines) {
  VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(eKind, listLines, m_pFrame);
}

// ---- backup -------------------------------------------------------------------------------

bool CTranscoderCfgBackup::StartBackup(const QString& strFile, const std::string& strPassphrase) {
  if (m_pFrame->IsBusy()) {
    return false;
  }
  // Device data is read here on the GUI thread; the worker sees only the Jobs record.
  m_lUserID = m_srDevice->GetUserID();
  // A fresh job replaces the previous run's file, passphrase and results.
  m_backup = BackupJob();
  m_backup.strFile = strFile;
  m_backup.strPassphrase = strPassphrase;
  // The backup data is prepared from the device object before the worker starts.
  m_backup.exchange = PrepareBackup(m_srDevice);
  return StartWorker(&CTranscoderCfgBackup::BackupWorker, &CTranscoderCfgBackup::OnBackupFinished);
}

// Runs off the GUI thread with only the Jobs record.
void CTranscoderCfgBackup::BackupWorker(Jobs& jobs) { RunBackup(jobs.lUserID, jobs.backup); }

void CTranscoderCfgBackup::OnBackupFinished() {
  // The passphrase is cleared first, whatever the outcome.
  OPENSSL_cleanse(&m_backup.strPassphrase[0], m_backup.strPassphrase.size());
  if (!m_backup.bOk) {
    ShowLines(VorlanGUIToolkit::CWarningDlg::EMessageKind::kError,
              {FailureText(tr("Backup failed!"), m_backup.strError)});
    return;
  }
  // The health service notes only successful backups, and only if one exists.
  if (CHealthService* pHealth = GetHealthService()) {
    pHealth->NoteBackup(m_srDevice->GetID());
  }
  // The count is the number of streams in the prepared backup; the path is shown absolute with
  // native separators.
  VorlanGUIToolkit::CUiSingleton<PanelModel::CInformationMgr>::Instance()
      ->ShowInformationAtScreenRightBottom(
          tr("Backup of %n stream ID(s) saved to %1.", nullptr,
             static_cast<int>(m_backup.exchange.backup.vecStreams.size()))
              .arg(QDir::toNativeSeparators(QFileInfo(m_backup.strFile).absoluteFilePath())),
          m_pFrame, false, false, false);
}

// ---- restore ------------------------------------------------------------------------------

bool CTranscoderCfgBackup::StartRestore(const QString& strFile, const std::string& strPassphrase) {
  return StartRestoreJob(strFile, strPassphrase, RestoreLogKind::kRestore, std::string());
}

bool CTranscoderCfgBackup::StartPutBack(const QString& strFile, const std::string& strPassphrase,
                                        const std::string& strVersionSerial) {
  // Differs from StartRestore only in the log kind and the version serial.
  return StartRestoreJob(strFile, strPassphrase, RestoreLogKind::kPutBack, strVersionSerial);
}

bool CTranscoderCfgBackup::StartRestoreJob(const QString& strFile, const std::string& strPassphrase,
                                           RestoreLogKind eLogKind,
                                           const std::string& strVersionSerial) {
  if (m_pFrame->IsBusy()) {
    return false;
  }
  m_lUserID = m_srDevice->GetUserID();
  m_restore = RestoreJob();
  m_restore.strFile = strFile;
  m_restore.strPassphrase = strPassphrase;
  m_restore.eLogKind = eLogKind;
  m_restore.strVersionSerial = strVersionSerial;
  // The login parameters are copied so the write worker can log in again for its read-back.
  m_restore.exchange.struLogin = m_srDevice->GetLoginParam();
  return StartWorker(&CTranscoderCfgBackup::RestorePlanWorker,
                     &CTranscoderCfgBackup::OnRestorePlanned);
}

void CTranscoderCfgBackup::RestorePlanWorker(Jobs& jobs) {
  RunRestorePlan(jobs.lUserID, jobs.restore);
  // The passphrase is cleared as soon as planning returns, before the preview and the writes.
  OPENSSL_cleanse(&jobs.restore.strPassphrase[0], jobs.restore.strPassphrase.size());
}

void CTranscoderCfgBackup::OnRestorePlanned() {
  // A failed plan shows the error; nothing has been written.
  if (!m_restore.bPlanned) {
    ShowLines(VorlanGUIToolkit::CWarningDlg::EMessageKind::kError,
              {FailureText(tr("Restoring failed!"), m_restore.strError)});
    return;
  }
  // A declined preview ends the restore before any write or change record.
  if (!fnConfirmPreview(PlannedResults(m_restore.exchange), m_restore.vecWithoutCredentials)) {
    return;
  }
  // After the writes the table shows the streams it shows now (managed or not) and those of
  // the backup.
  std::vector<std::string> vecUnmanaged = m_srDevice->GetUnmanagedStreamIDs();
  // A sorted set removes duplicates. E.g. managed A and B, unmanaged C and backup B and D give A,
  // B, C, D.
  std::set<std::string> setIDs(vecUnmanaged.begin(), vecUnmanaged.end());
  std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
  m_srDevice->GetStreamIDInfos(vecStreams);
  for (const auto& srStream : vecStreams) {
    setIDs.insert(srStream->GetStreamID());
  }
  for (const StreamBackup& stream : m_restore.exchange.backup.vecStreams) {
    setIDs.insert(stream.strStreamID);
  }
  m_vecRefreshIDs.assign(setIDs.begin(), setIDs.end());
  // Opened just before the writes start; OnRestoreFinished finishes and drops it.
  m_upDeviceChange = std::make_unique<CPluginDeviceChange>(m_srDevice->GetID());
  StartWorker(&CTranscoderCfgBackup::RestoreWriteWorker, &CTranscoderCfgBackup::OnRestoreFinished);
}

void CTranscoderCfgBackup::RestoreWriteWorker(Jobs& jobs) {
  // After the writes, a separate login from the saved parameters reads back every ID that may
  // appear in the table.
  RunRestoreWrite(jobs.lUserID, jobs.restore);
  // The table shows what the device holds, also when the writes' login was lost.
  CReadBackLogin login(jobs.lUserID, jobs.restore.exchange.struLogin);
  if (!login.Read(jobs.vecRefreshIDs, jobs.refreshRead)) {
    // A failed read leaves an empty result, so RefillTable gives every row status -1 and default
    // parameters and source.
    jobs.refreshRead = StreamConfigRead();
  }
}

void CTranscoderCfgBackup::OnRestoreFinished() {
  // The results are applied on the GUI thread from what the workers left in m_restore.
  const std::vector<RestoreResult> vecResults = ApplyRestore(m_srDevice, m_restore);
  // Whatever the device took is the plug-in's own change, never drift.
  if (m_upDeviceChange) {
    // It is reported with the stream IDs the restore took, then released.
    m_upDeviceChange->Finish(RestoredStreamIDs(m_restore.exchange));
    m_upDeviceChange.reset();
  }
  // The table is refilled before the message so it already shows the device's state.
  RefillTable();
  QStringList listLines;
  // The lines run in this order: the write failure, then the IDs left on the device, then one line
  // per result.
  if (!m_restore.bWritten) {
    listLines << FailureText(tr("Restoring failed!"), m_restore.strError);
  }
  if (!m_restore.vecLeftOnDevice.empty()) {
    listLines << LeftOnDeviceText(m_restore);
  }
  bool bAllDone = true;
  for (const RestoreResult& result : vecResults) {
    const QString strID = QString::fromStdString(result.strStreamID);
    // E.g. source "Door" on stream S1 reads "Door (S1)"; with no name just "S1".
    const QString strName =
        result.strName.empty()
            ? strID
            : tr("%1 (%2)", "<source name> (<stream ID>)")
                  .arg(VorlanGUIToolkit::ConvertToUnicode(result.strName), strID);
    listLines << tr("%1: %2", "<stream>: <what the restore did>").arg(strName, OutcomeText(result));
    // Any refused, incomplete or unknown outcome turns the summary into a warning.
    bAllDone = bAllDone && result.eOutcome != RestoreResult::kRefused &&
               result.eOutcome != RestoreResult::kIncomplete &&
               result.eOutcome != RestoreResult::kUnknown;
  }
  using EMessageKind = VorlanGUIToolkit::CWarningDlg::EMessageKind;
  // Error when the writes failed, information when all went well, otherwise warning.
  ShowLines(!m_restore.bWritten ? EMessageKind::kError
            : bAllDone          ? EMessageKind::kInformation
                                : EMessageKind::kWarning,
            listLines);
}

void CTranscoderCfgBackup::RefillTable() {
  CTranscoderStreamIDInfoMgrModel* pModel = m_pFrame->GetStreamIDModel();
  // Without a model there is nothing to refill.
  if (pModel == nullptr) {
    return;
  }
  // emplace keeps the first index if a stream ID was read twice.
  std::unordered_map<std::string, size_t> mapReadAt;
  for (size_t i = 0; i < m_refreshRead.vecStreamID.size(); ++i) {
    mapReadAt.emplace(m_refreshRead.vecStreamID[i], i);
  }
  RefreshExchange refresh;
  refresh.bDone = true;
  const auto AddRead = [&](const std::string& strStreamID) {
    const auto it = mapReadAt.find(strStreamID);
    // An ID that was not read, or whose index lies past vecStatus, gets status -1 and default
    // parameters and source.
    const bool bRead = it != mapReadAt.end() && it->second < m_refreshRead.vecStatus.size();
    refresh.struRead.vecStreamID.push_back(strStreamID);
    refresh.struRead.vecStatus.push_back(bRead ? m_refreshRead.vecStatus[it->second] : -1);
    refresh.struRead.vecParams.push_back(bRead ? m_refreshRead.vecParams[it->second]
                                               : TranscodeParams{});
    refresh.struRead.vecSources.push_back(bRead ? m_refreshRead.vecSources[it->second]
                                                : StreamSource{});
  };
  // Rows follow the entities' order, each with its entity ID; the unmanaged rows follow.
  std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
  m_srDevice->GetStreamIDInfos(vecStreams);
  std::unordered_set<std::string> setManaged;
  for (const auto& srStream : vecStreams) {
    refresh.vecEntityID.push_back(srStream->GetID());
    setManaged.insert(srStream->GetStreamID());
    AddRead(srStream->GetStreamID());
  }
  // The rows past the entities' are the "not managed" stream IDs (ApplyRefresh).
  for (std::string& strID : m_srDevice->GetUnmanagedStreamIDs()) {
    // An unmanaged ID that an entity also holds is skipped so no stream appears twice.
    if (setManaged.count(strID) == 0) {
      AddRead(strID);
      refresh.vecUnmanaged.push_back(std::move(strID));
    }
  }
  pModel->ApplyRefresh(refresh);
}

// E.g. "Backup failed!" and "Cannot open file." give "Backup failed! Cannot open file."; an empty
// reason leaves only the first.
QString CTranscoderCfgBackup::FailureText(const QString& strWhat, const QString& strWhy) {
  return strWhy.isEmpty() ? strWhat : tr("%1 %2", "<what failed> <why>").arg(strWhat, strWhy);
}

}  // namespace TranscoderDevicePlugin
