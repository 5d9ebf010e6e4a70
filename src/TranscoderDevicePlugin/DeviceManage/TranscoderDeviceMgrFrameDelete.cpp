// The delete of managed devices. Deleting a device clears its stream IDs on the device, so
// the confirmation names every device and says so, and every online device is backed up
// first (backups/ of the data directory, without credentials). A device whose backup cannot
// be written is not deleted at all: its row and its stream IDs on the device stay.

#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QItemSelectionModel>

#include "DeviceManageDefs.h"
#include "TranscoderDeviceMgrFrame.h"
#include "TranscoderDeviceMgrModel.h"
#include "logical/OperationLogTypes.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/Backup/PreDeleteBackup.h"
#include "ui_CTranscoderDeviceMgr.h"

namespace TranscoderDevicePlugin {

void CTranscoderDeviceMgrFrame::OnDeleteBtnClicked() {
  m_listSelectedRows = m_pUi->m_pTableViewTranscoderDevice->selectionModel()->selectedRows();
  m_vecDeleteIDs.clear();
  QStringList listNames;
  for (int i = m_listSelectedRows.size() - 1; i >= 0; --i) {
    const QModelIndex miSource = m_pDeviceProxy->mapToSource(m_listSelectedRows[i]);
    const QModelIndex miName = miSource.sibling(miSource.row(), kColumnName);
    m_vecDeleteIDs.push_back(miName.data(kRoleDeviceID).toUInt());
    listNames.prepend(miName.data().toString());
  }
  if (m_vecDeleteIDs.empty()) {
    return;
  }
  // What happens to the stream IDs depends on which devices are online: said as it is.
  size_t nOnline = 0;
  for (const uint32_t dwDeviceID : m_vecDeleteIDs) {
    CTranscoderDeviceManager::DeviceRef srDevice;
    GetDeviceManagerInstance()->GetDevice(srDevice, dwDeviceID);
    nOnline += srDevice && srDevice->IsOnline() ? 1 : 0;
  }
  QString strQuestion;
  if (listNames.size() == 1) {
    strQuestion = nOnline == 1
                      ? tr("Delete the device \"%1\"? Its stream IDs are removed from the device "
                           "too (a backup of them is written first).")
                            .arg(listNames.first())
                      : tr("Delete the device \"%1\"? It is offline: its stream IDs stay on the "
                           "device.")
                            .arg(listNames.first());
  } else {
    const int nDevices = listNames.size();
    strQuestion =
        (nOnline == static_cast<size_t>(nDevices)
             ? tr("Delete these %n devices? Their stream IDs are removed from the devices too "
                  "(a backup of each is written first):",
                  nullptr, nDevices)
         : nOnline == 0
             ? tr("Delete these %n devices? They are offline: their stream IDs stay on the "
                  "devices.",
                  nullptr, nDevices)
             : tr("Delete these %n devices? The stream IDs of the %1 online are removed from "
                  "them too (a backup of each is written first); the offline ones keep theirs:",
                  nullptr, nDevices)
                   .arg(nOnline)) +
        QStringLiteral("\n- ") + listNames.join(QStringLiteral("\n- "));
  }
  if (VorlanGUIToolkit::CWarningDlg::CheckMessageInfo(
          VorlanGUIToolkit::CWarningDlg::EMessageKind::kWarning, strQuestion, this) == 0) {
    return;
  }
  m_listFailedNames.clear();
  m_listDeleteBackups.clear();
  m_listDeleteKept.clear();
  if (!RunWait([this] { DeleteWorker(); })) {
    return;
  }
  RefreshBeAdded();
  const int iOnlyRow = m_listSelectedRows.size() == 1 ? m_listSelectedRows.first().row() : 0;
  SetCurrentDeviceRow(iOnlyRow > 0 ? iOnlyRow - 1 : 0);
  ReportDelete();
}

void CTranscoderDeviceMgrFrame::DeleteWorker() {
  // Worker thread: each device is prepared and deleted on the GUI thread, one at a time;
  // the backup between runs here.
  for (const uint32_t dwDeviceID : m_vecDeleteIDs) {
    if (m_bClosing) {
      return;
    }
    LDEVICE_LOGIN_INFO struInfo;
    m_pDeviceMgrModel->GetLoginInfoByID(dwDeviceID, &struInfo);
    BackupJob job;
    int32_t lUserID = -1;
    QMetaObject::invokeMethod(
        this, [this, dwDeviceID, &job, &lUserID] { PrepareDeleteBackup(dwDeviceID, job, lUserID); },
        Qt::BlockingQueuedConnection);
    if (m_bClosing) {
      return;
    }
    m_bDeleteBackedUp = false;
    if (lUserID >= 0) {
      RunPreDeleteBackup(lUserID, job);
      if (!job.bOk) {
        m_listDeleteKept.append(tr("%1 was not deleted: its backup could not be written (%2). "
                                   "Its stream IDs stay on the device.")
                                    .arg(struInfo.strName, job.strError));
        continue;
      }
      m_listDeleteBackups.append(job.strFile);
      m_bDeleteBackedUp = true;
    }
    emit SignalDeleteDevice(struInfo);
  }
}

void CTranscoderDeviceMgrFrame::PrepareDeleteBackup(uint32_t dwDeviceID, BackupJob& job,
                                                    int32_t& lUserID) {
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (m_bClosing || !GetDeviceManagerInstance()->GetDevice(srDevice, dwDeviceID)) {
    return;
  }
  lUserID = srDevice->GetUserID();
  if (lUserID >= 0) {
    job = PreparePreDeleteBackup(srDevice);
  }
}

void CTranscoderDeviceMgrFrame::OnSignalDeleteDevice(const LDEVICE_LOGIN_INFO struInfo) {
  if (m_bClosing) {
    return;
  }
  // A device that came online after it was found offline has no backup: its stream IDs are
  // not cleared without one.
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (!m_bDeleteBackedUp && GetDeviceManagerInstance()->GetDevice(srDevice, struInfo.dwDeviceID) &&
      srDevice->IsOnline()) {
    m_listDeleteKept.append(tr("%1 was not deleted: it came online during the delete. Try again.")
                                .arg(struInfo.strName));
    return;
  }
  if (m_pDeviceMgrModel->DeleteDevice(struInfo.dwDeviceID)) {
    WriteOperationLog(kLogTypeDeviceDelete, struInfo.strName);
  } else {
    m_listFailedNames.append(struInfo.strName);
    m_listDeleteKept.append(tr("%1 was not deleted: %2").arg(struInfo.strName, LastErrorReason()));
  }
}

void CTranscoderDeviceMgrFrame::ReportDelete() {
  if (!m_listDeleteBackups.isEmpty()) {
    ShowNotice(tr("The stream IDs of %n deleted device(s) were backed up to:", nullptr,
                  m_listDeleteBackups.size()) +
               QLatin1Char('\n') + m_listDeleteBackups.join(QLatin1Char('\n')));
  }
  if (!m_listDeleteKept.isEmpty()) {
    // One line per device, in a text that wraps.
    ShowError(m_listDeleteKept.join(QLatin1Char('\n')));
  }
}

}  // namespace TranscoderDevicePlugin
