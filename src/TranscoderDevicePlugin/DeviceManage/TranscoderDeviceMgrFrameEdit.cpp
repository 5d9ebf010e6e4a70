// Modify, remote configuration and transcoder configuration of managed devices.

#include <Corelib/Error.h>
#include <PanelModel/DeviceLoginWaitManager.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <VorlanGUIToolkit/TextCodec.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>

#include "AddTranscoderDialog.h"
#include "DeviceManageDefs.h"
#include "OwnedDialog.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderDeviceMgrFrame.h"
#include "TranscoderDeviceMgrModel.h"
#include "logical/OperationLogTypes.h"
#include "logical/StreamConfigExchange.h"
#include "logical/StreamConfigRecords.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/Health/HealthService.h"
#include "ui_CTranscoderDeviceMgr.h"

namespace TranscoderDevicePlugin {

using PanelModel::CPublicClientController;
using VorlanGUIToolkit::ConvertFromUnicode;

void CTranscoderDeviceMgrFrame::OnModifyBtnClicked() {
  // Persistent: the dialog runs an event loop, in which rows may come and go.
  const QPersistentModelIndex miIndex(CurrentSourceIndex());
  if (!miIndex.isValid()) {
    return;
  }
  if (!CPublicClientController::Instance()->CheckOtherOperRight(
          kPermissionDeviceManage, this, CPublicClientController::kRightShowMessage)) {
    return;
  }
  LDEVICE_LOGIN_INFO struInfo;
  m_pDeviceMgrModel->GetLoginInfo(miIndex, &struInfo);
  const QString strName = struInfo.strName;  // a failure names the device as it was
  bool bAccepted = false;
  {
    COwnedDialog<CAddTranscoderDialog> dialog(this, true, kAddModeIPDomain, &struInfo);
    dialog->SetTitle(tr("Modify"));
    dialog->SetConfirmBtnText(tr("Modify"));
    bAccepted = dialog.Exec() == QDialog::Accepted;
    if (dialog.IsGone()) {
      return;  // the host stopped meanwhile
    }
  }
  if (bAccepted) {
    if (!m_pDeviceMgrModel->ModifyDevice(struInfo, miIndex)) {
      ShowError(tr("The device %1 could not be changed: %2").arg(strName, LastErrorReason()));
    } else {
      WriteOperationLog(kLogTypeDeviceModify, struInfo.strName);
      WatchLogin(struInfo.dwDeviceID);
    }
  }
  RefreshBeAdded();
}

void CTranscoderDeviceMgrFrame::OnRemoteCfgBtnClicked() {
  if (m_pUi->m_pTableViewTranscoderDevice->selectionModel()->selectedRows().size() != 1) {
    return;
  }
  LDEVICE_LOGIN_INFO struInfo;
  if (!m_pDeviceMgrModel->GetLoginInfo(CurrentSourceIndex(), &struInfo)) {
    return;
  }
  CPublicClientController* pController = CPublicClientController::Instance();
  if (pController->CheckServerOperRight(kPermissionRemoteConfig, kPluginName, struInfo.dwDeviceID,
                                        kTranscoderCategory, ConvertFromUnicode(struInfo.strName),
                                        this, CPublicClientController::kRightShowMessage)) {
    pController->ShowRemoteConfig(struInfo.dwDeviceID, kTranscoderCategory, this, 0);
  }
}

void CTranscoderDeviceMgrFrame::OnTranscoderCfgBtnClicked() {
  const QModelIndex miIndex = CurrentSourceIndex();
  if (!miIndex.isValid()) {
    return;
  }
  LDEVICE_LOGIN_INFO struInfo;
  if (!m_pDeviceMgrModel->GetLoginInfo(miIndex, &struInfo)) {
    return;
  }
  CPublicClientController* pController = CPublicClientController::Instance();
  if (!pController->CheckServerOperRight(kPermissionRemoteConfig, kPluginName, struInfo.dwDeviceID,
                                         kTranscoderCategory, ConvertFromUnicode(struInfo.strName),
                                         this, CPublicClientController::kRightShowMessage)) {
    return;
  }

  // The login is waited for in a worker, never on the GUI thread. The wait holds a device
  // object of the manager: it is handed back before any dialog opens, while the manager
  // surely exists.
  int iHandle = -1;
  {
    PanelModel::CDeviceLoginWaitManager waitManager;
    if (waitManager.NoWaitLogin(struInfo.dwDeviceID, kTranscoderCategory)) {
      if (!RunWait([&waitManager, &iHandle] { iHandle = waitManager.EmptyWaiteFunction(); })) {
        return;
      }
    } else {
      iHandle = waitManager.GetLoginResult(struInfo.dwDeviceID, kTranscoderCategory);
    }
  }
  // Read before anything else may set this thread's last error.
  const QString strLoginReason = iHandle == -1 ? LastErrorReason() : QString();
  vorlan::IAbstractDevice* pHostDevice =
      pController->GetIDeviceByID(struInfo.dwDeviceID, kTranscoderCategory);
  if (pHostDevice == nullptr) {
    return;
  }
  const QString strHostName = VorlanGUIToolkit::ConvertToUnicode(pHostDevice->GetName());
  if (iHandle == -1) {
    ShowError(tr("Could not log in to the device %1: %2").arg(strHostName, strLoginReason));
    return;
  }
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDevice(srDevice, struInfo.dwDeviceID)) {
    return;
  }
  const int32_t lUserID = srDevice->GetUserID();
  if (lUserID < 0) {
    ShowNotice(tr("Device is not Online"), true);
    return;
  }

  // Device queries block until the device answers: they run under the wait animation.
  int32_t iWorkMode = -1;
  if (!RunWait([lUserID, &iWorkMode] { iWorkMode = ReadWorkMode(lUserID); })) {
    return;
  }
  if (iWorkMode < 0) {
    return;
  }
  // The device's health follows a mode switched since its login.
  srDevice->SetWorkMode(iWorkMode);
  if (CHealthService* pHealth = GetHealthService()) {
    pHealth->NoteWorkMode(srDevice->GetID(), iWorkMode);
  }
  if (iWorkMode != kWorkModeTranscoding) {
    const QPointer<CTranscoderDeviceMgrFrame> pSelf(this);
    VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
        VorlanGUIToolkit::CWarningDlg::EMessageKind::kWarning,
        tr("Work Mode is not match.Please entry to remote config to change work mode."), this);
    if (pSelf != nullptr) {
      OnRemoteCfgBtnClicked();
    }
    return;
  }
  // The reason is the worker's last error: the wait brings it back with the result.
  bool bCapability = false;
  if (!RunWait([srDevice, &bCapability] {
        bCapability = srDevice->GetAudioVideoCompressInfo() != nullptr;
      })) {
    return;
  }
  if (!bCapability) {
    ShowError(tr("The compression capabilities of the device %1 could not be read: %2")
                  .arg(strHostName, LastErrorReason()));
    return;
  }
  COwnedDialog<CTranscoderCfgFrame> frame(srDevice, this);
  frame.Exec();
}

}  // namespace TranscoderDevicePlugin
