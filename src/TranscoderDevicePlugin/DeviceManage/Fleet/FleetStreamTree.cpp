#include "FleetStreamTree.h"

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/PushButton.h>
#include <VorlanGUIToolkit/TextCodec.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "DeviceManage/DeviceManageDefs.h"
#include "logical/PluginName.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {

CFleetStreamTree::CFleetStreamTree(QWidget* pParent) : QWidget(pParent) {
  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  m_pEditFilter = new QLineEdit(this);
  m_pEditFilter->setObjectName(QStringLiteral("m_pEditFleetFilter"));
  m_pEditFilter->setPlaceholderText(tr("Filter by device, stream ID or source"));
  m_pEditFilter->setAccessibleName(tr("Filter the devices and stream IDs"));
  m_pEditFilter->setClearButtonEnabled(true);
  // The hint stays whole, in every language (with room for the clear button).
  m_pEditFilter->setMinimumWidth(
      m_pEditFilter->fontMetrics().horizontalAdvance(m_pEditFilter->placeholderText()) +
      3 * m_pEditFilter->fontMetrics().height());
  pLayout->addWidget(m_pEditFilter);

  m_pModel = new QStandardItemModel(0, kColumnCount, this);
  m_pModel->setHorizontalHeaderLabels({tr("Device / stream ID"), tr("Source")});
  m_pProxy = new QSortFilterProxyModel(this);
  m_pProxy->setSourceModel(m_pModel);
  m_pProxy->setRecursiveFilteringEnabled(true);
  m_pProxy->setFilterKeyColumn(-1);
  m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
  m_pProxy->setDynamicSortFilter(false);  // a check changes no row's place
  m_pTree = new QTreeView(this);
  m_pTree->setObjectName(QStringLiteral("m_pTreeFleetStreams"));
  m_pTree->setAccessibleName(tr("Devices and stream IDs to apply the profile to"));
  m_pTree->setModel(m_pProxy);
  m_pTree->setUniformRowHeights(true);
  m_pTree->header()->setStretchLastSection(true);
  pLayout->addWidget(m_pTree);

  auto* pButtons = new QHBoxLayout;
  const auto fnButton = [this, pButtons](const char* szName, const QString& strText,
                                         const QString& strTip, void (CFleetStreamTree::*pfn)()) {
    auto* pButton = new VorlanGUIToolkit::CPushButton(this);
    pButton->setObjectName(QString::fromLatin1(szName));
    pButton->setText(strText);
    pButton->setAccessibleName(strText);
    pButton->setToolTip(strTip);
    connect(pButton, &QPushButton::clicked, this, pfn);
    pButtons->addWidget(pButton);
  };
  fnButton("m_pBtnFleetSelectAll", tr("Select all"), tr("Checks every device and stream ID."),
           &CFleetStreamTree::SelectAll);
  fnButton("m_pBtnFleetSelectFilter", tr("Select by filter"),
           tr("Checks the stream IDs the filter shows."), &CFleetStreamTree::SelectByFilter);
  fnButton("m_pBtnFleetClear", tr("Clear"), tr("Unchecks everything."), &CFleetStreamTree::Clear);
  pButtons->addStretch();
  pLayout->addLayout(pButtons);

  connect(m_pEditFilter, &QLineEdit::textChanged, this, &CFleetStreamTree::SetFilter);
  Fill();
  connect(m_pModel, &QStandardItemModel::itemChanged, this, &CFleetStreamTree::OnItemChanged);
}

CFleetStreamTree::~CFleetStreamTree() = default;

void CFleetStreamTree::Fill() {
  std::vector<CTranscoderDeviceManager::DeviceRef> vecStored;
  GetDeviceManagerInstance()->GetDevices(vecStored);
  // Only the devices the operator may configure.
  PanelModel::CPublicClientController* pController =
      PanelModel::CPublicClientController::Instance();
  for (const auto& srDevice : vecStored) {
    if (pController->CheckServerOperRight(kPermissionRemoteConfig, kPluginName, srDevice->GetID(),
                                          kTranscoderCategory, srDevice->GetName(), this,
                                          PanelModel::CPublicClientController::kRightSilent)) {
      m_vecDevices.push_back(srDevice);
    }
  }
  std::sort(m_vecDevices.begin(), m_vecDevices.end(),
            [](const auto& srA, const auto& srB) { return srA->GetName() < srB->GetName(); });
  for (const auto& srDevice : m_vecDevices) {
    auto* pDevice = new QStandardItem(VorlanGUIToolkit::ConvertToUnicode(srDevice->GetName()));
    pDevice->setCheckable(true);
    pDevice->setEditable(false);
    std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
    srDevice->GetStreamIDInfos(vecStreams);
    std::sort(vecStreams.begin(), vecStreams.end(), [](const auto& srA, const auto& srB) {
      return srA->GetStreamID() < srB->GetStreamID();
    });
    QList<QList<QStandardItem*>> lstRows;
    lstRows.reserve(static_cast<int>(vecStreams.size()));
    for (const auto& srStream : vecStreams) {
      auto* pStream = new QStandardItem(QString::fromStdString(srStream->GetStreamID()));
      pStream->setCheckable(true);
      pStream->setEditable(false);
      auto* pSource =
          new QStandardItem(VorlanGUIToolkit::ConvertToUnicode(srStream->GetStreamIDName()));
      pSource->setEditable(false);
      lstRows.append(QList<QStandardItem*>{pStream, pSource});
    }
    for (const QList<QStandardItem*>& lstRow : lstRows) {
      pDevice->appendRow(lstRow);
    }
    auto* pEmpty = new QStandardItem;
    pEmpty->setEditable(false);
    m_pModel->appendRow({pDevice, pEmpty});
  }
  m_pTree->expandToDepth(-1);
  m_pTree->resizeColumnToContents(kColumnName);
}

