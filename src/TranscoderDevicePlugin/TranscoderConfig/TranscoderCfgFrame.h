#pragma once
// The configuration dialog of one transcoder: the host's cameras by encode group on the left,
// the device's stream IDs in the middle, the parameters of the selected stream ID on the
// right. Cameras are imported as new stream IDs (a camera with a stream ID on this device is
// skipped), stream IDs removed, and the stream source and transcoding parameters of a stream
// ID (and of its copy targets) saved to the device. Stream IDs on the device that the plug-in
// does not hold (found at login, or read back after an import whose answer was lost) are
// shown as "not managed": they can be removed or taken over.
//
// The dialog is laid out to its texts and resizable: its size, the stream table's columns
// and sort and the splitter between its panes are kept across starts (LayoutMemory). F1 and
// "Help" open the guide's section; Return in the table edits the selected stream; Ctrl+C and
// Ctrl+Shift+C copy the selected rows and their stream IDs.
//
// Every device exchange runs in the wait watcher's background function while the animation
// covers the dialog; the function works only on the shared exchange record (never on the
// dialog), and when the watcher reports its end the On...Finished slot applies the device's
// answer to entities, rows and widgets on the GUI thread. One operation runs at a time. A
// dialog deleted while the device works does not wait for it: that answer is dropped.
// Thread rules: GUI thread, except the ...Worker functions (worker thread, only the record).

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <VorlanGUIToolkit/BaseDialogWithBottom.h>
#include <VorlanGUIToolkit/WaitWatcher.h>

#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TranscoderStreamIDInfoMgrModel.h"
#include "service/StreamIDExchange.h"

namespace Ui {
class CTranscoderCfgFrame;
}
namespace PanelModel {
class CEncodeLogicModel;
}
namespace VorlanGUIToolkit {
class CComboBox;
class CMutilColumnFilterProxyModel;
}  // namespace VorlanGUIToolkit

class QPushButton;
class QSplitter;

namespace TranscoderDevicePlugin {

class CPluginDeviceChange;
class CTableRowsCopy;
class CTranscoderCfgBackup;

namespace details {
// What the background functions exchange with the device; each part is touched by one side
// at a time (prepared on the GUI thread, filled by the worker, applied on the GUI thread).
struct CfgFrameExchanges {
  TranscoderDeviceRef srDevice;
  int32_t lUserID = -1;
  RefreshExchange refresh;
  ImportExchange import;
  DeleteExchange remove;
  SaveExchange save;
  TakeOverExchange takeOver;
  TranscodeSetting struSaveSetting;
  // Entries of refresh.struRead read so far by the first read (written by the worker with
  // release order, read by the GUI thread with acquire order before it reads those entries).
  std::atomic<size_t> nRefreshRead{0};
  // The same for an import: its cameras whose entries are complete (ExchangeImportInSlices).
  std::atomic<size_t> nImportReady{0};
};
}  // namespace details

class CTranscoderCfgFrame : public VorlanGUIToolkit::CBaseDialogWithBottom {
  Q_OBJECT

 public:
  CTranscoderCfgFrame(const TranscoderDeviceRef& srDevice, QWidget* pParent = nullptr);
  ~CTranscoderCfgFrame() override;

  CTranscoderStreamIDInfoMgrModel* GetStreamIDModel() const { return m_pStreamIDModel; }
  const TranscodeSetting& GetSetting() const { return m_struSetting; }
  const std::vector<vorlan::ID>& GetCopyTargets() const { return m_vecCopyTargets; }
  // Whether a device exchange is running (its animation is shown), a backup's or restore's too.
  bool IsBusy() const;
  // Ignored while the device works: its answer must still reach the entities and rows.
  void reject() override;

 public slots:
  void OnBtnImportSelectClicked();
  void OnBtnImportAllClicked();
  void OnBtnRemoveClicked();
  void OnBtnTakeOverClicked();
  void OnBtnAdvancedClicked();
  void OnBtnCopyToClicked();
  void OnBtnSaveClicked();
  void OnShowHideBtnClicked();
  void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
  void OnRowInserted(const QModelIndex& miParent, int iStart, int iEnd);
  void OnRowRemoved(const QModelIndex& miParent, int iStart, int iEnd);
  void OnSortTable(int iColumn);
  void OnSearchStreamID(const QString& strText);
  // Return or a double click on a row: the parameter panel, at its first field.
  void OnStreamActivated(const QModelIndex& miIndex);
  void OnBtnHelpClicked();
  void MaxBitrateChange(int iIndex);
  void OnResolutionChange(int iIndex);
  void OnVideoEncTypeChange(int iIndex);
  void SetSMSState();
  void OnInitFinished();
  void OnImportFinished();
  void OnDeleteFinished();
  void OnSaveFinished();
  void OnTakeOverFinished();

