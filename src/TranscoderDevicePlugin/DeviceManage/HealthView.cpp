/*
 * Builds the health page: CHealthTableModel turns the service's CHealthModel into rows,
 * CHealthFilterProxy filters and sorts them, and the table shows the proxy under a top row holding
 * the maintenance button, the not-healthy box and the search field. Below, in a vertical splitter,
 * a list gets one notice for each event from CHealthModel::SignalEvent, newest first. The current
 * row drives the maintenance button and, while the view is shown, SignalCurrentDeviceChanged. A
 * double-click, Return and the context menu's Open emit SignalOpenDevice. BuildControls must run
 * before the event connection, because OnEvent writes into the list and label it creates.
 */
#include "HealthView.h"

#include <VorlanGUIToolkit/FilterLineEdit.h>
#include <VorlanGUIToolkit/TableView.h>

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "ColumnFit.h"
#include "DeviceManageDefs.h"
#include "HealthTableModel.h"
#include "Ui/LayoutMemory.h"
#include "service/Health/HealthModel.h"
#include "service/Health/HealthService.h"

namespace TranscoderDevicePlugin {

// ---- filter -------------------------------------------------------------------------------

CHealthFilterProxy::CHealthFilterProxy(QObject* pParent) : QSortFilterProxyModel(pParent) {
  // Columns sort by the source's kRoleSortKey data, not by their shown text. The dynamic filter
  // re-sorts and re-filters whenever the source reports changed data, so a device whose state
  // changes moves or drops out with no operator action.
  setSortRole(kRoleSortKey);
  setDynamicSortFilter(true);
}

void CHealthFilterProxy::SetUnhealthyOnly(bool bOn) {
  m_bUnhealthyOnly = bOn;
  // Re-runs filterAcceptsRow for every source row with the new flag.
  invalidateFilter();
}

void CHealthFilterProxy::SetText(const QString& strText) {
  // The text is trimmed, so a search of " rack " matches as "rack", and a text of only spaces
  // counts as empty and shows every row the health flag lets through.
  m_strText = strText.trimmed();
  invalidateFilter();
}

// A row passes only if both filters pass. The health test reads kRoleHealthy from column 0 alone.
// The text test looks for the text, ignoring case, in the displayed text of each column and stops
// at the first hit.
bool CHealthFilterProxy::filterAcceptsRow(int iSourceRow, const QModelIndex& miSourceParent) const {
  const QAbstractItemModel* pSource = sourceModel();
  if (m_bUnhealthyOnly &&
      pSource->index(iSourceRow, 0, miSourceParent).data(kRoleHealthy).toBool()) {
    return false;
  }
  if (m_strText.isEmpty()) {
    return true;
  }
  // Example: with the text "enc", a row whose first column shows "ENC-2" passes at column 0; a row
  // where no column contains it is hidden.
  for (int iColumn = 0; iColumn < pSource->columnCount(miSourceParent); ++iColumn) {
    if (pSource->index(iSourceRow, iColumn, miSourceParent)
            .data(Qt::DisplayRole)
            .toString()
            .contains(m_strText, Qt::CaseInsensitive)) {
      return true;
    }
  }
  return false;
}

// ---- view ---------------------------------------------------------------------------------

CHealthView::CHealthView(CHealthService* pService, QWidget* pParent)
    : QWidget(pParent), m_pService(pService) {
  setObjectName(QStringLiteral("m_pHealthView"));
  BuildControls();
  // Connected after BuildControls because OnEvent fills m_pNotices, m_pNoticesLabel and m_pClear,
  // which exist only from then on.
  connect(m_pService->Model(), &CHealthModel::SignalEvent, this, &CHealthView::OnEvent);
}

CHealthView::~CHealthView() = default;

void CHealthView::BuildControls() {
  m_pUnhealthyOnly = new QCheckBox(tr("Not healthy only"), this);
  m_pUnhealthyOnly->setObjectName(QStringLiteral("m_pCheckUnhealthyOnly"));
  m_pUnhealthyOnly->setToolTip(tr("Shows only the devices that are not online and transcoding."));
  m_pFilter = new VorlanGUIToolkit::CFilterLineEdit(this);
  m_pFilter->setObjectName(QStringLiteral("m_pLineEditHealthSearch"));
  m_pFilter->setAccessibleName(tr("Filter device health"));
  m_pFilter->setToolTip(tr("Shows only the devices whose columns contain this text."));
  m_pFilter->setMinimumSize(150, 24);
  m_pFilter->setMaximumSize(250, 24);
  m_pMaintenance = new QPushButton(this);
  m_pMaintenance->setObjectName(QStringLiteral("m_pBtnMaintenance"));
  // As wide as its longer text, so that it does not jump.
  for (const QString& strText : {tr("Start Maintenance"), tr("End Maintenance")}) {
    m_pMaintenance->setText(strText);
    // Each text is set in turn and the minimum width is raised to the larger size hint. The text
    // left behind is replaced by UpdateMaintenanceButton at the end of BuildControls.
    m_pMaintenance->setMinimumWidth(
        std::max(m_pMaintenance->minimumWidth(), m_pMaintenance->sizeHint().width()));
  }
  m_pMaintenance->setToolTip(
      tr("Puts the selected device in maintenance, where it raises no alerts, or takes it out."));

  auto* pTop = new QHBoxLayout();
  pTop->setContentsMargins(0, 0, 0, 0);
  pTop->addWidget(m_pMaintenance);
  pTop->addWidget(m_pUnhealthyOnly);
  // The stretch pushes the search field to the right edge while the button and box stay at the
  // left.
  pTop->addStretch(1);
  pTop->addWidget(m_pFilter);

  // The chain runs service model, table model, proxy, table. The view is the parent of the table
  // model and the proxy, so both live as long as the view.
  m_pTableModel = new CHealthTableModel(m_pService->Model(), this);
  m_pProxy = new CHealthFilterProxy(this);
  m_pProxy->setSourceModel(m_pTableModel);
  m_pTable = new VorlanGUIToolkit::CTableView(this);
  m_pTable->setObjectName(QStringLiteral("m_pTableViewHealth"));
  m_pTable->setAccessibleName(tr("Device health"));
  m_pTable->setModel(m_pProxy);
  m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pTable->setSortingEnabled(true);
  // Starts sorted by the state column, descending, on that column's sort key.
  m_pTable->horizontalHeader()->setSortIndicator(kHealthColumnState, Qt::DescendingOrder);
  m_pTable->setContextMenuPolicy(Qt::CustomContextMenu);
  // The view filters the table's key presses so that Return and Enter open the current device (see
  // eventFilter).
  m_pTable->installEventFilter(this);
  // Default widths are set before the header is handed to LayoutMemory under its key.
  SetColumnWidths();
  LayoutMemory::RememberHeader(m_pTable, QStringLiteral("TranscoderDeviceMgr/health"));
  // Only the columns of the operator's own texts follow them; the others are wide enough for
  // what they can show from the start, so that a fleet changing its state never has its
  // columns laid out again.
  new CColumnFit(m_pTable, {kHealthColumnName, kHealthColumnAddress, kHealthColumnSerial});

  auto* pNoticePanel = new QWidget(this);
  m_pNoticesLabel = new QLabel(pNoticePanel);
  m_pNoticesLabel->setObjectName(QStringLiteral("m_pLabelHealthAlerts"));
  m_pNotices = new QListWidget(pNoticePanel);
  m_pNotices->setObjectName(QStringLiteral("m_pListHealthAlerts"));
  m_pNotices->setAccessibleName(tr("Alerts"));
  m_pNotices->setIconSize(QSize(16, 16));
  m_pNotices->setToolTip(
      tr("Devices that went down or came back, maintenance and refused "
         "writes, the newest first."));
  m_pNoticesLabel->setBuddy(m_pNotices);
  m_pClear = new QPushButton(tr("Clear Alerts"), pNoticePanel);
  m_pClear->setObjectName(QStringLiteral("m_pBtnClearAlerts"));
  m_pClear->setToolTip(tr("Empties the list of alerts; the events stay in events.jsonl."));
  auto* pNoticeTop = new QHBoxLayout();
  pNoticeTop->setContentsMargins(0, 0, 0, 0);
  pNoticeTop->addWidget(m_pNoticesLabel);
  pNoticeTop->addStretch(1);
  pNoticeTop->addWidget(m_pClear);
  auto* pNoticeLayout = new QVBoxLayout(pNoticePanel);
  pNoticeLayout->setContentsMargins(0, 0, 0, 0);
  pNoticeLayout->addLayout(pNoticeTop);
  pNoticeLayout->addWidget(m_pNotices);

  m_pSplitter = new QSplitter(Qt::Vertical, this);
  m_pSplitter->setObjectName(QStringLiteral("m_pSplitterHealth"));
  // Neither the table nor the alerts panel can be dragged down to nothing.
  m_pSplitter->setChildrenCollapsible(false);
  m_pSplitter->addWidget(m_pTable);
  m_pSplitter->addWidget(pNoticePanel);
  // Extra height goes three parts to the table for every one part to the alerts: 400 extra pixels
  // give 300 and 100.
  m_pSplitter->setStretchFactor(0, 3);
  m_pSplitter->setStretchFactor(1, 1);
  LayoutMemory::RememberSplitter(m_pSplitter, QStringLiteral("TranscoderDeviceMgr/healthAlerts"));

  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->addLayout(pTop);
  pLayout->addWidget(m_pSplitter);
  // Tab order follows the screen: the top row left to right, then the table, then the Clear button
  // before the list it empties.
  setTabOrder(m_pMaintenance, m_pUnhealthyOnly);
  setTabOrder(m_pUnhealthyOnly, m_pFilter);
  setTabOrder(m_pFilter, m_pTable);
  setTabOrder(m_pTable, m_pClear);
  setTabOrder(m_pClear, m_pNotices);

  connect(m_pUnhealthyOnly, &QCheckBox::toggled, m_pProxy, &CHealthFilterProxy::SetUnhealthyOnly);
  connect(m_pFilter, &VorlanGUIToolkit::CFilterLineEdit::SignalFilterChanged, m_pProxy,
          &CHealthFilterProxy::SetText);
  connect(m_pMaintenance, &QPushButton::clicked, this, &CHealthView::ToggleMaintenance);
  connect(m_pClear, &QPushButton::clicked, this, &CHealthView::ClearNotices);
  connect(m_pTable, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& miIndex) {
    // A row without a device ID reads as 0 and emits nothing.
    const vorlan::ID id = m_pProxy->data(miIndex, kRoleDeviceID).toUInt();
    if (id != 0) {
      emit SignalOpenDevice(id);
    }
  });
  connect(m_pTable, &QWidget::customContextMenuRequested, this, &CHealthView::OnContextMenu);
  connect(m_pTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    UpdateMaintenanceButton();
    // Only the operator's choice in the shown view: rows sorted or filtered in a hidden one
    // must not move the device list's selection.
    if (isVisible()) {
      emit SignalCurrentDeviceChanged(CurrentDevice());
    }
  });
  // The button follows the device's maintenance, however it changed.
  connect(m_pProxy, &QAbstractItemModel::dataChanged, this, &CHealthView::UpdateMaintenanceButton);
  connect(m_pProxy, &QAbstractItemModel::rowsRemoved, this, &CHealthView::UpdateMaintenanceButton);
  // The widget is not shown yet, so the row change this causes updates the button but emits no
  // SignalCurrentDeviceChanged. With an empty proxy the index is invalid and no row becomes
  // current.
  m_pTable->setCurrentIndex(m_pProxy->index(0, 0));
  // Called directly as well, because with no rows no currentRowChanged arrives to set the button.
  UpdateMaintenanceButton();
  // Puts the label, the Clear button and the count signal in their empty state.
  ClearNotices();
}

