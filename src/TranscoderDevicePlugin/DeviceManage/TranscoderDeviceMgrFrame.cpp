/*
 * The transcoder management page: a sorted, filterable list of managed devices above a collapsible
 * list of devices found online, with buttons enabled by selection and operator rights. The
 * constructor builds the managed list first, then connects signals to its model and selection,
 * then builds the online list, the keys and the button states. Long work goes through RunWait,
 * which registers its watcher so the destructor can cancel it. The destructor closes dialogs,
 * drops the storage handlers, cancels waits and stops discovery before the models go; database
 * failures and lock waits reach the GUI thread as queued notices.
 */
#include "TranscoderDeviceMgrFrame.h"

#include <Corelib/Error.h>
#include <PanelModel/ClientConfigManager.h>
#include <PanelModel/InformationMgr.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <VorlanGUIToolkit/RegExpValidator.h>
#include <VorlanGUIToolkit/TextCodec.h>
#include <VorlanGUIToolkit/WaitWatcher.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <algorithm>
#include <utility>

#include "ColumnFit.h"
#include "DatabaseSession/StorageErrors.h"
#include "DatabaseSession/WaitingWrites.h"
#include "DeviceManageDefs.h"
#include "DscoSession.h"
#include "OnlineDeviceModel.h"
#include "OwnedDialog.h"
#include "TranscoderDeviceMgrModel.h"
#include "Ui/LayoutMemory.h"
#include "UiResources.h"
#include "ui_CTranscoderDeviceMgr.h"

// The plug-in's images and style sheet live in a static library; they are registered
// before the first page needs them.
static void InitPluginResources() { Q_INIT_RESOURCE(TranscoderDevicePlugin); }

namespace TranscoderDevicePlugin {

using PanelModel::CClientConfigManager;
using PanelModel::CInformationMgr;
using PanelModel::CPublicClientController;
using VorlanGUIToolkit::CMutilColumnFilterProxyModel;
using VorlanGUIToolkit::CRegExpValidator;
using VorlanGUIToolkit::CUiSingleton;

namespace {

// While the online area is shown, the toggle button carries the Hide image; kStyleOnlineHidden
// gives it the Show image.
const char* const kStyleOnlineShown =
    "QPushButton{border: none;margin:0;border-image:url(:/Vorlan/Alarm/Images/Alarm/Hide.png); }";
// Stretch factors of the management list (0) and the online area (1) while the online area
// is shown, and while it is hidden.
constexpr int kStretchManagedShown = 2;
// With the area shown the managed list and the online area share the height 2:1; hidden, the
// stretches 1:0 give the managed list all of it.
constexpr int kStretchOnlineShown = 1;
constexpr int kStretchManagedAlone = 1;
constexpr int kStretchOnlineHidden = 0;
// Initial widths of the management list's first columns (name, IP, serial number).
constexpr int kDeviceColumnWidths[] = {100, 100, 300};

const char* const kStyleOnlineHidden =
    "QPushButton{border: none;margin:0;border-image:url(:/Vorlan/Alarm/Images/Alarm/Show.png); }";

}  // namespace

CTranscoderDeviceMgrFrame::CTranscoderDeviceMgrFrame(QWidget* pParent)
    : QFrame(pParent), m_pUi(std::make_unique<Ui::CTranscoderDeviceMgr>()) {
  // Before setupUi, whose widgets may load the plug-in's images.
  InitPluginResources();
  RegisterDeviceLoginInfoMetaType();
  m_pUi->setupUi(this);
  m_pUi->verticalLayout->setStretch(0, kStretchManagedShown);
  m_pUi->verticalLayout->setStretch(1, kStretchOnlineShown);

  // Before ConnectSignals: the model and the view's selection model it connects to exist only
  // after setModel.
  BuildDeviceList();
  ConnectSignals();
  BuildHealthTab();
  m_pUi->m_pLineEditSearch->setValidator(new CRegExpValidator(CRegExpValidator::KIND_NAME, this));

  if (!CUiSingleton<CClientConfigManager>::Instance()->IsShowDscoList()) {
    ApplyOnlineAreaVisibility(false);
  }
  UpdateDeviceCountLabel();

  BuildOnlineList();
  // On an empty list index(0, 0) is invalid, and the view is left with no current row.
  SetCurrentDeviceRow(0);
  m_pUi->label_2->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_pUi->label_2, &QWidget::customContextMenuRequested, this,
          &CTranscoderDeviceMgrFrame::OnSetDSCOLog);