void CFleetStreamTree::SetFilter(const QString& strText) {
  if (m_pEditFilter->text() != strText) {
    m_pEditFilter->setText(strText);  // comes back here through textChanged
    return;
  }
  m_pProxy->setFilterFixedString(strText);
}

void CFleetStreamTree::SetChecked(QStandardItem* pItem, Qt::CheckState eState) {
  if (pItem->checkState() != eState) {
    pItem->setCheckState(eState);
  }
}

void CFleetStreamTree::UpdateDeviceState(QStandardItem* pDevice) {
  int iChecked = 0;
  for (int iStream = 0; iStream < pDevice->rowCount(); ++iStream) {
    iChecked += pDevice->child(iStream)->checkState() == Qt::Checked ? 1 : 0;
  }
  if (pDevice->rowCount() > 0) {
    SetChecked(pDevice, iChecked == pDevice->rowCount() ? Qt::Checked
                        : iChecked == 0                 ? Qt::Unchecked
                                                        : Qt::PartiallyChecked);
  }
}

void CFleetStreamTree::OnItemChanged(QStandardItem* pItem) {
  if (m_bUpdating || pItem->column() != kColumnName) {
    return;
  }
  m_bUpdating = true;
  if (pItem->parent() == nullptr) {
    // A device checked or unchecked by the operator: all of its stream IDs with it.
    if (pItem->checkState() != Qt::PartiallyChecked) {
      for (int iStream = 0; iStream < pItem->rowCount(); ++iStream) {
        SetChecked(pItem->child(iStream), pItem->checkState());
      }
    }
  } else {
    UpdateDeviceState(pItem->parent());
  }
  m_bUpdating = false;
  emit SignalChosenChanged();
}

void CFleetStreamTree::CheckAll(Qt::CheckState eState) {
  m_bUpdating = true;
  for (int iDevice = 0; iDevice < m_pModel->rowCount(); ++iDevice) {
    QStandardItem* pDevice = m_pModel->item(iDevice);
    for (int iStream = 0; iStream < pDevice->rowCount(); ++iStream) {
      SetChecked(pDevice->child(iStream), eState);
    }
    SetChecked(pDevice, eState);
  }
  m_bUpdating = false;
  emit SignalChosenChanged();
}

void CFleetStreamTree::SelectAll() { CheckAll(Qt::Checked); }

void CFleetStreamTree::Clear() { CheckAll(Qt::Unchecked); }

void CFleetStreamTree::SelectByFilter() {
  m_bUpdating = true;
  for (int iDevice = 0; iDevice < m_pProxy->rowCount(); ++iDevice) {
    const QModelIndex miDevice = m_pProxy->index(iDevice, kColumnName);
    QStandardItem* pDevice = m_pModel->itemFromIndex(m_pProxy->mapToSource(miDevice));
    if (pDevice->rowCount() == 0) {
      SetChecked(pDevice, Qt::Checked);  // stands for every stream ID of its own
      continue;
    }
    const int iShown = m_pProxy->rowCount(miDevice);
    std::vector<QStandardItem*> vecShown;
    for (int iStream = 0; iStream < iShown; ++iStream) {
      vecShown.push_back(m_pModel->itemFromIndex(
          m_pProxy->mapToSource(m_pProxy->index(iStream, kColumnName, miDevice))));
    }
    for (QStandardItem* pStream : vecShown) {
      SetChecked(pStream, Qt::Checked);
    }
    UpdateDeviceState(pDevice);
  }
  m_bUpdating = false;
  emit SignalChosenChanged();
}

std::vector<FleetChoice> CFleetStreamTree::Chosen() const {
  std::vector<FleetChoice> vecChosen;
  for (int iDevice = 0; iDevice < m_pModel->rowCount(); ++iDevice) {
    const QStandardItem* pDevice = m_pModel->item(iDevice);
    FleetChoice choice;
    choice.srDevice = m_vecDevices[static_cast<size_t>(iDevice)];
    for (int iStream = 0; iStream < pDevice->rowCount(); ++iStream) {
      if (pDevice->child(iStream)->checkState() == Qt::Checked) {
        choice.vecStreamID.push_back(pDevice->child(iStream)->text().toStdString());
      }
    }
    choice.bAll = pDevice->rowCount() == 0 && pDevice->checkState() == Qt::Checked;
    if (choice.bAll || !choice.vecStreamID.empty()) {
      vecChosen.push_back(std::move(choice));
    }
  }
  return vecChosen;
}

}  // namespace TranscoderDevicePlugin