// Widths come from the table's font: each text is measured and padded by two average character
// widths.
void CHealthView::SetColumnWidths() {
  QHeaderView* pHeader = m_pTable->horizontalHeader();
  const QFontMetrics metrics = m_pTable->fontMetrics();
  const int iPadding = 2 * metrics.averageCharWidth();
  const auto TextWidth = [&](const QString& strText) {
    return metrics.horizontalAdvance(strText) + iPadding;
  };
  int iState = 0;
  for (int i = 0; i < kHealthStateCount; ++i) {
    // The state column must hold the longest text of all kHealthStateCount states.
    iState =
        std::max(iState, TextWidth(CHealthTableModel::StateText(static_cast<EHealthState>(i))));
  }
  // Strings of zeros give the width of a time stamp and of a six-digit number.
  const int iTime = TextWidth(QStringLiteral("0000-00-00 00:00:00"));
  const int iNumber = TextWidth(QStringLiteral("000000"));
  const int iYesNo = std::max(TextWidth(tr("Yes")), TextWidth(tr("No")));
  const int iSentence = metrics.averageCharWidth() * 40;
  // Entries are in column order, and there must be kHealthColumnCount of them. The state width
  // adds the icon, 16 pixels and the padding. With an average character of 7 pixels (padding 14),
  // a widest state text of 66 pixels and 16-pixel icons, it is 66+14+16+16+14 = 126.
  const int arrWidths[kHealthColumnCount] = {
      100,       140,    120,     iState + m_pTable->iconSize().width() + 16 + iPadding,
      iSentence, iTime,  iNumber, iTime,
      iYesNo,    iYesNo, iNumber, iSentence,
      iTime};
  for (int i = 0; i < kHealthColumnCount; ++i) {
    // Never narrower than the header with its sort arrow.
    pHeader->resizeSection(i, std::max(arrWidths[i], pHeader->sectionSizeHint(i)));
  }
}

