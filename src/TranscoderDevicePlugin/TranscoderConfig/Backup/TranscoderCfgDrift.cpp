/*
 * Builds a hidden panel (a label, a three-column read-only table and two buttons) and inserts it
 * into the layout that holds the frame's stream table, just above that table. The panel then
 * follows the version service's last check for one device. The constructor connects the service's
 * drift-found, drift-cleared and checked signals to Refresh, filtered to this device's ID, and
 * calls Refresh once so the panel starts in step. Refresh fills at most kMaxRows difference rows
 * plus one summary row. Accept records the device's current configuration as a new version, and
 * Put back hands the newest stored version to the backup object's put-back.
 */
#include "TranscoderCfgDrift.h"

#include <VorlanGUIToolkit/PushButton.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QBoxLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>

#include "TranscoderCfgBackup.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "service/Versions/VersionService.h"

namespace TranscoderDevicePlugin {

namespace {

// The flags are enabled and selectable only, with no editable flag; together with NoEditTriggers
// this keeps every drift row read-only.
QTableWidgetItem* Item(const QString& strText) {
  auto* pItem = new QTableWidgetItem(strText);
  pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return pItem;
}

}  // namespace

CTranscoderCfgDrift::CTranscoderCfgDrift(CTranscoderCfgFrame* pFrame, CTranscoderCfgBackup* pBackup,
                                         const TranscoderDeviceRef& srDevice)
    : QObject(pFrame),
      m_pFrame(pFrame),
      m_pBackup(pBackup),
      m_srDevice(srDevice),
      m_pVersions(GetVersionService()) {
  // The stream table is found by object name. When it is missing, the panel's parent is the frame
  // itself and the insertion loop below finds no index, so the panel gets no layout slot.
  auto* pTableView = pFrame->findChild<QTableView*>(QStringLiteral("m_pTableViewTranscoderStream"));
  QWidget* pParent = pTableView != nullptr ? pTableView->parentWidget() : pFrame;
  m_pPanel = new QFrame(pParent);
  m_pPanel->setObjectName(QStringLiteral("m_pFrameDrift"));
  m_pPanel->setFrameShape(QFrame::StyledPanel);
  m_pLabel = new QLabel(m_pPanel);
  m_pLabel->setObjectName(QStringLiteral("m_pLabelDrift"));
  m_pLabel->setWordWrap(true);
  // Starts with zero rows and three columns: stream ID, field, and the change text.
  m_pTable = new QTableWidget(0, 3, m_pPanel);
  m_pTable->setObjectName(QStringLiteral("m_pTableDrift"));
  m_pTable->setAccessibleName(tr("Changes made outside this client"));
  m_pTable->setHorizontalHeaderLabels(
      {tr("Stream ID"), tr("Field"), tr("Version -> Device", "value kept -> value found")});
  m_pTable->horizontalHeader()->setStretchLastSection(true);
  m_pTable->verticalHeader()->hide();
  m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The height is capped so that a long list scrolls inside the panel instead of pushing the
  // stream table down.
  m_pTable->setMaximumHeight(160);
  m_pBtnAccept = new VorlanGUIToolkit::CPushButton(m_pPanel);
  m_pBtnAccept->setObjectName(QStringLiteral("m_pBtnAcceptDrift"));
  m_pBtnAccept->setText(tr("Accept"));
  m_pBtnAccept->setAccessibleName(tr("Accept the changes"));
  m_pBtnAccept->setToolTip(tr("Keeps what the transcoder holds now as its new version."));
  m_pBtnPutBack = new VorlanGUIToolkit::CPushButton(m_pPanel);
  m_pBtnPutBack->setObjectName(QStringLiteral("m_pBtnPutBackDrift"));
  m_pBtnPutBack->setText(tr("Put back..."));
  m_pBtnPutBack->setAccessibleName(tr("Put back"));
  m_pBtnPutBack->setToolTip(tr("Restores the last version onto the transcoder, after a preview."));
  auto* pButtons = new QHBoxLayout();
  pButtons->addStretch(1);
  pButtons->addWidget(m_pBtnAccept);
  pButtons->addWidget(m_pBtnPutBack);
  auto* pLayout = new QVBoxLayout(m_pPanel);
  pLayout->addWidget(m_pLabel);
  pLayout->addWidget(m_pTable);
  pLayout->addLayout(pButtons);
  // Above the stream table, in its layout.
  for (auto* pBox : pParent->findChildren<QBoxLayout*>()) {
    // indexOf gives -1 for layouts that don't directly hold the table. The first layout that does
    // hold it gets the panel at the table's own index, which places the panel just before the
    // table.
    const int iAt = pTableView != nullptr ? pBox->indexOf(pTableView) : -1;
    if (iAt >= 0) {
      pBox->insertWidget(iAt, m_pPanel);
      break;
    }
  }
  // Hidden until Refresh finds drift.
  m_pPanel->hide();
  connect(m_pBtnAccept, &QPushButton::clicked, this, &CTranscoderCfgDrift::OnBtnAcceptClicked);
  connect(m_pBtnPutBack, &QPushButton::clicked, this, &CTranscoderCfgDrift::OnBtnPutBackClicked);
  // m_pVersions is a QPointer. Without a version service nothing is connected, and Refresh always
  // hides the panel.
  if (m_pVersions) {
    const vorlan::ID id = m_srDevice->GetID();
    // The signals carry any device's ID. The lambda captures this device's ID by value and
    // refreshes only on a match; with this object as the connection context, the connections end
    // when it is destroyed.
    auto refreshOf = [this, id](vorlan::ID idChanged) {
      if (idChanged == id) {
        Refresh();
      }
    };
    connect(m_pVersions, &CVersionService::SignalDriftFound, this, refreshOf);
    connect(m_pVersions, &CVersionService::SignalDriftCleared, this, refreshOf);
    connect(m_pVersions, &CVersionService::SignalChecked, this, refreshOf);
  }
  Refresh();
}

void CTranscoderCfgDrift::Refresh() {
  const DriftReport* pReport = m_pVersions ? m_pVersions->LastCheck(m_srDevice->GetID()) : nullptr;
  // A missing report, or one without drift, hides the panel and empties the table, so rows from an
  // earlier drift do not stay behind.
  if (pReport == nullptr || !pReport->HasDrift()) {
    m_pPanel->hide();
    m_pTable->setRowCount(0);
    return;
  }
  const std::vector<ConfigDifference>& vecDifferences = pReport->vecDifferences;
  const int nDifferences = static_cast<int>(vecDifferences.size());
  // The %n with nDifferences picks the plural form; %1 is the version the differences are measured
  // from.
  m_pLabel->setText(tr("This transcoder was changed outside this client: %n difference(s) "
                       "from version %1.",
                       nullptr, nDifferences)
                        .arg(pReport->iVersion));
  const int nShown = std::min(nDifferences, kMaxRows);
  // One extra row is added only when rows are cut. For example, 620 differences give nShown 500
  // and 501 rows, and the last row reads "and 120 more". With 3 differences there are 3 rows and
  // no summary.
  m_pTable->setRowCount(nShown + (nDifferences > nShown ? 1 : 0));
  for (int i = 0; i < nShown; ++i) {
    const ConfigDifference& difference = vecDifferences[static_cast<size_t>(i)];
    QString strChange;
    // Added and removed streams get a fixed phrase. Changed fields show the version's value, then
    // the device's value.
    switch (difference.eKind) {
      case ConfigDifference::kAdded:
        strChange = tr("added on the device");
        break;
      case ConfigDifference::kRemoved:
        strChange = tr("removed from the device");
        break;
      case ConfigDifference::kChanged:
        strChange = tr("%1 -> %2", "value kept -> value found")
                        .arg(QString::fromStdString(difference.strVersionValue),
                             QString::fromStdString(difference.strDeviceValue));
        break;
    }
    m_pTable->setItem(i, 0, Item(QString::fromStdString(difference.strStreamID)));
    m_pTable->setItem(i, 1, Item(QString::fromStdString(difference.strField)));
    m_pTable->setItem(i, 2, Item(strChange));
  }
  if (nDifferences > nShown) {
    m_pTable->setItem(nShown, 0,
                      Item(tr("... and %n more (vorlan-transcoder-config diff lists them all)",
                              nullptr, nDifferences - nShown)));
    // The summary row spans all three columns so its text is not clipped to the stream ID column.
    m_pTable->setSpan(nShown, 0, 1, 3);
  }
  // The columns fit their contents, and the last one still stretches to the panel's width.
  m_pTable->resizeColumnsToContents();
  m_pTable->horizontalHeader()->setStretchLastSection(true);
  m_pPanel->show();
}

void CTranscoderCfgDrift::OnBtnAcceptClicked() {
  // Ignored while the frame is busy, as is Put back.
  if (m_pVersions && !m_pFrame->IsBusy()) {
    m_pVersions->RecordNow(m_srDevice->GetID());
  }
}

void CTranscoderCfgDrift::OnBtnPutBackClicked() {
  if (!m_pVersions || m_pFrame->IsBusy()) {
    return;
  }
  const std::string strSerial = m_srDevice->GetSerialNo();
  // Versions are listed by the device's serial, and the last entry of the list is the one put
  // back. An empty list does nothing. The same serial goes to StartPutBack.
  const std::vector<VersionInfo> vecVersions = m_pVersions->Store()->List(strSerial);
  if (vecVersions.empty()) {
    return;
  }
  // The version is read on the restore's worker and must be of this device. The restore's
  // own preview asks before anything is written; afterwards the frame's restore keeps a
  // version of the outcome, which ends the drift. Logged as a put back.
  m_pBackup->StartPutBack(vecVersions.back().strPath, m_pVersions->Store()->Passphrase(),
                          strSerial);
}

}  // namespace TranscoderDevicePlugin