  m_pNavigationModel = new QStandardItemModel(this);
  auto* pItem =
      new QStandardItem(QIcon(QString::fromLatin1(kIconTranscoder)), tr("Transcoder Device"));
  pItem->setEditable(false);
  m_pNavigationModel->appendRow(pItem);

  // Called last so button states see both lists and their models.
  BuildKeys();
  UpdateButtonState();
  WatchStorageFailures();
}

CTranscoderDeviceMgrFrame::~CTranscoderDeviceMgrFrame() {
  // Before anything of the page goes: an open dialog still uses it.
  CloseDialogs();
  // Empty handlers first, so no new notice is queued for a page that is going.
  SetStorageFailureHandler({});
  SetWritesWaitHandler({});
  // The host may delete the page while one of its waits turns the event loop: every member
  // stays until the workers have returned, and what they still hand over is dropped.
  m_bClosing = true;
  // A copy is walked, so the loop does not depend on m_vecWaits while each wait ends.
  const std::vector<VorlanGUIToolkit::CWaitWatcher*> vecWaits = m_vecWaits;
  for (VorlanGUIToolkit::CWaitWatcher* pWait : vecWaits) {
    pWait->CancelAndWait();
  }
  StopDiscovery();
  // The model stops observing and logs the devices out before the views go.
  m_pUi->m_pTableViewTranscoderDevice->setModel(nullptr);
  // The proxy first, since it still refers to the model as its source.
  delete m_pDeviceProxy;
  m_pDeviceProxy = nullptr;
  // The model is a child of the view but is deleted here, before the UI's widgets go.
  delete m_pDeviceMgrModel;
  m_pDeviceMgrModel = nullptr;
}

void CTranscoderDeviceMgrFrame::CloseDialogs() { CloseOwnedDialogs(this); }

bool CTranscoderDeviceMgrFrame::RunWait(std::function<void()> fnWork) {
  VorlanGUIToolkit::CWaitWatcher watcher;
  // Registered so the destructor can cancel this wait while Run turns the event loop.
  m_vecWaits.push_back(&watcher);
  const bool bRan = watcher.Run(std::move(fnWork), this, QString::fromLatin1(kWaitAnimation),
                                tr("Processing..."));
  if (watcher.IsCancelled()) {
    // Callers must then return at once without touching members.
    return false;  // only the destructor cancels: the page is gone
  }
  // The watcher was pushed above and only this call removes it, so find always succeeds here.
  m_vecWaits.erase(std::find(m_vecWaits.begin(), m_vecWaits.end(), &watcher));
  return bRan;
}

void CTranscoderDeviceMgrFrame::BuildDeviceList() {
  CTableViewWithStatus* pView = m_pUi->m_pTableViewTranscoderDevice;
  // The model's parent is the view, the proxy's parent is the page.
  m_pDeviceMgrModel = new CTranscoderDeviceMgrModel(pView);
  m_pDeviceProxy = new CMutilColumnFilterProxyModel(this);
  m_pDeviceProxy->setSourceModel(m_pDeviceMgrModel);
  pView->setModel(m_pDeviceProxy);
  pView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  pView->setSortingEnabled(true);
  pView->sortByColumn(0, Qt::AscendingOrder);
  // Keeps the header's arrow in step with the proxy's sort on column 0.
  pView->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
  int iColumn = 0;
  for (const int iWidth : kDeviceColumnWidths) {
    // Columns 0, 1 and 2 get 100, 100 and 300 pixels; the last section still stretches.
    pView->setColumnWidth(iColumn++, iWidth);
  }
  pView->horizontalHeader()->setStretchLastSection(true);
  // The operator's widths and sort, then the texts kept whole.
  LayoutMemory::RememberHeader(pView, QStringLiteral("TranscoderDeviceMgr/devices"));
  // The remembered header may restore another sort column, so the sort role is chosen for
  // whichever column it left.
  OnSortTable(pView->horizontalHeader()->sortIndicatorSection());
  new CColumnFit(pView, {kColumnName, kColumnIP, kColumnSerial});
}