vorlan::ID CHealthView::CurrentDevice() const {
  const QModelIndex miCurrent = m_pTable->currentIndex();
  // toUInt on a row with no device ID gives 0, the same as when no row is current.
  return miCurrent.isValid() ? m_pProxy->data(miCurrent, kRoleDeviceID).toUInt() : 0;
}

void CHealthView::SetCurrentDevice(vorlan::ID id) {
  // The row is looked up in the table model and mapped to the proxy. A negative row, or a row the
  // filters hide, leaves the current row as it is.
  const int iRow = m_pTableModel->RowOfDevice(id);
  if (iRow < 0) {
    return;
  }
  const QModelIndex miIndex = m_pProxy->mapFromSource(m_pTableModel->index(iRow, 0));
  if (miIndex.isValid()) {
    m_pTable->setCurrentIndex(miIndex);
  }
}

void CHealthView::UpdateMaintenanceButton() {
  // The device is found again by ID rather than by proxy row, so the button reads the table
  // model's record for the current device.
  const DeviceHealth* pDevice =
      m_pTableModel->HealthOfRow(m_pTableModel->RowOfDevice(CurrentDevice()));
  // When the lookup gives no record, the button is disabled and reads Start Maintenance.
  m_pMaintenance->setEnabled(pDevice != nullptr);
  m_pMaintenance->setText(pDevice != nullptr && pDevice->bMaintenance ? tr("End Maintenance")
                                                                      : tr("Start Maintenance"));
}

