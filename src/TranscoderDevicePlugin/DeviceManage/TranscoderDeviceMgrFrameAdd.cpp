// The add flows of the management page: one device, an IP region, and the region worker.

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/IpAddress.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>

#include <QPointer>
#include <QStringList>
#include <memory>
#include <utility>

#include "AddTranscoderDialog.h"
#include "DeviceManageDefs.h"
#include "LoginResultWatch.h"
#include "OwnedDialog.h"
#include "TranscoderDeviceMgrFrame.h"
#include "TranscoderDeviceMgrModel.h"
#include "logical/OperationLogTypes.h"

namespace TranscoderDevicePlugin {

// Leaves the add mode to the dialog (kAddModeNone as the fixed mode), so whichever single mode the
// user picks is the one used.
void CTranscoderDeviceMgrFrame::OnBtnAddMoreClicked() {
  RunAdd(kAddModeIPDomain, kAddModeNone, tr("Add"), false);
}

void CTranscoderDeviceMgrFrame::OnAddBtnClickedIpDomain() {
  RunAdd(kAddModeIPDomain, kAddModeIPDomain, tr("IP/Domain"), false);
}

// Only the region slot passes bRegionSlot, so the last row becomes current afterwards even though
// no fixed mode applies.
void CTranscoderDeviceMgrFrame::OnAddBtnClickedIpRegion() {
  RunAdd(kAddModeIPRegion, kAddModeNone, tr("IP Region"), true);
}

void CTranscoderDeviceMgrFrame::OnAddBtnClickedIpServer() {
  RunAdd(kAddModeIPServer, kAddModeIPServer, tr("IP Server"), false);
}

void CTranscoderDeviceMgrFrame::RunAdd(int iDialogMode, int iFixedMode, const QString& strTitle,
                                       bool bRegionSlot) {
  // The limit is checked before the dialog opens; the region worker checks it again against the
  // whole range.
  if (ManagedDeviceCount() >= kMaxManagedDevices) {
    ShowNotice(tr("Devices number already achieved maximum."), true);
    return;
  }
  auto pInfo = std::make_unique<LDEVICE_LOGIN_INFO>();
  bool bAccepted = false;
  {
    COwnedDialog<CAddTranscoderDialog> dialog(this, false, iDialogMode, pInfo.get());
    dialog->SetTitle(strTitle);
    dialog->SetConfirmBtnText(tr("Add"));
    bAccepted = dialog.Exec() == QDialog::Accepted;
    // CloseDialogs can delete the dialog inside its loop; then the page may be gone too, so
    // nothing after this line may touch a member.
    if (dialog.IsGone()) {
      return;  // the host stopped meanwhile
    }
  }
  if (bAccepted) {
    // A region chosen in the dialog goes to the worker whatever slot opened it; modes outside the
    // single range and the region add nothing.
    if (pInfo->iAddMode == kAddModeIPRegion) {
      if (!RunRegionAdd(pInfo.get())) {
        return;
      }
    } else if (pInfo->iAddMode >= kAddModeIPDomain && pInfo->iAddMode <= kAddModeLastSingle) {
      // A fixed mode overrides the one the dialog returned, e.g. the IP Server slot always adds
      // with kAddModeIPServer.
      if (iFixedMode != kAddModeNone) {
        pInfo->iAddMode = iFixedMode;
      }
      AddSingleDevice(*pInfo);
    }
  }
  RefreshBeAdded();
  // Runs even when the dialog was cancelled.
  if (iFixedMode != kAddModeNone || bRegionSlot) {
    SetCurrentDeviceRow(-1);
  }
}

void CTranscoderDeviceMgrFrame::AddSingleDevice(const LDEVICE_LOGIN_INFO& struInfo) {
  unsigned int dwDeviceID = 0;
  if (!m_pDeviceMgrModel->AddDevice(struInfo, false, &dwDeviceID)) {
    ShowError(tr("The device %1 could not be added: %2").arg(struInfo.strName, LastErrorReason()));
    return;
  }
  WriteOperationLog(kLogTypeDeviceAdd, struInfo.strName);
  // A device added without login has no result to wait for, so no login is watched.
  if (struInfo.bNoLogin == 0) {
    WatchLogin(dwDeviceID);
  }
}

bool CTranscoderDeviceMgrFrame::RunRegionAdd(LDEVICE_LOGIN_INFO* pInfo,
                                             void (CTranscoderDeviceMgrFrame::*pfnWorker)()) {
  // The worker reads the caller's info and this row count, both taken here on the GUI thread
  // before it starts.
  m_pBatchInfo = pInfo;
  m_listFailedNames.clear();
  m_iRowCountAtBatchStart = ManagedDeviceCount();
  // The logins of the devices it adds are reported together, once the last result is in.
  m_iBatchLoginGroup = LoginWatch()->OpenGroup();
  // False means the page was deleted during the wait: return before resetting any member.
  if (!RunWait([this, pfnWorker] { (this->*pfnWorker)(); })) {
    return false;
  }
  m_pBatchInfo = nullptr;
  const int iLoginGroup = std::exchange(m_iBatchLoginGroup, 0);
  // The error box runs its own loop, in which the host may delete the page.
  const QPointer<CTranscoderDeviceMgrFrame> pSelf(this);
  ShowFailedAdds();
  if (pSelf == nullptr) {
    return false;  // the host deleted the page while the box was open
  }
  // The group's failed logins are reported together once its last result arrives.
  LoginWatch()->CloseGroup(iLoginGroup);
  return true;
}

void CTranscoderDeviceMgrFrame::ShowFailedAdds() {
  if (m_listFailedNames.isEmpty()) {
    return;
  }
  ShowError(tr("%n device(s) could not be added:", nullptr, m_listFailedNames.size()) +
            QLatin1Char('\n') + m_listFailedNames.join(QLatin1Char('\n')));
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
  const int iAsked = iEnd - iStart + 1;
  // Nothing is added when the whole range does not fit.
  if (m_iRowCountAtBatchStart + iAsked > kMaxManagedDevices) {
    const int iManaged = m_iRowCountAtBatchStart;
    // Blocks the worker until the notice has run on the GUI thread; clearing the failures there
    // keeps ShowFailedAdds silent afterwards.
    QMetaObject::invokeMethod(
        this,
        [this, iAsked, iManaged] {
          if (m_bClosing) {
            return;
          }
          ShowNotice(tr("No device was added: the IP region holds %1 addresses, but %2 of at "
                        "most %3 devices are managed already, so only %4 more can be added.")
                         .arg(iAsked)
                         .arg(iManaged)
                         .arg(kMaxManagedDevices)
                         .arg(qMax(0, kMaxManagedDevices - iManaged)),
                     true);
          m_listFailedNames.clear();
        },
        Qt::BlockingQueuedConnection);
    return;
  }
  const QString strSection = QStringList(listStart.mid(0, 3)).join(QLatin1Char('.'));
  // m_bClosing is rechecked for each address, so the loop stops once the page closes.
  for (int i = iStart; i <= iEnd && !m_bClosing; ++i) {
    const QString strAddress = strSection + QLatin1Char('.') + QString::number(i);
    // An address that does not parse, such as one ending in 256, is skipped without a failure
    // line.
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
  unsigned int dwDeviceID = 0;
  // Logins are grouped only while a range add runs (m_iBatchLoginGroup non-zero); each failure
  // becomes one line for ShowFailedAdds.
  if (m_pDeviceMgrModel->AddDevice(struInfo, false, &dwDeviceID)) {
    WriteOperationLog(kLogTypeDeviceAdd, struInfo.strName);
    if (m_iBatchLoginGroup != 0 && struInfo.bNoLogin == 0) {
      WatchLogin(m_iBatchLoginGroup, dwDeviceID);
    }
    return;
  }
  m_listFailedNames.append(tr("%1: %2").arg(struInfo.strName, LastErrorReason()));
}

}  // namespace TranscoderDevicePlugin
