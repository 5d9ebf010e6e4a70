/*
 * Drives the plug-in's configuration dialog through a backup, change and restore sequence and
 * saves a screenshot of the restore preview. m_step is a small state machine. OnDialogReady checks
 * the stream table and clicks Backup. OnModalWindow answers the file dialogs, passphrase prompts,
 * removal question and preview as each appears. OnPoll advances the steps that wait for the
 * dialog's own state: checking the backup file, changing and saving the first stream's resolution,
 * removing the last stream and clicking Restore. The preview is grabbed to a PNG, and the run
 * finishes with whether the write succeeded.
 */
#include "RestorePreviewScreenshot.h"

#include <VorlanGUIToolkit/WarningDlg.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QPixmap>
#include <QTableView>

namespace VorlanClient {

CRestorePreviewScreenshot::CRestorePreviewScreenshot(QObject* pParent)
    : CConfigDialogDriver(tr("restore preview screenshot"), pParent) {}

void CRestorePreviewScreenshot::Start(QWidget* pPage, const QString& strDevice,
                                      const QString& strFile, int iTimeoutMs) {
  m_strFile = strFile;
  // The backup is written to, and later restored from, this one path inside m_dirBackup.
  m_strBackupFile = m_dirBackup.filePath(QStringLiteral("backup.json"));
  // The file windows are answered through their widgets, which a desktop's own file
  // dialog would not have.
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  OpenDialog(pPage, strDevice, iTimeoutMs);
}

void CRestorePreviewScreenshot::OnDialogReady() {
  m_iRows = StreamTable()->model()->rowCount();
  // The first row is modified and the last is removed. With one row these would be the same
  // stream, so at least two rows are needed.
  if (m_iRows < 2) {
    Fail(tr("the device holds %1 stream IDs, at least two are needed").arg(m_iRows));
    return;
  }
  if (!m_dirBackup.isValid()) {
    Fail(tr("no folder for the backup: %1").arg(m_dirBackup.errorString()));
    return;
  }
  Print(tr("backing up %1 stream IDs").arg(m_iRows));
  m_step = Step::BackupFile;
  ClickDialogButton("m_pBtnBackup");
}

void CRestorePreviewScreenshot::OnPoll() {
  // Polling waits while the base reports the dialog covered or a click is pending.
  if (IsCovered() || IsClicking()) {
    return;
  }
  switch (m_step) {
    case Step::WaitBackup:
      PollBackup();
      break;
    case Step::WaitSave:
      PollSave();
      break;
    case Step::WaitRemove:
      PollRemove();
      break;
    default:
      // The other steps wait for a window (OnModalWindow).
      break;
  }
}

bool CRestorePreviewScreenshot::OnModalWindow(QWidget* pModal) {
  switch (m_step) {
    case Step::BackupFile:
    case Step::RestoreFile:
      if (auto* pFileDialog = qobject_cast<QFileDialog*>(pModal)) {
        // One handler serves both file dialogs. The current step decides whether the next one is
        // the backup passphrase or the restore passphrase.
        m_step = m_step == Step::BackupFile ? Step::BackupPassphrase : Step::RestorePassphrase;
        // The dialog keeps a name being typed: the name field gives up the focus first.
        if (QWidget* pFocus = pFileDialog->focusWidget()) {
          pFocus->clearFocus();
        }
        // The backup path is selected before accepting, so both backup and restore use the same
        // file.
        pFileDialog->selectFile(m_strBackupFile);
        // QFileDialog's own accept (protected there) checks the file as the OK button does.
        static_cast<QDialog*>(pFileDialog)->accept();
        return true;
      }
      return false;
    case Step::BackupPassphrase:
    case Step::RestorePassphrase:
      if (auto* pInput = qobject_cast<QInputDialog*>(pModal)) {
        // The passphrase is left empty. After the restore prompt, the next window expected is the
        // preview.
        m_step = m_step == Step::BackupPassphrase ? Step::WaitBackup : Step::WaitPreview;
        pInput->setTextValue(QString());
        pInput->accept();
        return true;
      }
      return false;
    case Step::RemoveQuestion:
      // A question has Cancel; a list of refusals has only OK.
      if (auto* pQuestion = qobject_cast<VorlanGUIToolkit::CWarningDlg*>(pModal);
          pQuestion != nullptr && pQuestion->GetCancelBtn()->isVisible()) {
        m_step = Step::WaitRemove;
        pQuestion->accept();
        return true;
      }
      return false;
    case Step::WaitPreview:
      // The preview is recognised only by its object name.
      if (pModal->objectName() == QLatin1String("m_pDlgRestorePreview")) {
        WritePreview(pModal);
        return true;
      }
      return false;
    default:
      return false;
  }
}

void CRestorePreviewScreenshot::PollBackup() {
  // A missing file also reports size 0, so it fails here too.
  if (QFileInfo(m_strBackupFile).size() <= 0) {
    Fail(tr("the backup was not written"));
    return;
  }
  SelectRow(0);
  auto* pResolution = Find<QComboBox>("m_pComboBoxResolution");
  auto* pPanel = Find<QWidget>("m_pWidgetParam");
  if (pResolution == nullptr || pPanel == nullptr || !pPanel->isEnabled() ||
      pResolution->count() < 2) {
    Fail(tr("the resolution of the first stream ID cannot be changed"));
    return;
  }
  // Picks the next resolution and wraps around: with 3 entries and index 2 selected, index 0 is
  // chosen.
  pResolution->setCurrentIndex((pResolution->currentIndex() + 1) % pResolution->count());
  Print(tr("saving the first stream ID with the resolution %1").arg(pResolution->currentText()));
  m_step = Step::WaitSave;
  ClickDialogButton("m_pBtnSave");
}

void CRestorePreviewScreenshot::PollSave() {
  // With 5 rows, row 4 is selected. The row count is the one read when the dialog opened.
  SelectRow(m_iRows - 1);
  Print(tr("removing the last stream ID"));
  m_step = Step::RemoveQuestion;
  ClickDialogButton("m_pBtnDel");
}

void CRestorePreviewScreenshot::PollRemove() {
  const int iRows = StreamTable()->model()->rowCount();
  // Exactly one row fewer than at the start counts as success.
  if (iRows != m_iRows - 1) {
    Fail(tr("the last stream ID was not removed (%1 stream IDs)").arg(iRows));
    return;
  }
  Print(tr("restoring the backup"));
  m_step = Step::RestoreFile;
  ClickDialogButton("m_pBtnRestore");
}

void CRestorePreviewScreenshot::SelectRow(int iRow) {
  QTableView* pTable = StreamTable();
  pTable->clearSelection();
  pTable->selectRow(iRow);
}

void CRestorePreviewScreenshot::ClickDialogButton(const char* szName) {
  auto* pButton = Find<QAbstractButton>(szName);
  // A missing or disabled button ends the run instead of being clicked.
  if (pButton == nullptr || !pButton->isEnabled()) {
    Fail(tr("the dialog's button %1 cannot be clicked").arg(QLatin1String(szName)));
    return;
  }
  ClickLater(pButton);
}

void CRestorePreviewScreenshot::WritePreview(QWidget* pPreview) {
  if (const auto* pSummary =
          pPreview->findChild<QLabel*>(QStringLiteral("m_pLabelRestoreSummary"))) {
    Print(pSummary->text());
  }
  // Grabs the preview widget as it is drawn, before it closes.
  const QPixmap pixPreview = pPreview->grab();
  const bool bWritten = pixPreview.save(m_strFile, "PNG");
  Print(bWritten ? tr("%1 (%2x%3)").arg(m_strFile).arg(pixPreview.width()).arg(pixPreview.height())
                 : tr("cannot write %1").arg(m_strFile));
  // The closing cancels the preview: nothing is restored.
  Finish(bWritten);
}

}  // namespace VorlanClient