void CHealthView::ToggleMaintenance() {
  const DeviceHealth* pDevice =
      m_pTableModel->HealthOfRow(m_pTableModel->RowOfDevice(CurrentDevice()));
  if (pDevice == nullptr) {
    return;
  }
  // Asks the service for the opposite of the flag the row shows now.
  m_pService->SetMaintenance(pDevice->id, !pDevice->bMaintenance);
  m_pTableModel->Flush();  // the button says at once what a second click does
  UpdateMaintenanceButton();
}

void CHealthView::FocusFilter() {
  // Selecting all lets the operator's first keystroke replace the old search.
  m_pFilter->setFocus(Qt::ShortcutFocusReason);
  m_pFilter->selectAll();
}

void CHealthView::OnContextMenu(const QPoint& ptAt) {
  const QModelIndex miIndex = m_pTable->indexAt(ptAt);
  // A right-click that hits no cell opens no menu.
  if (!miIndex.isValid()) {
    return;
  }
  // The row under the pointer becomes current first, so the device ID and the maintenance text
  // copied into the menu belong to it. The row change runs UpdateMaintenanceButton before the menu
  // is built.
  m_pTable->setCurrentIndex(miIndex);
  const vorlan::ID id = CurrentDevice();
  QMenu menu(this);
  QAction* pOpen = menu.addAction(tr("Open"));
  QAction* pMaintenance = menu.addAction(m_pMaintenance->text());
  // exec blocks until the menu closes and gives null when the menu is dismissed, which matches
  // neither action.
  QAction* pChosen = menu.exec(m_pTable->viewport()->mapToGlobal(ptAt));
  if (pChosen == pOpen) {
    emit SignalOpenDevice(id);
  } else if (pChosen == pMaintenance) {
    ToggleMaintenance();
  }
}

