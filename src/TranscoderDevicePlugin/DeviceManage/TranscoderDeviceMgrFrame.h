#pragma once
// The plug-in's management page: the list of managed transcoder devices with add, modify,
// delete, remote configuration and transcoder configuration above, the list of devices
// found on the local network below. Every change to the set of devices goes through the
// management model; batch adds and deletes run their loops in a worker of Qt's thread pool
// under the wait animation and hand each device to the GUI thread through the blocking
// queued self-signals.
// The online list belongs to its model, fed by the discovery session the page holds while
// it is shown.
// Thread rules: GUI thread, except the workers (RegionWorker, DeleteWorker, OnlineBatchWorker).

#include <vorlan/Types.h>

#include <QFrame>
#include <QModelIndexList>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "DeviceLoginInfo.h"
#include "DscoOnlineDevice.h"

namespace Ui {
class CTranscoderDeviceMgr;
}

class QItemSelection;
class QStandardItemModel;
class QTabWidget;

namespace VorlanGUIToolkit {
class CMutilColumnFilterProxyModel;
class CWaitWatcher;
}  // namespace VorlanGUIToolkit

namespace TranscoderDevicePlugin {

struct BackupJob;
class CTranscoderDeviceMgrModel;
class COnlineDeviceModel;
class CDscoSession;
class CHealthView;
class CLoginResultWatch;
struct LoginFailure;

class CTranscoderDeviceMgrFrame : public QFrame {
  Q_OBJECT

 public:
  explicit CTranscoderDeviceMgrFrame(QWidget* pParent = nullptr);
  ~CTranscoderDeviceMgrFrame() override;

  // Enables the buttons by the selections and the user's rights.
  void UpdateButtonState();
  // Deletes every dialog open on the page (add, modify, configuration with its own dialogs,
  // network parameters, default password, remote configuration, messages): their loops
  // return and their callers stop. The host's stop calls it before the page goes.
  void CloseDialogs();
  // The navigation entry of the page ("Transcoder Device"), owned by the page.
  QStandardItemModel* GetNavigationModel() const { return m_pNavigationModel; }
  CTranscoderDeviceMgrModel* GetDeviceMgrModel() const { return m_pDeviceMgrModel; }
  COnlineDeviceModel* GetOnlineModel() const { return m_pOnlineModel; }
  // The running discovery, or null while the page is hidden or discovery did not start.
  CDscoSession* GetDiscoverySession() const { return m_pDscoSession.get(); }
  // The health view beside the device list (TranscoderDeviceMgrFrameHealth.cpp); null when
  // the client runs no health service.
  CHealthView* GetHealthView() const { return m_pHealthView; }
  // Shows the health view (true) or the device list.
  void ShowHealthView(bool bShow);

 signals:
  void SignalAddDevice(const TranscoderDevicePlugin::LDEVICE_LOGIN_INFO pDeviceLoginInfo);
  void SignalDeleteDevice(const TranscoderDevicePlugin::LDEVICE_LOGIN_INFO pDeviceLoginInfo);

