// The actions of the online list: add devices to the client (one, several, all; also the
// drop on the management list), the network parameters and the default password.

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <VorlanGUIToolkit/TemporaryDataManager.h>
#include <VorlanGUIToolkit/WaitWatcher.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <memory>

#include "AddTranscoderDialog.h"
#include "DeviceManageDefs.h"
#include "DscoComebackDlg.h"
#include "DscoNetinfoDlg.h"
#include "TranscoderDeviceMgrFrame.h"
#include "TranscoderDeviceMgrModel.h"
#include "ui_CTranscoderDeviceMgr.h"

namespace TranscoderDevicePlugin {

using PanelModel::CPublicClientController;
using VorlanGUIToolkit::CTemporaryDataManager;
using VorlanGUIToolkit::CUiSingleton;

namespace {

LDEVICE_LOGIN_INFO OnlineLoginInfo(const QString& strAddress, int iPort) {
  LDEVICE_LOGIN_INFO struInfo;
  struInfo.strName = strAddress;
  struInfo.strAddress = strAddress;
  struInfo.iAddMode = kAddModeIPDomain;
  struInfo.wPort = static_cast<uint16_t>(iPort);
  return struInfo;
}

bool HasDeviceRight(QWidget* pWidget) {
  return CPublicClientController::Instance()->CheckOtherOperRight(
      kPermissionDeviceManage, pWidget, CPublicClientController::kRightShowMessage);
}

}  // namespace

void CTranscoderDeviceMgrFrame::OnSignalOnlineDeviceDrop() { OnAddToClient(); }

void CTranscoderDeviceMgrFrame::OnAddToClient() {
  if (!HasDeviceRight(this)) {
    return;
  }
  std::vector<LDEVICE_LOGIN_INFO> vecInfos;
  const QModelIndexList listRows = m_pUi->m_pTableViewDsco->selectionModel()->selectedRows();
  for (const QModelIndex& miProxy : listRows) {
    const QModelIndex miSource = m_pOnlineProxy->mapToSource(miProxy);
    vecInfos.push_back(
        OnlineLoginInfo(m_pOnlineModel->index(miSource.row(), kOnlineColumnIP).data().toString(),
                        m_pOnlineModel->index(miSource.row(), kOnlineColumnPort).data().toInt()));
  }
  if (vecInfos.empty()) {
    return;
  }
  AddOnlineDevices(std::move(vecInfos), QStringLiteral("Device/UserName"),
                   QStringLiteral("Device/Password"));
}

void CTranscoderDeviceMgrFrame::OnAddToClientAll() {
  if (m_pOnlineModel->rowCount() == 0) {
    return;
  }
  if (VorlanGUIToolkit::CWarningDlg::CheckMessageInfo(
          tr("Information"), tr("Are you sure you want to add all online devices?"), this) == 0) {
    return;
  }
  std::vector<LDEVICE_LOGIN_INFO> vecInfos;
  for (int iRow = 0; iRow < m_pOnlineModel->rowCount(); ++iRow) {
    const QModelIndex miIP = m_pOnlineModel->index(iRow, kOnlineColumnIP);
    vecInfos.push_back(OnlineLoginInfo(miIP.data().toString(), miIP.data(kRoleOnlinePort).toInt()));
  }
  AddOnlineDevices(std::move(vecInfos), QStringLiteral("Transcoder/UserName"),
                   QStringLiteral("Transcoder/Password"));
}

void CTranscoderDeviceMgrFrame::AddOnlineDevices(std::vector<LDEVICE_LOGIN_INFO> vecInfos,
                                                 const QString& strUserKey,
                                                 const QString& strPasswordKey) {
  if (ManagedDeviceCount() >= kMaxManagedDevices) {
    ShowNotice(tr("Devices number already achieved maximum."));
    return;
  }
  auto pInfo = std::make_unique<LDEVICE_LOGIN_INFO>();
  if (vecInfos.size() == 1) {
    *pInfo = vecInfos.front();
    bool bAccepted = false;
    {
      CAddTranscoderDialog dialog(this, false, 0, pInfo.get());
      dialog.SetTitle(tr("Add"));
      dialog.SetConfirmBtnText(tr("Add"));
      dialog.SetAddressAndPort(pInfo->strAddress, QString::number(pInfo->wPort));
      bAccepted = dialog.exec() == QDialog::Accepted;
    }
    if (bAccepted) {
      pInfo->iAddMode = kAddModeIPDomain;
      AddSingleDevice(*pInfo);
    }
  } else {
    bool bAccepted = true;
    {
      CAddTranscoderDialog dialog(this, false, 0, pInfo.get());
      dialog.SetTitle(tr("Add Encode Servers"));
      dialog.SetConfirmBtnText(tr("Add"));
      dialog.ShowBatchLayout();
      dialog.SetBatchMode(true);
      const CTemporaryDataManager* pTemporary = CUiSingleton<CTemporaryDataManager>::Instance();
      const QString strUser = pTemporary->GetValue(strUserKey, QString()).toString();
      const QString strPassword = pTemporary->GetValue(strPasswordKey, QString()).toString();
      if (!strUser.isEmpty() && !strPassword.isEmpty()) {
        pInfo->strUserName = strUser;
        pInfo->strPassword = strPassword;
        pInfo->bNoLogin = 0;
        pInfo->bLoginFlag = 1;
      } else {
        bAccepted = dialog.exec() == QDialog::Accepted;
      }
    }
    if (bAccepted) {
      pInfo->iAddMode = 0;
      m_vecOnlineAdds = std::move(vecInfos);
      if (!RunRegionAdd(pInfo.get(), QString(), &CTranscoderDeviceMgrFrame::OnlineBatchWorker)) {
        return;  // the page was deleted during the wait
      }
    }
  }
  m_vecOnlineAdds.clear();
  SetCurrentDeviceRow(-1);
  RefreshBeAdded();
}

void CTranscoderDeviceMgrFrame::OnlineBatchWorker() {
  // Worker thread: the count and the creation happen on the GUI thread.
  for (LDEVICE_LOGIN_INFO struInfo : m_vecOnlineAdds) {
    bool bFull = false;
    QMetaObject::invokeMethod(
        this,
        [this, &bFull] {
          bFull = m_bClosing || ManagedDeviceCount() >= kMaxManagedDevices;
          if (bFull && !m_bClosing) {
            ShowNotice(tr("Devices number already achieved maximum."));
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

DSCO_ONLINE_DEVICE* CTranscoderDeviceMgrFrame::SelectedOnlineRecord(int* piRow) const {
  const QModelIndexList listRows = m_pUi->m_pTableViewDsco->selectionModel()->selectedRows();
  if (listRows.size() != 1 || m_vecOnlineDevices.empty()) {
    return nullptr;
  }
  const int iRow = m_pOnlineProxy->mapToSource(listRows.first()).row();
  *piRow = iRow;
  DSCO_ONLINE_DEVICE* pRecord = FindOnlineRecord(
      m_pOnlineModel->index(iRow, kOnlineColumnSerial).data(kRoleOnlineSerial).toString());
  return pRecord != nullptr ? pRecord : m_vecOnlineDevices.front().get();
}

void CTranscoderDeviceMgrFrame::OnModifyNetInfo() {
  int iRow = -1;
  if (m_pUi->m_pTableViewDsco->selectionModel()->selectedRows().size() != 1 ||
      !HasDeviceRight(this)) {
    return;
  }
  DSCO_ONLINE_DEVICE* pRecord = SelectedOnlineRecord(&iRow);
  if (pRecord == nullptr) {
    return;
  }
  // The dialog's event loop may let reports remove the record; it edits a copy.
  const QString strSerial = DSCO_FIELD_TEXT(*pRecord, szSerialNumber);
  DSCO_ONLINE_DEVICE struCopy = *pRecord;
  bool bAccepted = false;
  {
    CDscoNetinfoDlg dialog(this, &struCopy);
    bAccepted = dialog.exec() == QDialog::Accepted;
  }
  pRecord = FindOnlineRecord(strSerial);
  if (!bAccepted || pRecord == nullptr) {
    return;
  }
  *pRecord = struCopy;
  iRow = FindOnlineRow(strSerial);
  if (iRow >= 0) {
    FillOnlineRow(iRow, QString(), DSCO_FIELD_TEXT(*pRecord, szIPv4Address), QString(),
                  pRecord->dwPort);
  }
}

void CTranscoderDeviceMgrFrame::OnComeback() {
  int iRow = -1;
  DSCO_ONLINE_DEVICE* pRecord = SelectedOnlineRecord(&iRow);
  if (pRecord == nullptr) {
    return;
  }
  DSCO_ONLINE_DEVICE struCopy = *pRecord;
  CDscoComebackDlg dialog(this, &struCopy);
  dialog.exec();
}

}  // namespace TranscoderDevicePlugin
