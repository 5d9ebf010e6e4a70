// The actions of the online list: add devices to the client (one, several, all; also the
// drop on the management list), the network parameters and the default password.

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <VorlanGUIToolkit/TemporaryDataManager.h>
#include <VorlanGUIToolkit/WaitWatcher.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QItemSelectionModel>
#include <memory>

#include "AddTranscoderDialog.h"
#include "DeviceManageDefs.h"
#include "DscoComebackDlg.h"
#include "DscoNetinfoDlg.h"
#include "OnlineDeviceModel.h"
#include "OwnedDialog.h"
#include "TranscoderDeviceMgrFrame.h"
#include "TranscoderDeviceMgrModel.h"
#include "ui_CTranscoderDeviceMgr.h"

namespace TranscoderDevicePlugin {

using PanelModel::CPublicClientController;
using VorlanGUIToolkit::CTemporaryDataManager;
using VorlanGUIToolkit::CUiSingleton;

namespace {

// Checks the device-management permission for pWidget and passes the show-message flag to the
// controller. Callers simply return when this gives false.
bool HasDeviceRight(QWidget* pWidget) {
  return CPublicClientController::Instance()->CheckOtherOperRight(
      kPermissionDeviceManage, pWidget, CPublicClientController::kRightShowMessage);
}

}  // namespace

// A drop onto the management list takes the same path as the Add button: it adds the online list's
// current selection.
void CTranscoderDeviceMgrFrame::OnSignalOnlineDeviceDrop() { OnAddToClient(); }

// Collects the selected rows, mapped from proxy to source. With nothing selected it stops before
// the count check or any dialog. It reads saved credentials under the "Device/" keys, while Add
// All uses the "Transcoder/" keys.
void CTranscoderDeviceMgrFrame::OnAddToClient() {
  if (!HasDeviceRight(this)) {
    return;
  }
  std::vector<LDEVICE_LOGIN_INFO> vecInfos;
  const QModelIndexList listRows = m_pUi->m_pTableViewDsco->selectionModel()->selectedRows();
  for (const QModelIndex& miProxy : listRows) {
    vecInfos.push_back(m_pOnlineModel->LoginInfo(m_pOnlineProxy->mapToSource(miProxy).row()));
  }
  if (vecInfos.empty()) {
    return;
  }
  AddOnlineDevices(std::move(vecInfos), QStringLiteral("Device/UserName"),
                   QStringLiteral("Device/Password"));
}

// An empty list or a declined question (result 0) ends here without a dialog.
void CTranscoderDeviceMgrFrame::OnAddToClientAll() {
  if (m_pOnlineModel->rowCount() == 0) {
    return;
  }
  if (VorlanGUIToolkit::CWarningDlg::CheckMessageInfo(
          VorlanGUIToolkit::CWarningDlg::EMessageKind::kQuestion,
          tr("Are you sure you want to add all online devices?"), this) == 0) {
    return;
  }
  AddOnlineDevices(m_pOnlineModel->AllLoginInfos(), QStringLiteral("Transcoder/UserName"),
                   QStringLiteral("Transcoder/Password"));
}

void CTranscoderDeviceMgrFrame::AddOnlineDevices(std::vector<LDEVICE_LOGIN_INFO> vecInfos,
                                                 const QString& strUserKey,
                                                 const QString& strPasswordKey) {
  // The limit is checked once before any dialog. The batch path checks it again for each device in
  // OnlineBatchWorker, since additions raise the count.
  if (ManagedDeviceCount() >= kMaxManagedDevices) {
    ShowNotice(tr("Devices number already achieved maximum."), true);
    return;
  }
  // Heap record that the dialog fills through its pointer. In the batch path it is also passed to
  // RunRegionAdd.
  auto pInfo = std::make_unique<LDEVICE_LOGIN_INFO>();
  // One device opens the Add dialog prefilled with its address and port; on accept the device is
  // added in IP/domain mode. Two or more devices take the batch path.
  if (vecInfos.size() == 1) {
    *pInfo = vecInfos.front();
    bool bAccepted = false;
    {
      COwnedDialog<CAddTranscoderDialog> dialog(this, false, kAddModeNone, pInfo.get());
      dialog->SetTitle(tr("Add"));
      dialog->SetConfirmBtnText(tr("Add"));
      dialog->SetAddressAndPort(pInfo->strAddress, QString::number(pInfo->wPort));
      bAccepted = dialog.Exec() == QDialog::Accepted;
      // Once the host has stopped, return at once without touching any member.
      if (dialog.IsGone()) {
        return;  // the host stopped meanwhile
      }
    }
    if (bAccepted) {
      pInfo->iAddMode = kAddModeIPDomain;
      AddSingleDevice(*pInfo);
    }
  } else {
    // Starts true so that saved credentials can skip the dialog and still run the batch. Both the
    // user and the password must be non-empty for that; if either is empty, the dialog is shown.
    bool bAccepted = true;
    {
      COwnedDialog<CAddTranscoderDialog> dialog(this, false, kAddModeNone, pInfo.get());
      dialog->SetTitle(tr("Add Encode Servers"));
      dialog->SetConfirmBtnText(tr("Add"));
      dialog->ShowBatchLayout();
      dialog->SetBatchMode(true);
      const CTemporaryDataManager* pTemporary = CUiSingleton<CTemporaryDataManager>::Instance();
      const QString strUser = pTemporary->GetValue(strUserKey, QString()).toString();
      const QString strPassword = pTemporary->GetValue(strPasswordKey, QString()).toString();
      if (!strUser.isEmpty() && !strPassword.isEmpty()) {
        pInfo->strUserName = strUser;
        pInfo->strPassword = strPassword;
        pInfo->bNoLogin = 0;
        pInfo->bLoginFlag = 1;
      } else {
        bAccepted = dialog.Exec() == QDialog::Accepted;
        if (dialog.IsGone()) {
          return;  // the host stopped meanwhile
        }
      }
    }
    if (bAccepted) {
      pInfo->iAddMode = kAddModeNone;
      // The list is moved into a member because the batch worker reads it from another thread. It
      // is cleared again below.
      m_vecOnlineAdds = std::move(vecInfos);
      // A false result means the page was deleted, so return before the clearing below touches
      // members.
      if (!RunRegionAdd(pInfo.get(), &CTranscoderDeviceMgrFrame::OnlineBatchWorker)) {
        return;  // the page was deleted during the wait
      }
    }
  }
  // Also reached when a dialog was declined, so a stale list never survives the call.
  m_vecOnlineAdds.clear();
  SetCurrentDeviceRow(-1);
  RefreshBeAdded();
}

// For each record the worker blocks on a GUI-thread call that checks closing and the device count,
// so bFull is set before it is read. It stops at the first full or closing check, and later
// records are not added. Each record is a copy: it keeps its own address and port and takes the
// user, password and login flag from m_pBatchInfo.
void CTranscoderDeviceMgrFrame::OnlineBatchWorker() {
  // Worker thread: the count and the creation happen on the GUI thread.
  for (LDEVICE_LOGIN_INFO struInfo : m_vecOnlineAdds) {
    bool bFull = false;
    QMetaObject::invokeMethod(
        this,
        [this, &bFull] {
          bFull = m_bClosing || ManagedDeviceCount() >= kMaxManagedDevices;
          if (bFull && !m_bClosing) {
            ShowNotice(tr("Devices number already achieved maximum."), true);
          }
        },
        Qt::BlockingQueuedConnection);
    if (bFull) {
      return;
    }
    struInfo.strUserName = m_pBatchInfo->strUserName;
    struInfo.strPassword = m_pBatchInfo->strPassword;
    struInfo.bLoginFlag = m_pBatchInfo->bLoginFlag;
    emit SignalAddDevice(struInfo);
  }
}

// Succeeds only for exactly one selected row whose source row has a record. It copies the record
// and returns that row's serial number.
bool CTranscoderDeviceMgrFrame::SelectedOnlineRecord(DSCO_ONLINE_DEVICE* pRecord,
                                                     QString* pstrSerial) const {
  const QModelIndexList listRows = m_pUi->m_pTableViewDsco->selectionModel()->selectedRows();
  if (listRows.size() != 1) {
    return false;
  }
  const int iRow = m_pOnlineProxy->mapToSource(listRows.first()).row();
  const DSCO_ONLINE_DEVICE* pKept = m_pOnlineModel->Record(iRow);
  if (pKept == nullptr) {
    return false;
  }
  *pRecord = *pKept;
  *pstrSerial = m_pOnlineModel->Serial(iRow);
  return true;
}

void CTranscoderDeviceMgrFrame::OnModifyNetInfo() {
  if (m_pUi->m_pTableViewDsco->selectionModel()->selectedRows().size() != 1 ||
      !HasDeviceRight(this)) {
    return;
  }
  // The dialog works on a copy bound to the device's serial number: reports that arrive
  // while it is open may move or remove the row, never change which device it acts on.
  DSCO_ONLINE_DEVICE struCopy;
  QString strSerial;
  if (!SelectedOnlineRecord(&struCopy, &strSerial)) {
    return;
  }
  bool bAccepted = false;
  {
    COwnedDialog<CDscoNetinfoDlg> dialog(this, &struCopy);
    bAccepted = dialog.Exec() == QDialog::Accepted;
    if (dialog.IsGone()) {
      return;  // the host stopped meanwhile
    }
  }
  if (bAccepted) {
    // Written back by serial number, so a row that moved or was re-sorted while the dialog was
    // open still updates the right device.
    m_pOnlineModel->SetNetParams(strSerial, struCopy);
  }
}

// Uses the same single-row rule and works on a copy of the record. Nothing from the dialog is
// written back to the model.
void CTranscoderDeviceMgrFrame::OnComeback() {
  DSCO_ONLINE_DEVICE struCopy;
  QString strSerial;
  if (!SelectedOnlineRecord(&struCopy, &strSerial)) {
    return;
  }
  COwnedDialog<CDscoComebackDlg> dialog(this, &struCopy);
  dialog.Exec();
}

}  // namespace TranscoderDevicePlugin