 public slots:
  void OnBtnAddMoreClicked();
  void OnAddBtnClickedIpDomain();
  void OnAddBtnClickedIpRegion();
  void OnAddBtnClickedIpServer();
  void OnShowHideBtnClicked();
  void OnSlotDataChanged(const QModelIndex& miIndexBegin, const QModelIndex& miIndexEnd);
  void OnModifyBtnClicked();
  void OnDeleteBtnClicked();
  void OnRemoteCfgBtnClicked();
  void OnTranscoderCfgBtnClicked();
  // "Apply Profile...": the fleet dialog (TranscoderDeviceMgrFrameFleet.cpp).
  void OnApplyProfileBtnClicked();
  void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
  void OnSelectionChangedDsco(const QItemSelection& selected, const QItemSelection& deselected);
  void OnDoubleClicked(const QModelIndex& miIndex);
  void OnDoubleClickedDsco(const QModelIndex& miIndex);
  void OnSortTable(int iColumn);
  void OnSearchDev(const QString& strText);
  void OnRowInserted(const QModelIndex& miParent, int iStart, int iEnd);
  void OnRowRemoved(const QModelIndex& miParent, int iStart, int iEnd);
  void OnRowInsertedDsco(const QModelIndex& miParent, int iStart, int iEnd);
  void OnRowRemovedDsco(const QModelIndex& miParent, int iStart, int iEnd);
  void OnSignalAddDevice(const TranscoderDevicePlugin::LDEVICE_LOGIN_INFO struInfo);
  void OnSignalDeleteDevice(const TranscoderDevicePlugin::LDEVICE_LOGIN_INFO struInfo);
  void OnAddToClient();
  void OnAddToClientAll();
  void OnModifyNetInfo();
  void OnComeback();
  void OnSearchDevOnline(const QString& strText);
  void OnSlotDataChangedOnline(const QModelIndex& miIndexBegin, const QModelIndex& miIndexEnd);
  void OnManualUpdate();
  void OnSortDscoTable(int iColumn);
  void OnSignalOnlineDeviceDrop();
  void OnSignalShowOrHideTranscoderStreamToolTip(QWidget* pParent, vorlan::ID idCamera);
  void OnSetDSCOLog();

 protected:
  void showEvent(QShowEvent* pEvent) override;
  void hideEvent(QHideEvent* pEvent) override;

 private:
  void WatchStorageFailures();
  void BuildDeviceList();
  void BuildOnlineList();
  // The tabs "Devices" and "Health" in the device list's place.
  void BuildHealthTab();
  // Makes the device's row of the device list current (the buttons act on it).
  void SelectDevice(vorlan::ID idDevice);
  // A double-click in the health view: the configuration of an online device, else Modify.
  void OpenDeviceFromHealth(vorlan::ID idDevice);
  void UpdateHealthTabText(int iAlerts);
  void ConnectSignals();
  // The keys of the device list and the page (TranscoderDeviceMgrFrameKeys.cpp): each does
  // what its button does, and only when the button is enabled.
  void BuildKeys();
  // Ctrl+F: the search field of the list that has the focus (the managed devices' else).
  void FocusSearch();
  void ApplyOnlineAreaVisibility(bool bShown);

  void StopDiscovery();
  // Label and "Add all" after a change of the online list.
  void UpdateOnlineCount();
  // The last online row becomes current, but only when no device is selected: a selection
  // follows its device, by serial number, through every change of the list.
  void MoveOnlineCurrentIfNothingSelected();
  // The record of the only selected online row, copied, with its serial number.
  bool SelectedOnlineRecord(DSCO_ONLINE_DEVICE* pRecord, QString* pstrSerial) const;
  // Adds the devices of |vecInfos| (one: the add dialog; several: the batch worker with the
  // credentials stored under |strUserKey| and |strPasswordKey|).
  void AddOnlineDevices(std::vector<LDEVICE_LOGIN_INFO> vecInfos, const QString& strUserKey,
                        const QString& strPasswordKey);
  void OnlineBatchWorker();

  // The add flow of slots 1 to 4: |iDialogMode| is the dialog's add mode; |iFixedMode|
  // (kAddModeNone for none) the mode a single add uses; |strTitle| the dialog's title.
  void RunAdd(int iDialogMode, int iFixedMode, const QString& strTitle, bool bRegionSlot);
  // Creates one device on the GUI thread; shows the failure.
  void AddSingleDevice(const LDEVICE_LOGIN_INFO& struInfo);
  // Runs RegionWorker under the wait animation, then reports the devices that failed.
  // |pfnWorker| is RegionWorker or OnlineBatchWorker. False when the page was deleted
  // meanwhile (see RunWait).
  bool RunRegionAdd(LDEVICE_LOGIN_INFO* pInfo, void (CTranscoderDeviceMgrFrame::*pfnWorker)() =
                                                   &CTranscoderDeviceMgrFrame::RegionWorker);
  void RegionWorker();
  // Deletes the devices of m_vecDeleteIDs; an online device is backed up first (its stream
  // IDs are cleared on the device), and kept when its backup cannot be written.
  void DeleteWorker();
  // GUI thread: the backup job of an online device, |lUserID| -1 when it is offline.
  void PrepareDeleteBackup(uint32_t dwDeviceID, BackupJob& job, int32_t& lUserID);
  // After the delete: the backups written and the devices kept.
  void ReportDelete();
  // Runs |fnWork| in a worker under the wait animation. False when the host deleted the page
  // during the wait: the caller returns at once and touches no member.
  bool RunWait(std::function<void()> fnWork);