 protected:
  void showEvent(QShowEvent* pEvent) override;

 private:
  using Exchanges = details::CfgFrameExchanges;
  // Background functions of the wait watcher (worker thread).
  static void InitWorker(Exchanges& exchanges);
  static void ImportWorker(Exchanges& exchanges);
  static void DeleteWorker(Exchanges& exchanges);
  static void SaveWorker(Exchanges& exchanges);
  static void TakeOverWorker(Exchanges& exchanges);
  // The device's login handle once it logged in again after |lOldUserID| ended, or -1 after
  // a bounded wait (worker thread).
  static int32_t WaitForNextLogin(const TranscoderDeviceRef& srDevice, int32_t lOldUserID);
  // Runs |pfnWorker| on the shared record; |pfnFinished| applies its answer.
  bool StartWorker(void (*pfnWorker)(Exchanges&), void (CTranscoderCfgFrame::*pfnFinished)());
  void OnWorkFinished();
  // The camera tree and the parameter lists (GUI thread, while the first read runs).
  void SetUpLists();
  // The stream table with its model (empty until the first read) and its copy keys.
  void SetUpStreamTable();
  // TranscoderCfgFrameLayout.cpp: the columns' first widths, the default size, the panes,
  // the tab order and the layout memory.
  void SetUpLayout();
  void SetFirstColumnWidths();
  // What the panes and the table's columns need, within the screen, never below the layout's
  // minimum.
  QSize DefaultSize() const;
  void SetTabOrder();
  // The rows of the first read that the worker has read since the last call (GUI thread).
  void ApplyReadRows();

  void FillLists();
  // The bitrate list and the self-define range of |iResolution|'s capability entry; the
  // chosen rate stays while that entry offers it.
  void FillBitrateList(int iResolution);
  bool SelfDefineChosen() const;
  // After a change to |iResolution| whose bitrate list lacks the rate chosen before
  // (|llBefore|: the list's value, or the stream's own record value when none was chosen):
  // the nearest rate the list offers, with a note beside it.
  void ChooseNearestBitrate(int iResolution, int64_t llBefore, bool bSelfDefinedBefore);
  // "Ranges:[min~max]" of the self-defined bitrate.
  QString SelfDefineRangeText() const;
  void ConnectSignals();
  void StartImport();
  // The version of the stream IDs a delete, save or import wrote (none: nothing was
  // written); the change it began ends.
  void FinishDeviceChange(std::vector<std::string> vecStreamIDs);
  // Applies the next portion of the import's answer; the next turn of the event loop
  // applies the one after, so that a large import never stops the window for long.
  void ApplyImportTurn();
  // While the worker still writes the device: a portion of the cameras it has answered for
  // (GUI thread, under the wait cover).
  void ApplyImportReady();
  void FinishImport(bool bApplied);
  // The row count, and the last row made current.
  void ShowInsertedRows();
  // The tree item an Import Select moves on to: the next camera (a camera was imported) or
  // the next group (a group was); invalid at the end of the tree.
  QModelIndex NextImportItem(const QModelIndex& miImported) const;
  // The parameter panel from the single selected row, or disabled.
  void RefillPanel();
  void ShowRowInPanel(const StreamIDRow& row);
  // Reads the panel's widgets into m_struSetting, whether the panel is shown or hidden.
  void FillSettingFromWidgets();
  // The input checks of a save, whether the panel is shown or hidden; false with a tool tip
  // at the field (the panel is shown for it).
  bool CheckPanelValues();
  // The entity shown in the panel, or -1.
  vorlan::ID CurrentEntityID() const;
  std::vector<vorlan::ID> SelectedEntityIDs() const;
  // The stream IDs of the selected "not managed" rows.
  std::vector<std::string> SelectedUnmanagedIDs() const;
  void UpdateStreamCountLabel();
  void ShowNotice(const QString& strText);
  // |strWhat| at the lower right, with the reason of the calling thread's last error.
  void ShowRefusal(const QString& strWhat);
  // One line per failed item in an "Error" list box.
  // |listMore| is appended to the list.
  void ShowFailures(const CTranscoderStreamIDInfoMgrModel::ErrorMap& mapErrors,
                    const std::function<QString(vorlan::ID)>& fnName, const QString& strWhat,
                    const QStringList& listMore = QStringList());
  // "<stream or camera>: <what failed> <why>", one line of a list box.
  static QString FailureLine(const QString& strWhom, const QString& strWhat, const QString& strWhy);
  QStringList UnmanagedFailureLines(
      const CTranscoderStreamIDInfoMgrModel::UnmanagedErrorMap& mapErrors,
      const QString& strWhat) const;
  // One line per camera an import skipped as it has a stream ID on this device.
  QStringList SkippedLines(const std::vector<vorlan::ID>& vecSkipped) const;
  // "Cam-Zero, Lobby-Zero: skipped. Transcoder does not support Channel-Zero." (the first
  // few named, then how many more).
  static QString ChannelZeroLine(const std::vector<vorlan::ID>& vecChannelZero);
  // "2 imported, 1 skipped." (and how many failed).
  static QString ImportCounts(size_t nImported, size_t nSkipped, size_t nFailed);
  QString StreamName(vorlan::ID idEntity) const;
  // The save's failures, one line per stream ID, with what the device holds after a lost answer.
  void ShowSaveFailures(const CTranscoderStreamIDInfoMgrModel::ErrorMap& mapErrors);
  // The capability-bound values the save wrote ("Resolution: 1280*720, Max Bitrate: ...").
  QString SavedValuesText() const;
  // "Frame Rate: 5 (1) is outside what the device offers at 1920*1080."
  static QString FaultText(const ParamFault& struFault,
                           const AbilityKit::AudioVideoCompressInfo& capability);