bool CHealthView::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pWatched == m_pTable && pEvent->type() == QEvent::KeyPress) {
    const auto* pKey = static_cast<QKeyEvent*>(pEvent);
    // Only a plain Return or Enter with a current device is consumed. With a modifier, or with no
    // device, the key goes on to the table.
    if ((pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter) &&
        pKey->modifiers() == Qt::NoModifier && CurrentDevice() != 0) {
      emit SignalOpenDevice(CurrentDevice());
      return true;
    }
  }
  return QWidget::eventFilter(pWatched, pEvent);
}

QString CHealthView::NoticeText(const HealthEvent& event) {
  // Kinds that carry a reason show it after a colon.
  QString strWhat;
  switch (event.eKind) {
    case EHealthEventKind::kDown:
      strWhat = tr("down: %1").arg(event.strReason);
      break;
    case EHealthEventKind::kUp:
      strWhat = tr("back online");
      break;
    case EHealthEventKind::kMaintenanceOn:
      strWhat = tr("in maintenance");
      break;
    case EHealthEventKind::kMaintenanceOff:
      strWhat = tr("out of maintenance");
      break;
    case EHealthEventKind::kWriteRefused:
      strWhat = tr("refused a write: %1").arg(event.strReason);
      break;
    case EHealthEventKind::kDrift:
      strWhat = tr("changed outside this client: %1").arg(event.strReason);
      break;
    case EHealthEventKind::kBackupFailed:
      strWhat = tr("no configuration version: %1").arg(event.strReason);
      break;
    case EHealthEventKind::kDriftReadFailed:
      strWhat = tr("configuration not read for the drift check: %1").arg(event.strReason);
      break;
    case EHealthEventKind::kReplaced:
      strWhat = tr("replaced: %1").arg(event.strReason);
      break;
  }
  // The serial number is added in brackets only when the event has one. A device "Enc-1" with
  // serial "S9" coming back online gives "<time>  Enc-1 (S9): back online".
  const QString strDevice =
      event.strSerial.isEmpty()
          ? event.strDevice
          : tr("%1 (%2)", "<device> (<serial number>)").arg(event.strDevice, event.strSerial);
  return tr("%1  %2: %3", "<time>  <device>: <what happened>")
      .arg(CHealthTableModel::TimeText(event.llTimeMs), strDevice, strWhat);
}

void CHealthView::OnEvent(const HealthEvent& event) {
  auto* pItem = new QListWidgetItem(NoticeText(event));
  // The device ID stored on the item ties the notice to its device.
  pItem->setData(kRoleDeviceID, event.id);
  // Coming back online and entering or leaving maintenance count as information; every other kind
  // gets a warning icon.
  const bool bBad = event.eKind != EHealthEventKind::kUp &&
                    event.eKind != EHealthEventKind::kMaintenanceOn &&
                    event.eKind != EHealthEventKind::kMaintenanceOff;
  pItem->setIcon(style()->standardIcon(bBad ? QStyle::SP_MessageBoxWarning
                                            : QStyle::SP_MessageBoxInformation));
  // Newest at the top. Past kMaxNotices the oldest are deleted from the bottom, so the 201st
  // notice drops the one at row 200.
  m_pNotices->insertItem(0, pItem);
  while (m_pNotices->count() > kMaxNotices) {
    delete m_pNotices->takeItem(m_pNotices->count() - 1);
  }
  m_pNoticesLabel->setText(tr("Alerts (%1)").arg(m_pNotices->count()));
  m_pClear->setEnabled(true);
  emit SignalNoticesChanged(m_pNotices->count());
}

int CHealthView::NoticeCount() const { return m_pNotices->count(); }

void CHealthView::ClearNotices() {
  // Only the list is emptied; the label, button and count are then set to match it.
  m_pNotices->clear();
  m_pNoticesLabel->setText(tr("Alerts (%1)").arg(0));
  m_pClear->setEnabled(false);
  emit SignalNoticesChanged(0);
}

}  // namespace TranscoderDevicePlugin
