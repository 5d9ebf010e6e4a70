// The add flows of the management page: one device, an IP region, and the region worker.

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/IpAddress.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>

#include <QStringList>
#include <memory>

#include "AddTranscoderDialog.h"
#include "DeviceManageDefs.h"
#include "OwnedDialog.h"
#include "TranscoderDeviceMgrFrame.h"
#include "TranscoderDeviceMgrModel.h"
#include "logical/OperationLogTypes.h"

namespace TranscoderDevicePlugin {

void CTranscoderDeviceMgrFrame::OnBtnAddMoreClicked() {
  RunAdd(kAddModeIPDomain, kAddModeNone, tr("Add"), false);
}

void CTranscoderDeviceMgrFrame::OnAddBtnClickedIpDomain() {
  RunAdd(kAddModeIPDomain, kAddModeIPDomain, tr("IP/Domain"), false);
}

void CTranscoderDeviceMgrFrame::OnAddBtnClickedIpRegion() {
  RunAdd(kAddModeIPRegion, kAddModeNone, tr("IP Region"), true);
}

void CTranscoderDeviceMgrFrame::OnAddBtnClickedIpServer() {
  RunAdd(kAddModeIPServer, kAddModeIPServer, tr("IP Server"), false);
}

void CTranscoderDeviceMgrFrame::RunAdd(int iDialogMode, int iFixedMode, const QString& strTitle,
                                       bool bRegionSlot) {
  if (ManagedDeviceCount() >= kMaxManagedDevices) {
    ShowNotice(tr("Devices number already achieved maximum."));
    return;
  }
  auto pInfo = std::make_unique<LDEVICE_LOGIN_INFO>();
  bool bAccepted = false;
  {
    COwnedDialog<CAddTranscoderDialog> dialog(this, false, iDialogMode, pInfo.get());
    dialog->SetTitle(strTitle);
    dialog->SetConfirmBtnText(tr("Add"));
    bAccepted = dialog.Exec() == QDialog::Accepted;
    if (dialog.IsGone()) {
      return;  // the host stopped meanwhile
    }
  }
  if (bAccepted) {
    if (pInfo->iAddMode == kAddModeIPRegion) {
      const QString strHeader =
          bRegionSlot ? tr("Add failed!") + QLatin1Char(' ') + tr("The failed device(s) are:")
                      : QString();
      if (!RunRegionAdd(pInfo.get(), strHeader)) {
        return;
      }
    } else if (pInfo->iAddMode >= kAddModeIPDomain && pInfo->iAddMode <= kAddModeLastSingle) {
      if (iFixedMode != kAddModeNone) {
        pInfo->iAddMode = iFixedMode;
      }
      AddSingleDevice(*pInfo);
    }
  }
  RefreshBeAdded();
  if (iFixedMode != kAddModeNone || bRegionSlot) {
    SetCurrentDeviceRow(-1);
  }
}

void CTranscoderDeviceMgrFrame::AddSingleDevice(const LDEVICE_LOGIN_INFO& struInfo) {
  if (!m_pDeviceMgrModel->AddDevice(struInfo, false)) {
    ShowLastError(QString(), tr("create device failed!"));
    return;
  }
  WriteOperationLog(kLogTypeDeviceAdd, struInfo.strName);
}

bool CTranscoderDeviceMgrFrame::RunRegionAdd(LDEVICE_LOGIN_INFO* pInfo,
                                             const QString& strFailedHeader,
                                             void (CTranscoderDeviceMgrFrame::*pfnWorker)()) {
  m_pBatchInfo = pInfo;
  m_listFailedNames.clear();
  m_iRowCountAtBatchStart = ManagedDeviceCount();
  if (!RunWait([this, pfnWorker] { (this->*pfnWorker)(); })) {
    return false;
  }
  m_pBatchInfo = nullptr;
  if (!m_listFailedNames.isEmpty()) {
    QString strText = strFailedHeader;
    for (const QString& strName : m_listFailedNames) {
      strText += QLatin1Char('\n') + strName;
    }
    ShowNotice(strText);
  }
  return true;
}

void CTranscoderDeviceMgrFrame::RegionWorker() {
  // Worker thread: the devices are created on the GUI thread, one at a time.
  LDEVICE_LOGIN_INFO struInfo = *m_pBatchInfo;
  const QStringList listStart = struInfo.strAddress.split(QLatin1Char('.'));
  const QStringList listEnd = struInfo.strEndIP.split(QLatin1Char('.'));
  if (listStart.size() != 4 || listEnd.size() != 4) {
    return;
  }
  const int iStart = listStart[3].toInt();
  const int iEnd = listEnd[3].toInt();
  if (m_iRowCountAtBatchStart + (iEnd - iStart + 1) > kMaxManagedDevices) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (m_bClosing) {
            return;
          }
          ShowNotice(tr("Devices number will achieve maximum."));
          m_listFailedNames.clear();
        },
        Qt::BlockingQueuedConnection);
    return;
  }
  const QString strSection = QStringList(listStart.mid(0, 3)).join(QLatin1Char('.'));
  for (int i = iStart; i <= iEnd && !m_bClosing; ++i) {
    const QString strAddress = strSection + QLatin1Char('.') + QString::number(i);
    if (!VorlanGUIToolkit::ParseIp4(strAddress)) {
      continue;
    }
    struInfo.strAddress = strAddress;
    struInfo.strName = strAddress;
    struInfo.iAddMode = kAddModeIPDomain;
    emit SignalAddDevice(struInfo);
  }
}

void CTranscoderDeviceMgrFrame::OnSignalAddDevice(const LDEVICE_LOGIN_INFO struInfo) {
  if (m_bClosing) {
    return;
  }
  if (m_pDeviceMgrModel->AddDevice(struInfo, false)) {
    WriteOperationLog(kLogTypeDeviceAdd, struInfo.strName);
    return;
  }
  m_listFailedNames.append(struInfo.strName + QLatin1Char(':') +
                           PanelModel::CPublicClientController::Instance()->GetErrorInfo());
}

}  // namespace TranscoderDevicePlugin
