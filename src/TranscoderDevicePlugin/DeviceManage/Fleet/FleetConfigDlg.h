#pragma once
// "Apply Profile" of the management page: a profile applied to many stream IDs of many
// stored transcoders at once.
//   - the profiles of the data directory are listed, made, changed and deleted here;
//   - the stream IDs are checked in a tree of the stored devices (CFleetStreamTree);
//   - "Preview" shows per stream ID what the profile would do (set, clamped, unsupported,
//     unchanged, offline) and per device the counts; nothing is written;
//   - "Apply" asks, takes a snapshot of every device it writes to, writes, and shows a
//     progress bar per device and overall; "Cancel" stops before the next batch (what is
//     written stays written and is listed); the snapshot's ID is shown;
//   - "Undo" puts back, from the snapshot of the last apply, the stream IDs it wrote: first
//     its own preview, then, once confirmed, the writes, with the same progress bars.
// Every run works on the device task pool (CProfileFleetRun, CProfileUndoRun); the rows of
// its results are made off the GUI thread and taken by the table in one swap.
// Thread rules: GUI thread only.

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FleetRows.h"
#include "FleetStreamTree.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

namespace TranscoderDevicePlugin {

class CFleetResultModel;
class CPluginDeviceChange;

class CFleetConfigDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CFleetConfigDlg(QWidget* pParent = nullptr);
  ~CFleetConfigDlg() override;

  // The runs; false (and nothing started) when the choice or the profile is missing or a run
  // is going on, or, for Apply and Undo, when the operator declines.
  bool Preview();
  bool Apply();
  bool Undo();
  // Stops an apply before its next batch.
  void Cancel();
  bool IsRunning() const { return m_eStage != EStage::kIdle; }

  // "New...", "Edit..." and "Delete" of the profile list: the editor (CProfileEditDlg) opened
  // on a new profile or the chosen one; the chosen profile's file removed once confirmed.
  void NewProfile();
  void EditProfile();
  bool DeleteProfile();
  // Makes |strName| the chosen profile; false when the list has none of that name.
  bool SelectProfile(const QString& strName);
  // Reads the profiles' folder again, keeping the chosen one where it still is.
  void ReloadProfiles();
  // The snapshot of the last apply ("" before any).
  std::string SnapshotID() const { return m_strSnapshotID; }

  CFleetStreamTree* StreamTree() const { return m_pTree; }
  CFleetResultModel* ResultModel() const { return m_pResultModel; }
  QTableWidget* DeviceTable() const { return m_pDeviceTable; }

  // The question Apply asks for the profile |strProfile| on |vecChosen|: the stream IDs
  // checked and the devices that hold them, and apart the devices checked whole without
  // stored stream IDs (their stream IDs are not known before the run reads them).
  static QString ApplyQuestion(const QString& strProfile,
                               const std::vector<FleetChoice>& vecChosen);

  // Asks the operator to go on with |strQuestion| (replaceable by tests and scripts).
  std::function<bool(const QString& strQuestion)> fnConfirm;

 signals:
  // A run ended and its rows are shown.
  void SignalRunFinished();

 protected:
  void reject() override;

 private:
  enum class EStage { kIdle, kPreview, kApply, kUndoPlan, kUndo };
  // The devices' progress, written by the pool's threads, read by the timer.
  struct Progress;
  struct UndoJob;

  void BuildProfileArea(QWidget* pArea);
  void BuildResultArea(QWidget* pArea);
  void OpenEditor(const TranscodeProfile& profile);
  bool LoadChosenProfile(TranscodeProfile& profile);
  bool StartFleetRun(bool bApply);
  void StartUndoRun(bool bWrite);
  // Runs |fnWork| on a worker of Qt's pool, then |fnThen| here (not when the dialog went).
  void OffGui(std::function<void()> fnWork, std::function<void()> fnThen);
  // The timer's turn: the progress, and the rows of a run that ended.
  void OnTick();
  void CollectFleetRows();
  void CollectUndoRows();
  void RunEnded(const std::shared_ptr<FleetRows>& spRows);
  // After the undo's preview, which would put back |nRestore| stream IDs: asks, then puts
  // back.
  void OnUndoPlanReady(size_t nRestore);
  void SetDeviceRows(const std::vector<QString>& vecNames);
  void UpdateProgress();
  // The apply's status line: reading and snapshot, then writes, with their counts.
  void ShowApplyStep();
  void UpdateButtons();

  CFleetStreamTree* m_pTree = nullptr;
  QListWidget* m_pProfiles = nullptr;
  QPushButton* m_pBtnNew = nullptr;
  QPushButton* m_pBtnEdit = nullptr;
  QPushButton* m_pBtnDelete = nullptr;
  QPushButton* m_pBtnPreview = nullptr;
  QPushButton* m_pBtnApply = nullptr;
  QPushButton* m_pBtnCancel = nullptr;
  QPushButton* m_pBtnUndo = nullptr;
  QLabel* m_pLabelStatus = nullptr;
  QLabel* m_pLabelSnapshot = nullptr;
  QProgressBar* m_pProgressAll = nullptr;
  QTableWidget* m_pDeviceTable = nullptr;
  QTableView* m_pResultView = nullptr;
  CFleetResultModel* m_pResultModel = nullptr;
  QTimer* m_pProgressTimer = nullptr;

  EStage m_eStage = EStage::kIdle;
  bool m_bCloseWhenDone = false;
  std::string m_strSnapshotID;
  std::shared_ptr<CProfileFleetRun> m_spFleetRun;
  std::shared_ptr<Progress> m_spProgress;
  std::shared_ptr<UndoJob> m_spUndo;
  bool m_bCollecting = false;  // the rows of the ended run are being made
  bool m_bCancelling = false;  // the apply was asked to stop: its status line says so
  // The writes of the running apply or undo, per device ID, ended with the stream IDs written.
  std::map<uint32_t, std::unique_ptr<CPluginDeviceChange>> m_mapChanges;
  std::vector<uint32_t> m_vecRunDeviceIDs;  // the run's devices by position
};

}  // namespace TranscoderDevicePlugin
