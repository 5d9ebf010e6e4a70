// The online device list of the management page: its model, view and actions. The list is
// laid out here; discovery fills it and its actions join with the discovery service.

#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <VorlanGUIToolkit/RegExpValidator.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>

#include "TranscoderDeviceMgrFrame.h"
#include "ui_CTranscoderDeviceMgr.h"

namespace TranscoderDevicePlugin {

void CTranscoderDeviceMgrFrame::BuildOnlineList() {
  m_pOnlineModel = new QStandardItemModel(0, 5, this);
  const QString arrHeaders[] = {tr("IP"), tr("Device Type"), tr("Port"), tr("Serial No."),
                                tr("Be Added")};
  const int arrWidths[] = {100, 150, 60, 300, 80};
  for (int i = 0; i < 5; ++i) {
    m_pOnlineModel->setHeaderData(i, Qt::Horizontal, arrHeaders[i], Qt::DisplayRole);
    m_pOnlineModel->setHeaderData(i, Qt::Horizontal, 0x81, Qt::TextAlignmentRole);
  }
  m_pOnlineProxy = new VorlanGUIToolkit::CMutilColumnFilterProxyModel(this);
  m_pOnlineProxy->setSourceModel(m_pOnlineModel);
  CTableViewDrag* pView = m_pUi->m_pTableViewDsco;
  pView->setModel(m_pOnlineProxy);
  pView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  pView->setSortingEnabled(true);
  pView->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
  for (int i = 0; i < 5; ++i) {
    pView->setColumnWidth(i, arrWidths[i]);
  }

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

  m_pUi->m_pBtnAddToClient->setEnabled(false);
  m_pUi->m_pBtnAddAll->setEnabled(false);
  m_pUi->m_pBtnModifyNet->setEnabled(false);
  m_pUi->m_pBtnComeback->setEnabled(false);
  m_pUi->m_pLineEditSearch_2->setValidator(
      new VorlanGUIToolkit::CRegExpValidator(VorlanGUIToolkit::CRegExpValidator::KIND_NAME, this));
  m_pUi->label_2->setText(tr("Online device (%1)").arg(0, 0, 10, QLatin1Char(' ')));
  pView->setCurrentIndex(m_pOnlineProxy->index(0, 0));
}

void CTranscoderDeviceMgrFrame::OnSelectionChangedDsco(const QItemSelection& /*selected*/,
                                                       const QItemSelection& /*deselected*/) {
  UpdateButtonState();
}

void CTranscoderDeviceMgrFrame::OnDoubleClickedDsco(const QModelIndex& /*miIndex*/) {
  // Opens the network parameters of the device; joins with the discovery service.
}

void CTranscoderDeviceMgrFrame::OnRowInsertedDsco(const QModelIndex& /*miParent*/, int /*iStart*/,
                                                  int /*iEnd*/) {
  // Rows come from discovery, which fills this in.
}

void CTranscoderDeviceMgrFrame::OnRowRemovedDsco(const QModelIndex& /*miParent*/, int /*iStart*/,
                                                 int /*iEnd*/) {
  // Rows come from discovery, which fills this in.
}

void CTranscoderDeviceMgrFrame::OnAddToClient() {
  // Adds the selected online devices; joins with the discovery service.
}

void CTranscoderDeviceMgrFrame::OnAddToClientAll() {
  // Adds every online device; joins with the discovery service.
}

void CTranscoderDeviceMgrFrame::OnModifyNetInfo() {
  // The network parameter dialog joins with the discovery service.
}

void CTranscoderDeviceMgrFrame::OnComeback() {
  // The default-password dialog joins with the discovery service.
}

void CTranscoderDeviceMgrFrame::OnSearchDevOnline(const QString& /*strText*/) {
  // Filters the online list; joins with the discovery service.
}

void CTranscoderDeviceMgrFrame::OnSlotDataChangedOnline(const QModelIndex& /*miIndexBegin*/,
                                                        const QModelIndex& /*miIndexEnd*/) {
  // Counts the online devices; joins with the discovery service.
}

void CTranscoderDeviceMgrFrame::OnManualUpdate() {
  // Asks the network again; joins with the discovery service.
}

void CTranscoderDeviceMgrFrame::OnSortDscoTable(int /*iColumn*/) {
  // Sort roles of the online list; joins with the discovery service.
}

void CTranscoderDeviceMgrFrame::OnSignalOnlineDeviceDrop() { OnAddToClient(); }

void CTranscoderDeviceMgrFrame::OnSetDSCOLog() {
  // Switches on the discovery log; joins with the discovery service.
}

void CTranscoderDeviceMgrFrame::RefreshBeAdded() {
  // Marks the online devices already managed; joins with the discovery service.
}

void CTranscoderDeviceMgrFrame::showEvent(QShowEvent* pEvent) {
  // Discovery starts here once it joins.
  QFrame::showEvent(pEvent);
}

void CTranscoderDeviceMgrFrame::hideEvent(QHideEvent* pEvent) {
  // Discovery stops here once it joins.
  QFrame::hideEvent(pEvent);
}

void CTranscoderDeviceMgrFrame::customEvent(QEvent* pEvent) {
  // Discovery reports arrive here once it joins.
  QFrame::customEvent(pEvent);
}

}  // namespace TranscoderDevicePlugin
