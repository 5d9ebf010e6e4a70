#pragma once
// The "Back up..." and "Restore..." buttons of the configuration frame and what they do:
// file dialog (starting in the folder used last, at first the data directory's backups/)
// and passphrase (entered twice for a backup), then the device work in a wait watcher's background
// function (the frame stays responsive, its animation runs), the answer applied on the GUI thread
// when the watcher reports the job's end through the event loop. The worker holds its job
// itself: a frame closed meanwhile does not wait for the device, and the answer is dropped. A
// restore shows its preview before anything is written, then lists every stream ID's result in a
// list box (titled "Information", or "Warning" / "Error" when not all went well) and refills the
// frame's table. A finished backup names its file. Thread rules: GUI thread, except the
// ...Worker functions (no widget access).

#include <VorlanGUIToolkit/WaitWatcher.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "service/Backup/BackupJobs.h"

class QPushButton;

namespace TranscoderDevicePlugin {

class CPluginDeviceChange;
class CTranscoderCfgFrame;

namespace details {
// What the workers fill; shared with a running worker, it may outlive the frame. Each job
// overwrites its passphrase when it goes.
struct CfgBackupJobs {
  int32_t lUserID = -1;
  BackupJob backup;
  RestoreJob restore;
  // Every stream ID the table may show after a restore (managed or not), read after the writes.
  std::vector<std::string> vecRefreshIDs;
  StreamConfigRead refreshRead;
};
}  // namespace details

class CTranscoderCfgBackup : public QObject {
  Q_OBJECT

 public:
  // Adds the two buttons to the frame's stream title row (beside "Remove").
  CTranscoderCfgBackup(CTranscoderCfgFrame* pFrame, const TranscoderDeviceRef& srDevice);
  ~CTranscoderCfgBackup() override;

  bool IsBusy() const { return m_waitWatcher.IsRunning(); }
  // The steps after the dialogs (tests call them directly): false when busy.
  bool StartBackup(const QString& strFile, const std::string& strPassphrase);
  bool StartRestore(const QString& strFile, const std::string& strPassphrase);
  // The restore of a configuration version (the drift's "Put back"): the same steps, logged
  // as a put back; the version must be of |strVersionSerial|, the device's serial number.
  bool StartPutBack(const QString& strFile, const std::string& strPassphrase,
                    const std::string& strVersionSerial);
  // Shows the preview; the default runs the dialog modally. Tests replace it.
  std::function<bool(const std::vector<RestoreResult>&, const std::vector<std::string>&)>
      fnConfirmPreview;

 public slots:
  void OnBtnBackupClicked();
  void OnBtnRestoreClicked();
  // The watcher's end of a job (delivered through the event loop once the worker is done).
  void OnWorkFinished();

 private:
  using Jobs = details::CfgBackupJobs;
  static void BackupWorker(Jobs& jobs);
  static void RestorePlanWorker(Jobs& jobs);
  static void RestoreWriteWorker(Jobs& jobs);
  // What the end of each job applies (GUI thread).
  void OnBackupFinished();
  void OnRestorePlanned();
  void OnRestoreFinished();
  bool StartWorker(void (*pfnWorker)(Jobs&), void (CTranscoderCfgBackup::*pfnFinished)());
  bool StartRestoreJob(const QString& strFile, const std::string& strPassphrase,
                       RestoreLogKind eLogKind, const std::string& strVersionSerial);
  // The frame's table from what the worker read after the writes: the entities' stream IDs,
  // then those on the device that no entity holds (no device call).
  void RefillTable();
  // The passphrase from the user; false when the user cancelled.
  bool AskPassphrase(const QString& strPrompt, std::string& strPassphrase);
  // The passphrase of a new backup: one that is set is entered twice and must match (a typing
  // error would seal the credentials for good); false when the user cancelled.
  bool AskNewPassphrase(std::string& strPassphrase);
  // The chosen backup file; empty when the user cancelled. The dialog starts in the folder
  // used last, at first in the data directory's backups/; |strSuggestedName| is a new file's.
  QString AskFile(bool bSave, const QString& strCaption, const QString& strSuggestedName);
  // An error, a warning or an information, with its icon.
  void ShowLines(VorlanGUIToolkit::CWarningDlg::EMessageKind eKind, const QStringList& listLines);
  // "<what failed> <why>".
  static QString FailureText(const QString& strWhat, const QString& strWhy);
  bool ConfirmPreviewDialog(const std::vector<RestoreResult>& vecPlan,
                            const std::vector<std::string>& vecWithoutCredentials);

  CTranscoderCfgFrame* m_pFrame;
  TranscoderDeviceRef m_srDevice;
  // The restore's writes, from before them to the restore's version (drift checks meanwhile
  // say nothing).
  std::unique_ptr<CPluginDeviceChange> m_upDeviceChange;
  QPushButton* m_pBtnBackup = nullptr;
  QPushButton* m_pBtnRestore = nullptr;
  // Touched by one side at a time: prepared on the GUI thread, filled by the worker, applied
  // by the queued slot. The names below are its parts.
  std::shared_ptr<Jobs> m_spJobs;
  int32_t& m_lUserID;
  BackupJob& m_backup;
  RestoreJob& m_restore;
  std::vector<std::string>& m_vecRefreshIDs;
  StreamConfigRead& m_refreshRead;
  void (CTranscoderCfgBackup::*m_pfnFinished)() = nullptr;
  VorlanGUIToolkit::CWaitWatcher m_waitWatcher;
};

}  // namespace TranscoderDevicePlugin