void CTranscoderDeviceMgrFrame::ConnectSignals() {
  CTableViewWithStatus* pView = m_pUi->m_pTableViewTranscoderDevice;
  connect(m_pUi->m_pBtnAdd, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnBtnAddMoreClicked);
  connect(m_pUi->m_pBtnShowHideContent, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnShowHideBtnClicked);
  connect(m_pDeviceMgrModel, &QAbstractItemModel::dataChanged, this,
          &CTranscoderDeviceMgrFrame::OnSlotDataChanged);
  connect(m_pUi->m_pBtnModify, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnModifyBtnClicked);
  connect(m_pUi->m_pBtnDel, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnDeleteBtnClicked);
  connect(m_pUi->m_pBtnRemoteCfg, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnRemoteCfgBtnClicked);
  connect(m_pUi->m_pBtnTranscoderCfg, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnTranscoderCfgBtnClicked);
  connect(m_pUi->m_pBtnApplyProfile, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnApplyProfileBtnClicked);
  connect(pView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CTranscoderDeviceMgrFrame::OnSelectionChanged);
  connect(pView, &QAbstractItemView::doubleClicked, this,
          &CTranscoderDeviceMgrFrame::OnDoubleClicked);
  connect(pView->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &CTranscoderDeviceMgrFrame::OnSortTable);
  connect(m_pUi->m_pLineEditSearch, &VorlanGUIToolkit::CFilterLineEdit::SignalFilterChanged, this,
          &CTranscoderDeviceMgrFrame::OnSearchDev);
  connect(m_pDeviceMgrModel, &QAbstractItemModel::rowsInserted, this,
          &CTranscoderDeviceMgrFrame::OnRowInserted);
  connect(m_pDeviceMgrModel, &QAbstractItemModel::rowsRemoved, this,
          &CTranscoderDeviceMgrFrame::OnRowRemoved);
  // Blocking queued: the emitting thread waits until the slot has run on the GUI thread, so these
  // may only be emitted from another thread; emitting them from the GUI thread would deadlock.
  connect(this, &CTranscoderDeviceMgrFrame::SignalAddDevice, this,
          &CTranscoderDeviceMgrFrame::OnSignalAddDevice, Qt::BlockingQueuedConnection);
  connect(this, &CTranscoderDeviceMgrFrame::SignalDeleteDevice, this,
          &CTranscoderDeviceMgrFrame::OnSignalDeleteDevice, Qt::BlockingQueuedConnection);
  connect(pView, &CTableViewWithStatus::SignalOnlineDeviceDrop, this,
          &CTranscoderDeviceMgrFrame::OnSignalOnlineDeviceDrop);
  connect(CPublicClientController::Instance(),
          &CPublicClientController::SignalShowOrHideTranscoderStreamToolTip, this,
          &CTranscoderDeviceMgrFrame::OnSignalShowOrHideTranscoderStreamToolTip);
}

void CTranscoderDeviceMgrFrame::ApplyOnlineAreaVisibility(bool bShown) {
  m_pUi->verticalLayout->setStretch(0, bShown ? kStretchManagedShown : kStretchManagedAlone);
  m_pUi->verticalLayout->setStretch(1, bShown ? kStretchOnlineShown : kStretchOnlineHidden);
  m_pUi->frame_2->setVisible(bShown);
  m_pUi->m_pTableViewDsco->setVisible(bShown);
  m_pUi->m_pBtnShowHideContent->setStyleSheet(
      QString::fromLatin1(bShown ? kStyleOnlineShown : kStyleOnlineHidden));
  m_pUi->m_pBtnShowHideContent->setToolTip(bShown ? tr("Hide") : tr("Show"));
  // Read by OnShowHideBtnClicked to toggle.
  m_bOnlineShown = bShown;
}

void CTranscoderDeviceMgrFrame::OnShowHideBtnClicked() {
  const bool bShown = !m_bOnlineShown;
  ApplyOnlineAreaVisibility(bShown);
  // Saved as the text "true" or "false", read back by IsShowDscoList when the next page is built.
  CUiSingleton<CClientConfigManager>::Instance()->SaveConfigXml(
      CClientConfigManager::kKeyShowDscoList,
      bShown ? QStringLiteral("true") : QStringLiteral("false"));
}