  std::unique_ptr<Ui::CTranscoderCfgFrame> m_pUi;
  TranscoderDeviceRef m_srDevice;
  // The delete, save or import running on the device, from before its writes to its version:
  // drift checks that read the device meanwhile say nothing.
  std::unique_ptr<CPluginDeviceChange> m_upDeviceChange;
  AbilityKit::AudioVideoCompressInfo m_compressInfo;
  std::set<int> m_setAutoKeys;
  TranscodeSetting m_struSetting;
  std::vector<vorlan::ID> m_vecPendingCameras;
  std::vector<vorlan::ID> m_vecChannelZeroSkipped;  // of the import being made
  std::vector<vorlan::ID> m_vecCopyTargets;
  int m_iSelfDefineMin = 0;
  int m_iSelfDefineMax = 0;
  bool m_bInitStarted = false;
  bool m_bPanelShown = true;
  PanelModel::CEncodeLogicModel* m_pCameraModel = nullptr;
  CTranscoderStreamIDInfoMgrModel* m_pStreamIDModel = nullptr;
  VorlanGUIToolkit::CMutilColumnFilterProxyModel* m_pStreamIDProxy = nullptr;
  CTranscoderCfgBackup* m_pBackup = nullptr;  // the "Back up..." and "Restore..." buttons
  QPushButton* m_pBtnTakeOver = nullptr;
  CTableRowsCopy* m_pTableCopy = nullptr;

  // Shared with the running worker, which may outlive the dialog; the names below are its
  // parts.
  std::shared_ptr<Exchanges> m_spExchanges;
  int32_t& m_lUserID;
  RefreshExchange& m_refresh;
  ImportExchange& m_import;
  DeleteExchange& m_delete;
  SaveExchange& m_save;
  TakeOverExchange& m_takeOver;
  TranscodeSetting& m_struSaveSetting;
  // An import's answer is applied in portions of about this long, one per turn of the event
  // loop (a camera costs some 0.1 ms: entity, row, log line).
  static constexpr qint64 kImportTurnBudgetMs = 8;
  ImportProgress m_importProgress;
  CTranscoderStreamIDInfoMgrModel::ErrorMap m_mapImportErrors;
  bool m_bApplyingImport = false;
  int m_iRowsBeforeImport = 0;
  QPersistentModelIndex m_miImportNext;  // where the tree moves once the import is applied
  QTimer m_timerImportTurn;              // single shot, 0 ms: the next portion
  QTimer m_timerImportReady;             // while the device is written: cameras ready so far
  QTimer m_timerReadRows;                // while the first read runs: rows read so far
  size_t m_nReadRowsApplied = 0;
  vorlan::ID m_idSaveCurrent = static_cast<vorlan::ID>(-1);
  void (CTranscoderCfgFrame::*m_pfnFinished)() = nullptr;
  VorlanGUIToolkit::CWaitWatcher m_waitWatcher;
};

// The first |nMaxBytes| bytes of |strText| in the local 8-bit encoding, never cut inside a
// character.
std::string CutToLocalBytes(const QString& strText, size_t nMaxBytes);

}  // namespace TranscoderDevicePlugin
