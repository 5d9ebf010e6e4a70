// The health view on the management page: a tab beside the device list. A device chosen in
// the view becomes the device list's current one, so the buttons above act on it; a
// double-click opens the configuration of an online device, else its Modify dialog.

#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>

#include <QTabWidget>
#include <QVBoxLayout>

#include "DeviceManageDefs.h"
#include "HealthView.h"
#include "TranscoderDeviceMgrFrame.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/Health/HealthService.h"
#include "ui_CTranscoderDeviceMgr.h"

namespace TranscoderDevicePlugin {

namespace {
// Tab positions follow the order BuildHealthTab adds the tabs: the device list first, the health
// view second. setTabToolTip, setTabText and setCurrentIndex all rely on that order.
constexpr int kTabDevices = 0;
constexpr int kTabHealth = 1;
}  // namespace

// Moves the device list into a new tab widget and adds the health view as a second tab. Without a
// health service nothing is built, so m_pDeviceTabs and m_pHealthView are not set here, which is
// why ShowHealthView tests for null.
void CTranscoderDeviceMgrFrame::BuildHealthTab() {
  CHealthService* pService = GetHealthService();
  if (pService == nullptr) {
    return;
  }
  QVBoxLayout* pLayout = m_pUi->verticalLayout_2;
  QWidget* pList = m_pUi->m_pTableViewTranscoderDevice;
  // The list's slot is read before the list is removed, so the tab widget goes back into the same
  // place in the layout, with stretch 1.
  const int iAt = pLayout->indexOf(pList);
  pLayout->removeWidget(pList);
  m_pDeviceTabs = new QTabWidget(m_pUi->widget_2);
  m_pDeviceTabs->setObjectName(QStringLiteral("m_pTabDevices"));
  m_pDeviceTabs->setDocumentMode(true);
  m_pDeviceTabs->addTab(pList, tr("Devices"));
  m_pDeviceTabs->setTabToolTip(kTabDevices,
                               tr("The managed devices: add, change, remove and configure them."));
  m_pHealthView = new CHealthView(pService, m_pDeviceTabs);
  m_pDeviceTabs->addTab(m_pHealthView, tr("Health"));
  m_pDeviceTabs->setTabToolTip(kTabHealth,
                               tr("Every device's state with its reason, and the alerts."));
  pLayout->insertWidget(iAt, m_pDeviceTabs, 1);
  // The health view only emits signals; the frame turns them into opening a device, choosing the
  // list's current row and updating the tab's alert count.
  connect(m_pHealthView, &CHealthView::SignalOpenDevice, this,
          &CTranscoderDeviceMgrFrame::OpenDeviceFromHealth);
  connect(m_pHealthView, &CHealthView::SignalCurrentDeviceChanged, this,
          &CTranscoderDeviceMgrFrame::SelectDevice);
  connect(m_pHealthView, &CHealthView::SignalNoticesChanged, this,
          &CTranscoderDeviceMgrFrame::UpdateHealthTabText);
}

void CTranscoderDeviceMgrFrame::ShowHealthView(bool bShow) {
  if (m_pDeviceTabs != nullptr) {
    m_pDeviceTabs->setCurrentIndex(bShow ? kTabHealth : kTabDevices);
  }
}

// Connected in BuildHealthTab only after m_pDeviceTabs exists, and it does not test for null. For
// example, 3 alerts give "Health (3)", while 0 or fewer give plain "Health".
void CTranscoderDeviceMgrFrame::UpdateHealthTabText(int iAlerts) {
  m_pDeviceTabs->setTabText(kTabHealth,
                            iAlerts > 0 ? tr("Health (%1)").arg(iAlerts) : tr("Health"));
}

// Scans the proxy's rows, so only devices the current search lets through can be found. It
// compares the ID role in the name column. If no row matches, the current row stays as it was.
void CTranscoderDeviceMgrFrame::SelectDevice(vorlan::ID idDevice) {
  for (int iRow = 0; iRow < m_pDeviceProxy->rowCount(); ++iRow) {
    const QModelIndex miIndex = m_pDeviceProxy->index(iRow, kColumnName);
    if (miIndex.data(kRoleDeviceID).toUInt() == idDevice) {
      SetCurrentDeviceRow(iRow);
      return;
    }
  }
}

// SelectDevice may find no row, for example when the device is filtered out. The current row is
// therefore read back before acting, because the button handlers act on the current row and must
// not act on another device.
void CTranscoderDeviceMgrFrame::OpenDeviceFromHealth(vorlan::ID idDevice) {
  SelectDevice(idDevice);
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDevice(srDevice, idDevice) ||
      CurrentSourceIndex().data(kRoleDeviceID).toUInt() != idDevice) {
    return;
  }
  // The buttons' enabled state is the gate, so a double-click obeys the same rules as a click. An
  // online device whose configure button is disabled falls back to Modify.
  if (srDevice->IsOnline() && m_pUi->m_pBtnTranscoderCfg->isEnabled()) {
    OnTranscoderCfgBtnClicked();
  } else if (m_pUi->m_pBtnModify->isEnabled()) {
    OnModifyBtnClicked();
  }
}

}  // namespace TranscoderDevicePlugin