void CTranscoderDeviceMgrFrame::UpdateButtonState() {
  const QItemSelectionModel* pSelection = m_pUi->m_pTableViewTranscoderDevice->selectionModel();
  const int iManaged = pSelection != nullptr ? pSelection->selectedRows().count() : 0;
  const QItemSelectionModel* pSelectionDsco = m_pUi->m_pTableViewDsco->selectionModel();
  const int iOnline = pSelectionDsco != nullptr ? pSelectionDsco->selectedRows().count() : 0;

  CPublicClientController* pController = CPublicClientController::Instance();
  m_bDeviceRight = pController->CheckOtherOperRight(kPermissionDeviceManage, this,
                                                    CPublicClientController::kRightSilent);
  const bool bRight = m_bDeviceRight;
  m_pUi->m_pBtnAdd->setEnabled(bRight);
  // Add all needs at least one online row; Delete at least one selected managed row, Modify
  // exactly one.
  m_pUi->m_pBtnAddAll->setEnabled(bRight && m_pOnlineModel != nullptr &&
                                  m_pOnlineModel->rowCount() > 0);
  m_pUi->m_pBtnDel->setEnabled(bRight && iManaged != 0);
  m_pUi->m_pBtnModify->setEnabled(bRight && iManaged == 1);
  m_pUi->m_pBtnAddToClient->setEnabled(bRight && iOnline > 0);
  // Network change and the comeback button take exactly one online row.
  m_pUi->m_pBtnModifyNet->setEnabled(bRight && iOnline == 1);
  m_pUi->m_pBtnComeback->setEnabled(bRight && iOnline == 1);

  bool bConfig = false;
  if (iManaged == 1) {
    LDEVICE_LOGIN_INFO struInfo;
    // The configuration buttons need exactly one managed row and the server right for that
    // device's ID and name; if its login data cannot be read, they stay disabled.
    if (m_pDeviceMgrModel->GetLoginInfo(CurrentSourceIndex(), &struInfo)) {
      bConfig = pController->CheckServerOperRight(
          kPermissionRemoteConfig, kPluginName, struInfo.dwDeviceID, kTranscoderCategory,
          VorlanGUIToolkit::ConvertFromUnicode(struInfo.strName), this,
          CPublicClientController::kRightSilent);
    }
  }
  // These two depend on the device right only through the server check, not through
  // m_bDeviceRight.
  m_pUi->m_pBtnRemoteCfg->setEnabled(bConfig);
  m_pUi->m_pBtnTranscoderCfg->setEnabled(bConfig);
  // A profile configures devices: the configuration right, whatever is selected.
  m_pUi->m_pBtnApplyProfile->setEnabled(
      ManagedDeviceCount() > 0 &&
      pController->CheckOtherOperRight(kPermissionRemoteConfig, this,
                                       CPublicClientController::kRightSilent));
}

void CTranscoderDeviceMgrFrame::OnSelectionChanged(const QItemSelection& /*selected*/,
                                                   const QItemSelection& /*deselected*/) {
  UpdateButtonState();
}

void CTranscoderDeviceMgrFrame::OnDoubleClicked(const QModelIndex& /*miIndex*/) {
  OnModifyBtnClicked();
}

void CTranscoderDeviceMgrFrame::OnSortTable(int iColumn) {
  // The IP and network state columns sort by the model's sort key instead of the shown text.
  m_pDeviceProxy->setSortRole(iColumn == kColumnIP || iColumn == kColumnNetState
                                  ? kRoleSortKey
                                  : static_cast<int>(Qt::DisplayRole));
}

void CTranscoderDeviceMgrFrame::OnSearchDev(const QString& strText) {
  // The text is trimmed and matched as plain characters, ignoring case: "  CAM " searches for
  // "cam" and characters such as "." or "*" mean only themselves.
  m_pDeviceProxy->SetCoustomFilter(
      QRegExp(strText.trimmed(), Qt::CaseInsensitive, QRegExp::FixedString));
  // Setting the standard pattern, here empty, makes the proxy run its filter again with the new
  // custom one.
  m_pDeviceProxy->setFilterRegExp(QRegExp());
  SetCurrentDeviceRow(0);
}