  int ManagedDeviceCount() const;
  // Row |iRow| of the management proxy becomes current; the last row for -1.
  void SetCurrentDeviceRow(int iRow);
  // The management model's index behind the view's current index.
  QModelIndex CurrentSourceIndex() const;
  void UpdateDeviceCountLabel();
  // Rewrites the online list's "Be Added" column.
  void RefreshBeAdded();
  // A notice at the screen's corner, titled "Information", or "Warning" with |bWarning|.
  void ShowNotice(const QString& strText, bool bWarning = false);
  // A message box titled "Error".
  void ShowError(const QString& strText);
  // Why the last call on this thread failed, in the host's words.
  static QString LastErrorReason();
  // "N device(s) could not be added:" and one line per failed device, in a box titled "Error".
  void ShowFailedAdds();
  // The login that follows an add or a modify (TranscoderDeviceMgrFrameLoginReport.cpp): its
  // failure is said once, when the result arrives. The watch is made on first use.
  CLoginResultWatch* LoginWatch();
  // The next login result of the device counts for |iGroup|, unless it is online already.
  void WatchLogin(int iGroup, unsigned int dwDeviceID);
  // A group of its own for one device.
  void WatchLogin(unsigned int dwDeviceID);
  // One "Error" box: the device and the reason, or a line per device of a range add.
  void ReportFailedLogins(const std::vector<LoginFailure>& vecFailures);
  static void WriteOperationLog(int iLogType, const QString& strName);

  std::unique_ptr<Ui::CTranscoderDeviceMgr> m_pUi;
  CTranscoderDeviceMgrModel* m_pDeviceMgrModel = nullptr;
  VorlanGUIToolkit::CMutilColumnFilterProxyModel* m_pDeviceProxy = nullptr;
  QStringList m_listFailedNames;  // one "name: reason" line per device that failed
  LDEVICE_LOGIN_INFO* m_pBatchInfo = nullptr;
  int m_iBatchLoginGroup = 0;  // the logins of the running range add; 0 outside one
  CLoginResultWatch* m_pLoginWatch = nullptr;
  int m_iRowCountAtBatchStart = 0;
  QModelIndexList m_listSelectedRows;
  std::vector<uint32_t> m_vecDeleteIDs;
  QStringList m_listDeleteBackups;  // the files written before the delete
  QStringList m_listDeleteKept;     // one line per device kept for want of a backup
  bool m_bDeleteBackedUp = false;   // the device handed to OnSignalDeleteDevice has a backup
  // The waits in progress; the destructor cancels them and waits for their workers, which
  // stop handing work to the page once it closes.
  std::vector<VorlanGUIToolkit::CWaitWatcher*> m_vecWaits;
  std::atomic<bool> m_bClosing{false};
  bool m_bOnlineShown = true;
  bool m_bDeviceRight = false;
  // Counts stream tool tip requests: only the answer to the latest one is shown.
  uint64_t m_ullToolTipRequest = 0;

  COnlineDeviceModel* m_pOnlineModel = nullptr;
  VorlanGUIToolkit::CMutilColumnFilterProxyModel* m_pOnlineProxy = nullptr;
  std::unique_ptr<CDscoSession> m_pDscoSession;     // while shown and started
  bool m_bOnlineHadSelection = false;               // before the rows now inserted or removed
  std::vector<LDEVICE_LOGIN_INFO> m_vecOnlineAdds;  // the batch of an online add

  QStandardItemModel* m_pNavigationModel = nullptr;
  QTabWidget* m_pDeviceTabs = nullptr;   // with the health service only
  CHealthView* m_pHealthView = nullptr;  // its second tab
};

}  // namespace TranscoderDevicePlugin
