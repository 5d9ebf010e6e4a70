#pragma once
// Takes the picture of a restore's preview as a user meets it when a transcoder's
// configuration drifted from its backup: opens the device's configuration dialog
// (CConfigDialogDriver), backs it up with "Back up..." into a file of its own, changes the
// resolution of the first stream ID and saves it, removes the last stream ID, then starts
// "Restore..." from that backup and writes a PNG of the preview (QWidget::grab) before
// cancelling it: the restore itself is never confirmed. The file and passphrase windows the
// buttons open are answered as a user would (no passphrase: the credentials are left out
// and come back from the client's cameras). The device needs at least two stream IDs.
// GUI thread only.

#include <QString>
#include <QTemporaryDir>

#include "ConfigDialogDriver.h"

namespace VorlanClient {

class CRestorePreviewScreenshot : public CConfigDialogDriver {
  Q_OBJECT

 public:
  explicit CRestorePreviewScreenshot(QObject* pParent = nullptr);

  // Starts with the device named |strDevice| in |pPage|; the whole run gives up after
  // |iTimeoutMs|.
  void Start(QWidget* pPage, const QString& strDevice, const QString& strFile, int iTimeoutMs);

 private:
  enum class Step {
    BackupFile,
    BackupPassphrase,
    WaitBackup,
    WaitSave,
    RemoveQuestion,
    WaitRemove,
    RestoreFile,
    RestorePassphrase,
    WaitPreview
  };

  void OnDialogReady() override;
  void OnPoll() override;
  bool OnModalWindow(QWidget* pModal) override;
  void PollBackup();
  void PollSave();
  void PollRemove();
  // Selects the single row |iRow| of the stream table.
  void SelectRow(int iRow);
  void ClickDialogButton(const char* szName);
  void WritePreview(QWidget* pPreview);

  QTemporaryDir m_dirBackup;
  QString m_strBackupFile;
  QString m_strFile;
  int m_iRows = 0;  // stream IDs when the dialog opened
  Step m_step = Step::BackupFile;
};

}  // namespace VorlanClient
