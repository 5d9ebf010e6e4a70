// The online device list of the management page: its model and view, rows, counts, search,
// sorting and the "Be Added" column. Discovery (TranscoderDeviceMgrFrameDsco.cpp) fills it;
// its actions are in TranscoderDeviceMgrFrameOnlineAdd.cpp.

#include <VorlanGUIToolkit/IpAddress.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <VorlanGUIToolkit/RegExpValidator.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>

#include "DeviceManageDefs.h"
#include "TranscoderDeviceMgrFrame.h"
#include "TranscoderDeviceMgrModel.h"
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
  OnModifyNetInfo();
}

void CTranscoderDeviceMgrFrame::OnRowInsertedDsco(const QModelIndex& /*miParent*/, int /*iStart*/,
                                                  int /*iEnd*/) {
  UpdateOnlineCount();
}

void CTranscoderDeviceMgrFrame::OnRowRemovedDsco(const QModelIndex& /*miParent*/, int /*iStart*/,
                                                 int /*iEnd*/) {
  UpdateOnlineCount();
}

void CTranscoderDeviceMgrFrame::OnSlotDataChangedOnline(const QModelIndex& /*miIndexBegin*/,
                                                        const QModelIndex& /*miIndexEnd*/) {
  UpdateOnlineCount();
}

void CTranscoderDeviceMgrFrame::UpdateOnlineCount() {
  CTableViewDrag* pView = m_pUi->m_pTableViewDsco;
  pView->setCurrentIndex(m_pOnlineProxy->index(m_pOnlineProxy->rowCount() - 1, 0));
  const int iRows = m_pOnlineModel->rowCount();
  m_pUi->label_2->setText(tr("Online device (%1)").arg(iRows, 0, 10, QLatin1Char(' ')));
  m_pUi->m_pBtnAddAll->setEnabled(iRows > 0 && m_bDeviceRight);
}

void CTranscoderDeviceMgrFrame::OnSearchDevOnline(const QString& strText) {
  m_pOnlineProxy->SetCoustomFilter(
      QRegExp(strText.trimmed(), Qt::CaseInsensitive, QRegExp::FixedString));
  m_pOnlineProxy->setFilterRegExp(QRegExp());
}

void CTranscoderDeviceMgrFrame::OnSortDscoTable(int iColumn) {
  m_pOnlineProxy->setSortRole(iColumn == kOnlineColumnIP || iColumn == kOnlineColumnPort
                                  ? kRoleSortKey
                                  : static_cast<int>(Qt::DisplayRole));
}

void CTranscoderDeviceMgrFrame::FillOnlineRow(int iRow, const QString& strSerial,
                                              const QString& strAddress,
                                              const QString& strDescription, uint32_t dwPort) {
  auto fnItem = [this, iRow](int iColumn) {
    QStandardItem* pItem = m_pOnlineModel->item(iRow, iColumn);
    if (pItem == nullptr) {
      pItem = new QStandardItem;
      m_pOnlineModel->setItem(iRow, iColumn, pItem);
    }
    pItem->setEditable(false);
    return pItem;
  };
  if (!strDescription.isNull()) {
    fnItem(kOnlineColumnType)->setText(strDescription);
  }
  const QString strPort = QString::number(dwPort);
  QStandardItem* pIP = fnItem(kOnlineColumnIP);
  pIP->setText(strAddress);
  pIP->setData(VorlanGUIToolkit::ParseIp4(strAddress) ? VorlanGUIToolkit::IPToFullString(strAddress)
                                                      : strAddress,
               kRoleSortKey);
  pIP->setData(strPort, kRoleOnlinePort);
  QStandardItem* pPort = fnItem(kOnlineColumnPort);
  pPort->setText(strPort);
  pPort->setData(static_cast<int>(dwPort), kRoleSortKey);
  QStandardItem* pSerial = fnItem(kOnlineColumnSerial);
  if (!strSerial.isNull()) {
    pSerial->setText(strSerial);
    pSerial->setData(strSerial, kRoleOnlineSerial);
  }
  const bool bManaged = IsManagedDevice(strAddress, static_cast<int>(dwPort),
                                        pSerial->data(kRoleOnlineSerial).toString());
  fnItem(kOnlineColumnAdded)->setText(bManaged ? tr("Yes") : tr("No"));
  pSerial->setData(bManaged, kRoleOnlineManaged);
  if (!m_pUi->m_pLineEditSearch_2->text().isEmpty()) {
    OnSearchDevOnline(m_pUi->m_pLineEditSearch_2->text());
  }
}

bool CTranscoderDeviceMgrFrame::IsManagedDevice(const QString& strAddress, int iPort,
                                                const QString& strSerial) const {
  const QList<LDEVICE_LOGIN_INFO> listManaged = m_pDeviceMgrModel->GetAllLoginInfo();
  for (const LDEVICE_LOGIN_INFO& struInfo : listManaged) {
    if ((struInfo.wPort == iPort && struInfo.strAddress == strAddress) ||
        (!strSerial.isEmpty() && struInfo.strSerial == strSerial)) {
      return true;
    }
  }
  return false;
}

void CTranscoderDeviceMgrFrame::RefreshBeAdded() {
  if (m_pOnlineModel == nullptr) {
    return;
  }
  for (int iRow = 0; iRow < m_pOnlineModel->rowCount(); ++iRow) {
    const bool bManaged = IsManagedDevice(
        m_pOnlineModel->index(iRow, kOnlineColumnIP).data().toString(),
        m_pOnlineModel->index(iRow, kOnlineColumnPort).data().toInt(),
        m_pOnlineModel->index(iRow, kOnlineColumnSerial).data(kRoleOnlineSerial).toString());
    if (QStandardItem* pAdded = m_pOnlineModel->item(iRow, kOnlineColumnAdded)) {
      pAdded->setText(bManaged ? tr("Yes") : tr("No"));
    }
    if (QStandardItem* pSerial = m_pOnlineModel->item(iRow, kOnlineColumnSerial)) {
      pSerial->setData(bManaged, kRoleOnlineManaged);
    }
  }
}

int CTranscoderDeviceMgrFrame::FindOnlineRow(const QString& strSerial) const {
  for (int iRow = 0; iRow < m_pOnlineModel->rowCount(); ++iRow) {
    if (m_pOnlineModel->index(iRow, kOnlineColumnSerial).data(kRoleOnlineSerial).toString() ==
        strSerial) {
      return iRow;
    }
  }
  return -1;
}

}  // namespace TranscoderDevicePlugin