void CTranscoderDeviceMgrFrame::OnRowInserted(const QModelIndex& /*miParent*/, int /*iStart*/,
                                              int /*iEnd*/) {
  // After an insert or removal the last row of the filtered view becomes current.
  SetCurrentDeviceRow(-1);
  UpdateDeviceCountLabel();
}

void CTranscoderDeviceMgrFrame::OnRowRemoved(const QModelIndex& /*miParent*/, int /*iStart*/,
                                             int /*iEnd*/) {
  SetCurrentDeviceRow(-1);
  UpdateDeviceCountLabel();
}

void CTranscoderDeviceMgrFrame::OnSlotDataChanged(const QModelIndex& /*miIndexBegin*/,
                                                  const QModelIndex& /*miIndexEnd*/) {
  UpdateDeviceCountLabel();
  RefreshBeAdded();
}

// The source model's count, not the filtered one.
int CTranscoderDeviceMgrFrame::ManagedDeviceCount() const { return m_pDeviceMgrModel->rowCount(); }

void CTranscoderDeviceMgrFrame::SetCurrentDeviceRow(int iRow) {
  // A negative row means the last row: with 5 rows shown, row 4; with none, index(-1, 0) is
  // invalid and the current row is cleared.
  const int iTarget = iRow < 0 ? m_pDeviceProxy->rowCount() - 1 : iRow;
  m_pUi->m_pTableViewTranscoderDevice->setCurrentIndex(m_pDeviceProxy->index(iTarget, 0));
}

QModelIndex CTranscoderDeviceMgrFrame::CurrentSourceIndex() const {
  return m_pDeviceProxy->mapToSource(m_pUi->m_pTableViewTranscoderDevice->currentIndex());
}

void CTranscoderDeviceMgrFrame::UpdateDeviceCountLabel() {
  // Width 0 in base 10 gives the plain number: 12 devices read "Management device (12)".
  m_pUi->label->setText(
      tr("Management device (%1)").arg(ManagedDeviceCount(), 0, 10, QLatin1Char(' ')));
}

void CTranscoderDeviceMgrFrame::ShowNotice(const QString& strText, bool bWarning) {
  CUiSingleton<CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
      strText, this, bWarning, false, false);
}

void CTranscoderDeviceMgrFrame::ShowError(const QString& strText) {
  VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
      VorlanGUIToolkit::CWarningDlg::EMessageKind::kError, strText, this);
}

QString CTranscoderDeviceMgrFrame::LastErrorReason() {
  const Corelib::ErrorCode struError = Corelib::Error::GetLastError();
  // Module and code both zero mean no error was recorded, so the controller's text is not used.
  if (struError.dwModule == 0 && struError.dwCode == 0) {
    return tr("No reason was given.");
  }
  return CPublicClientController::Instance()->GetErrorInfo();
}

void CTranscoderDeviceMgrFrame::WatchStorageFailures() {
  // The first failed statement of the database is shown once; every one is logged.
  SetStorageFailureHandler([this](const std::string& strMessage) {
    // Copied into a QString before posting, so the queued call does not refer to the handler's
    // argument.
    const QString strReason = QString::fromStdString(strMessage);
    // Queued to the page's thread; Qt drops the call if the page is deleted before it runs.
    QMetaObject::invokeMethod(
        this,
        [this, strReason] {
          ShowNotice(tr("The device database could not be written (%1). Recent changes may not "
                        "be kept; see vorlan.log.")
                         .arg(strReason),
                     true);
        },
        Qt::QueuedConnection);
  });
  // Writes that wait for another program's lock are not failures: the user learns why the
  // file lags behind, each time it begins to.
  SetWritesWaitHandler([this](const std::string&) {
    // Shown each time the handler is called, with no limit like the failure notice.
    QMetaObject::invokeMethod(
        this,
        [this] {
          ShowNotice(tr("The device database is locked by another program. Changes are kept "
                        "and written as soon as it is free."),
                     true);
        },
        Qt::QueuedConnection);
  });
}

void CTranscoderDeviceMgrFrame::WriteOperationLog(int iLogType, const QString& strName) {
  // The name is converted by ConvertFromUnicode before it is logged.
  CPublicClientController::Instance()->WriteTranscoderDeviceManageLog(
      iLogType, VorlanGUIToolkit::ConvertFromUnicode(strName));
}

}  // namespace TranscoderDevicePlugin
