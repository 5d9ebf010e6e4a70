// The online device list of the management page: its view over the online model, counts,
// selection, search, sorting and the "Be Added" column. Discovery
// (TranscoderDeviceMgrFrameDsco.cpp) fills the model; the list's actions are in
// TranscoderDeviceMgrFrameOnlineAdd.cpp.

#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <VorlanGUIToolkit/RegExpValidator.h>

#include <QHeaderView>
#include <QItemSelectionModel>

#include "ColumnFit.h"
#include "DeviceManageDefs.h"
#include "OnlineDeviceModel.h"
#include "TranscoderDeviceMgrFrame.h"
#include "TranscoderDeviceMgrModel.h"
#include "Ui/LayoutMemory.h"
#include "ui_CTranscoderDeviceMgr.h"

namespace TranscoderDevicePlugin {

namespace {

// Initial widths of the online list's columns (IP, type, port, serial number, "Be Added").
constexpr int kOnlineColumnWidths[] = {100, 150, 60, 300, 80};

}  // namespace

// Creates the online model, its filtering and sorting proxy and the view's setup, then wires the
// signals. The selection-noting handlers are connected before the proxy exists, so they run before
// the proxy passes row changes on to the selection.
void CTranscoderDeviceMgrFrame::BuildOnlineList() {
  m_pOnlineModel = new COnlineDeviceModel(this);
  // Whether a device was selected is taken before the rows change, and before the proxy
  // (connected later) passes the change to the selection: a removed selected row leaves no
  // selection behind, and that must not count as "nothing was selected".
  auto fnNoteSelection = [this] {
    m_bOnlineHadSelection = m_pUi->m_pTableViewDsco->selectionModel()->hasSelection();
  };
  connect(m_pOnlineModel, &QAbstractItemModel::rowsAboutToBeInserted, this, fnNoteSelection);
  connect(m_pOnlineModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, fnNoteSelection);
  // "Be Added" follows the managed devices, however they were added or removed.
  connect(m_pDeviceMgrModel, &QAbstractItemModel::rowsInserted, this,
          &CTranscoderDeviceMgrFrame::RefreshBeAdded);
  connect(m_pDeviceMgrModel, &QAbstractItemModel::rowsRemoved, this,
          &CTranscoderDeviceMgrFrame::RefreshBeAdded);
  // The view only ever sees proxy rows, so a row taken from the view is mapped to the source
  // before it reaches the model.
  m_pOnlineProxy = new VorlanGUIToolkit::CMutilColumnFilterProxyModel(this);
  m_pOnlineProxy->setSourceModel(m_pOnlineModel);
  CTableViewDrag* pView = m_pUi->m_pTableViewDsco;
  pView->setModel(m_pOnlineProxy);
  pView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  pView->setSortingEnabled(true);
  pView->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
  int iColumn = 0;
  // Widths are applied by column index: IP 100, type 150, port 60, serial 300, "Be Added" 80. The
  // last section then stretches to fill the rest.
  for (const int iWidth : kOnlineColumnWidths) {
    pView->setColumnWidth(iColumn++, iWidth);
  }
  pView->horizontalHeader()->setStretchLastSection(true);
  LayoutMemory::RememberHeader(pView, QStringLiteral("TranscoderDeviceMgr/online"));
  // Called after RememberHeader with whatever section the header now shows, so the proxy's sort
  // role matches that section from the start.
  OnSortDscoTable(pView->horizontalHeader()->sortIndicatorSection());
  new CColumnFit(pView,
                 {kOnlineColumnIP, kOnlineColumnType, kOnlineColumnPort, kOnlineColumnSerial});

  connect(pView->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &CTranscoderDeviceMgrFrame::OnSortDscoTable);
  connect(pView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CTranscoderDeviceMgrFrame::OnSelectionChangedDsco);
  connect(pView, &QAbstractItemView::doubleClicked, this,
          &CTranscoderDeviceMgrFrame::OnDoubleClickedDsco);
  connect(m_pOnlineModel, &QAbstractItemModel::dataChanged, this,
          &CTranscoderDeviceMgrFrame::OnSlotDataChangedOnline);
  connect(m_pOnlineModel, &QAbstractItemModel::rowsInserted, this,
          &CTranscoderDeviceMgrFrame::OnRowInsertedDsco);
  connect(m_pOnlineModel, &QAbstractItemModel::rowsRemoved, this,
          &CTranscoderDeviceMgrFrame::OnRowRemovedDsco);
  connect(m_pUi->m_pBtnAddToClient, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnAddToClient);
  connect(m_pUi->m_pBtnAddAll, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnAddToClientAll);
  connect(m_pUi->m_pBtnModifyNet, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnModifyNetInfo);
  connect(m_pUi->m_pBtnComeback, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnComeback);
  connect(m_pUi->m_pBtnRefreshDSCO, &QAbstractButton::clicked, this,
          &CTranscoderDeviceMgrFrame::OnManualUpdate);
  connect(m_pUi->m_pLineEditSearch_2, &VorlanGUIToolkit::CFilterLineEdit::SignalFilterChanged, this,
          &CTranscoderDeviceMgrFrame::OnSearchDevOnline);

  // Every action button starts disabled. Later states come from UpdateButtonState when the
  // selection changes, and from UpdateOnlineCount for Add All.
  m_pUi->m_pBtnAddToClient->setEnabled(false);
  m_pUi->m_pBtnAddAll->setEnabled(false);
  m_pUi->m_pBtnModifyNet->setEnabled(false);
  m_pUi->m_pBtnComeback->setEnabled(false);
  m_pUi->m_pLineEditSearch_2->setValidator(
      new VorlanGUIToolkit::CRegExpValidator(VorlanGUIToolkit::CRegExpValidator::KIND_NAME, this));
  // Field width 0 means no padding, so this reads "Online device (0)".
  m_pUi->label_2->setText(tr("Online device (%1)").arg(0, 0, 10, QLatin1Char(' ')));
  // The proxy is still empty here, so index(0, 0) is invalid and the view has no current row.
  pView->setCurrentIndex(m_pOnlineProxy->index(0, 0));
  RefreshBeAdded();
}

void CTranscoderDeviceMgrFrame::OnSelectionChangedDsco(const QItemSelection& /*selected*/,
                                                       const QItemSelection& /*deselected*/) {
  UpdateButtonState();
}

void CTranscoderDeviceMgrFrame::OnDoubleClickedDsco(const QModelIndex& /*miIndex*/) {
  OnModifyNetInfo();
}

void CTranscoderDeviceMgrFrame::OnRowInsertedDsco(const QModelIndex& /*miParent*/, int /*iStart*/,
                                                  int /*iEnd*/) {
  MoveOnlineCurrentIfNothingSelected();
  UpdateOnlineCount();
}

void CTranscoderDeviceMgrFrame::OnRowRemovedDsco(const QModelIndex& /*miParent*/, int /*iStart*/,
                                                 int /*iEnd*/) {
  MoveOnlineCurrentIfNothingSelected();
  UpdateOnlineCount();
}

void CTranscoderDeviceMgrFrame::OnSlotDataChangedOnline(const QModelIndex& /*miIndexBegin*/,
                                                        const QModelIndex& /*miIndexEnd*/) {
  UpdateOnlineCount();
}

// Moves the current row only when nothing was selected before the rows changed. For example, with
// 5 proxy rows it goes to row 4; with an empty proxy, index(-1, 0) is invalid and clears the
// current row.
void CTranscoderDeviceMgrFrame::MoveOnlineCurrentIfNothingSelected() {
  if (m_bOnlineHadSelection) {
    return;
  }
  m_pUi->m_pTableViewDsco->setCurrentIndex(
      m_pOnlineProxy->index(m_pOnlineProxy->rowCount() - 1, 0));
}

// Counts the source rows, not the proxy's, so a search does not change the number. For example, 12
// devices with 3 shown still reads "Online device (12)". Add All needs at least one row and
// m_bDeviceRight.
void CTranscoderDeviceMgrFrame::UpdateOnlineCount() {
  const int iRows = m_pOnlineModel->rowCount();
  m_pUi->label_2->setText(tr("Online device (%1)").arg(iRows, 0, 10, QLatin1Char(' ')));
  m_pUi->m_pBtnAddAll->setEnabled(iRows > 0 && m_bDeviceRight);
}

// The text is trimmed and matched as a fixed, case-insensitive string, so characters such as '.'
// or '*' match themselves. The proxy's own filter is cleared so that only the custom filter
// applies.
void CTranscoderDeviceMgrFrame::OnSearchDevOnline(const QString& strText) {
  m_pOnlineProxy->SetCoustomFilter(
      QRegExp(strText.trimmed(), Qt::CaseInsensitive, QRegExp::FixedString));
  m_pOnlineProxy->setFilterRegExp(QRegExp());
}

// IP and port sort by kRoleSortKey rather than by their display text; every other column sorts by
// its text. Only the clicked section is looked at, not the sort order.
void CTranscoderDeviceMgrFrame::OnSortDscoTable(int iColumn) {
  m_pOnlineProxy->setSortRole(iColumn == kOnlineColumnIP || iColumn == kOnlineColumnPort
                                  ? kRoleSortKey
                                  : static_cast<int>(Qt::DisplayRole));
}

// Tests for null because the managed model's row signals or other callers may come before
// BuildOnlineList has created the online model. The managed devices' serial, address and port are
// handed over for the "Be Added" marks.
void CTranscoderDeviceMgrFrame::RefreshBeAdded() {
  if (m_pOnlineModel != nullptr) {
    m_pOnlineModel->SetManagedDevices(m_pDeviceMgrModel->GetAllLoginInfo());
  }
}

}  // namespace TranscoderDevicePlugin
