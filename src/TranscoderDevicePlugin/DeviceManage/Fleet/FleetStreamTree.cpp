#include "FleetStreamTree.h"

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/PushButton.h>

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <limits>
#include <numeric>

#include "DeviceManage/DeviceManageDefs.h"
#include "FleetParamRead.h"
#include "FleetTreeModel.h"
#include "logical/PluginName.h"

namespace TranscoderDevicePlugin {
namespace {
// How long parameters coming in under a filter wait for the others before it runs again.
constexpr int kFilterRefreshMs = 250;
}  // namespace

namespace {

// The stream ID rows the tree expands at once: expanding lays out every row it shows.
constexpr size_t kExpandRows = 4096;

// Runs |fnWork| on a worker of Qt's pool, then |fnThen| on |pOwner|'s thread (not when the
// owner went first).
void OffGui(QObject* pOwner, std::function<void()> fnWork, std::function<void()> fnThen) {
  auto* pWatcher = new QFutureWatcher<void>(pOwner);
  QObject::connect(pWatcher, &QFutureWatcher<void>::finished, pOwner,
                   [pWatcher, fnThen = std::move(fnThen)] {
                     pWatcher->deleteLater();
                     fnThen();
                   });
  pWatcher->setFuture(QtConcurrent::run(std::move(fnWork)));
}

}  // namespace

CFleetStreamTree::CFleetStreamTree(QWidget* pParent)
    : QWidget(pParent), m_spWantedFilter(std::make_shared<std::atomic<int>>(0)) {
  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  m_pEditFilter = new QLineEdit(this);
  m_pEditFilter->setObjectName(QStringLiteral("m_pEditFleetFilter"));
  m_pEditFilter->setPlaceholderText(
      tr("Filter by device, stream ID, source, resolution, bitrate or encode type"));
  m_pEditFilter->setAccessibleName(tr("Filter the devices and stream IDs"));
  m_pEditFilter->setClearButtonEnabled(true);
  // The hint stays whole, in every language (with room for the clear button).
  m_pEditFilter->setMinimumWidth(
      m_pEditFilter->fontMetrics().horizontalAdvance(m_pEditFilter->placeholderText()) +
      3 * m_pEditFilter->fontMetrics().height());
  pLayout->addWidget(m_pEditFilter);

  m_pModel = new CFleetTreeModel(this);
  m_pTree = new QTreeView(this);
  m_pTree->setObjectName(QStringLiteral("m_pTreeFleetStreams"));
  m_pTree->setAccessibleName(tr("Devices and stream IDs to apply the profile to"));
  m_pTree->setModel(m_pModel);
  m_pTree->setUniformRowHeights(true);
  m_pTree->header()->setStretchLastSection(true);
  // A column is fitted to the texts of its first rows, not of a thousand: the devices' texts
  // are alike, and the fit runs in the turn that takes the first device's parameters.
  m_pTree->header()->setResizeContentsPrecision(64);
  FitHeader();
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
  m_pFilterRefresh = new QTimer(this);
  m_pFilterRefresh->setSingleShot(true);
  m_pFilterRefresh->setInterval(kFilterRefreshMs);
  connect(m_pFilterRefresh, &QTimer::timeout, this, &CFleetStreamTree::RefreshFilter);
  connect(m_pModel, &CFleetTreeModel::SignalChecksChanged, this,
          &CFleetStreamTree::SignalChosenChanged);
  m_pParamRead = std::make_unique<CFleetParamRead>(
      this, [this](size_t nDevice, FleetDeviceParamsPtr spParams) {
        OnParams(nDevice, std::move(spParams));
      });
  Fill();
}

CFleetStreamTree::~CFleetStreamTree() {
  // The reads still going deliver nothing more and end before their next batch.
  m_pParamRead->Stop();
  *m_spWantedFilter = std::numeric_limits<int>::max();
}

bool CFleetStreamTree::IsReadDone() const {
  return m_bFilled && std::all_of(m_vecReadsLeft.begin(), m_vecReadsLeft.end(),
                                  [](unsigned nLeft) { return nLeft == 0; });
}

bool CFleetStreamTree::IsReady() const {
  return m_bFilled && m_iShownGeneration == m_iFilterGeneration && m_vecPending.empty();
}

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
  // The stream IDs grow with the fleet: copied from the entities (their getters serve any
  // thread) on a worker.
  auto spDevices = std::make_shared<std::vector<CTranscoderDeviceManager::DeviceRef>>(m_vecDevices);
  auto spData = std::make_shared<FleetTreeData>();
  OffGui(
      this, [spDevices, spData] { *spData = BuildFleetTreeData(*spDevices); },
      [this, spData] { OnFilled(spData); });
}

void CFleetStreamTree::OnFilled(const std::shared_ptr<const FleetTreeData>& spData) {
  m_pModel->SetTree(spData);
  m_bFilled = true;
  // What was asked before the tree was in takes the rows of the text as it is now.
  for (Pending& pending : m_vecPending) {
    pending.iGeneration = m_iFilterGeneration;
  }
  UpdateWantedFilter();
  std::vector<size_t> vecAll(spData->vecDevices.size());
  std::iota(vecAll.begin(), vecAll.end(), size_t{0});
  StartParamRead(vecAll);
  FitHeader();
  m_pTree->resizeColumnToContents(CFleetTreeModel::kColumnName);
  StartFilter();
}

void CFleetStreamTree::StartParamRead(const std::vector<size_t>& vecDevices) {
  const std::shared_ptr<const FleetTreeData>& spData = m_pModel->TreeData();
  m_vecReadsLeft.resize(spData->vecDevices.size(), 0);
  std::vector<FleetParamTarget> vecTargets;
  for (const size_t n : vecDevices) {
    if (n >= m_vecDevices.size() || n >= spData->vecDevices.size()) {
      continue;
    }
    const auto& srDevice = m_vecDevices[n];
    FleetParamTarget target;
    target.nDevice = n;
    target.dwKey = spData->vecDevices[n].dwKey;
    target.lUserID = srDevice->GetUserID();
    if (const auto* pCapability = srDevice->GetLoadedAudioVideoCompressInfo()) {
      target.spCapability = std::make_shared<AbilityKit::AudioVideoCompressInfo>(*pCapability);
    }
    if (target.lUserID >= 0) {
      m_pModel->SetParams(n, CFleetParamRead::Reading());
      ++m_vecReadsLeft[n];
    }
    vecTargets.push_back(std::move(target));
  }
  m_pParamRead->Start(spData, std::move(vecTargets));
}

void CFleetStreamTree::RereadParams(const std::vector<uint32_t>& vecKeys) {
  if (!m_bFilled || vecKeys.empty()) {
    return;
  }
  const FleetTreeData& data = *m_pModel->TreeData();
  std::vector<size_t> vecDevices;
  for (size_t n = 0; n < data.vecDevices.size(); ++n) {
    if (std::find(vecKeys.begin(), vecKeys.end(), data.vecDevices[n].dwKey) != vecKeys.end()) {
      vecDevices.push_back(n);
    }
  }
  StartParamRead(vecDevices);
}

void CFleetStreamTree::OnParams(size_t nDevice, FleetDeviceParamsPtr spParams) {
  if (nDevice < m_vecReadsLeft.size() && m_vecReadsLeft[nDevice] > 0 &&
      --m_vecReadsLeft[nDevice] > 0) {
    return;  // a later read of the device is under way: this answer may predate writes
  }
  const bool bRead = spParams != nullptr && spParams->eState == FleetDeviceParams::EState::kRead;
  m_pModel->SetParams(nDevice, std::move(spParams));
  if (!m_bColumnsFitted && bRead) {
    // Once, on the first device read: the devices' texts are alike, and the calls of many
    // devices may come in one turn (the view measures up to its header's precision in rows).
    m_bColumnsFitted = true;
    for (int iColumn : {CFleetTreeModel::kColumnSource, CFleetTreeModel::kColumnResolution,
                        CFleetTreeModel::kColumnBitrate}) {
      m_pTree->resizeColumnToContents(iColumn);
    }
  }
  if (!m_pEditFilter->text().isEmpty()) {
    // The new columns may match the text: the filter runs again, for the devices of a quarter
    // second together (each run resets the view), and at once for the last device.
    if (IsReadDone()) {
      RefreshFilter();
    } else if (!m_pFilterRefresh->isActive()) {
      m_pFilterRefresh->start();
    }
  }
  emit SignalParamsRead();
}

void CFleetStreamTree::RefreshFilter() {
  m_pFilterRefresh->stop();
  if (!m_pEditFilter->text().isEmpty()) {
    ++m_iFilterGeneration;
    StartFilter();
  }
}

void CFleetStreamTree::SetFilter(const QString& strText) {
  if (m_pEditFilter->text() != strText) {
    m_pEditFilter->setText(strText);  // comes back here through textChanged
    return;
  }
  m_pFilterRefresh->stop();  // this run takes the parameters read so far
  ++m_iFilterGeneration;
  if (m_bFilled) {
    StartFilter();
  }
}

void CFleetStreamTree::UpdateWantedFilter() {
  *m_spWantedFilter = m_vecPending.empty() ? m_iFilterGeneration : m_vecPending.front().iGeneration;
}

void CFleetStreamTree::StartFilter() {
  const int iGeneration = m_iFilterGeneration;
  UpdateWantedFilter();
  const QString strText = m_pEditFilter->text();
  if (strText.isEmpty()) {
    // Every row shown: nothing to search.
    FleetTreeShown shown = ShowAll(*m_pModel->TreeData());
    OnFiltered(iGeneration, shown);
    return;
  }
  const std::shared_ptr<const FleetTreeData> spData = m_pModel->TreeData();
  const std::vector<FleetDeviceParamsPtr> vecParams = m_pModel->Params();
  const std::shared_ptr<std::atomic<int>> spWanted = m_spWantedFilter;
  auto spShown = std::make_shared<FleetTreeShown>();
  OffGui(
      this,
      [spData, vecParams, strText, spWanted, iGeneration, spShown] {
        *spShown = FilterFleetTree(*spData, vecParams, strText,
                                   [&spWanted, iGeneration] { return *spWanted > iGeneration; });
      },
      [this, iGeneration, spShown] { OnFiltered(iGeneration, *spShown); });
}

void CFleetStreamTree::OnFiltered(int iGeneration, FleetTreeShown& shown) {
  const bool bWanted = std::any_of(
      m_vecPending.begin(), m_vecPending.end(),
      [iGeneration](const Pending& pending) { return pending.iGeneration == iGeneration; });
  if (iGeneration == m_iFilterGeneration) {
    m_pModel->SetShown(std::move(shown));
    m_iShownGeneration = iGeneration;
    ExpandShown();
  } else if (bWanted) {
    // A newer text's run is going; "Select by filter" asked on this one takes its rows.
    m_mapKeptRows[iGeneration] = std::make_shared<const FleetTreeShown>(std::move(shown));
  }
  RunPending();
  if (iGeneration == m_iFilterGeneration) {
    emit SignalReady();
  }
}

void CFleetStreamTree::FitHeader() {
  // The titles stay whole, in every language.
  QHeaderView* pHeader = m_pTree->header();
  for (int iColumn = 0; iColumn < CFleetTreeModel::kColumnCount; ++iColumn) {
    pHeader->resizeSection(
        iColumn, std::max(pHeader->sectionSize(iColumn), pHeader->sectionSizeHint(iColumn)));
  }
}

void CFleetStreamTree::ExpandShown() {
  size_t nRows = 0;
  for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow) {
    const QModelIndex miDevice = m_pModel->index(iRow, 0, QModelIndex());
    nRows += static_cast<size_t>(m_pModel->rowCount(miDevice));
    if (nRows > kExpandRows) {
      break;
    }
    m_pTree->expand(miDevice);
  }
}

void CFleetStreamTree::WhenReady(Pending::EOperation eOperation) {
  if (IsReady()) {
    Run(eOperation, m_pModel->Shown());
    return;
  }
  m_vecPending.push_back({eOperation, m_iFilterGeneration});
  UpdateWantedFilter();
}

void CFleetStreamTree::RunPending() {
  size_t nRun = 0;
  for (; nRun < m_vecPending.size(); ++nRun) {
    const Pending& pending = m_vecPending[nRun];
    const FleetTreeShown* pShown = nullptr;
    if (m_bFilled && pending.iGeneration == m_iShownGeneration) {
      pShown = &m_pModel->Shown();
    } else {
      const auto it = m_mapKeptRows.find(pending.iGeneration);
      pShown = it != m_mapKeptRows.end() ? it->second.get() : nullptr;
    }
    if (pShown == nullptr) {
      break;  // its rows are still being made
    }
    Run(pending.eOperation, *pShown);
  }
  m_vecPending.erase(m_vecPending.begin(),
                     m_vecPending.begin() + static_cast<std::ptrdiff_t>(nRun));
  const int iOldest = m_vecPending.empty() ? m_iFilterGeneration : m_vecPending.front().iGeneration;
  m_mapKeptRows.erase(m_mapKeptRows.begin(), m_mapKeptRows.lower_bound(iOldest));
  UpdateWantedFilter();
}

void CFleetStreamTree::Run(Pending::EOperation eOperation, const FleetTreeShown& shown) {
  switch (eOperation) {
    case Pending::EOperation::kSelectAll:
      m_pModel->CheckAll(true);
      break;
    case Pending::EOperation::kClear:
      m_pModel->CheckAll(false);
      break;
    case Pending::EOperation::kSelectByFilter:
      m_pModel->CheckShown(shown);
      break;
  }
}

void CFleetStreamTree::SelectAll() { WhenReady(Pending::EOperation::kSelectAll); }

void CFleetStreamTree::Clear() { WhenReady(Pending::EOperation::kClear); }

void CFleetStreamTree::SelectByFilter() { WhenReady(Pending::EOperation::kSelectByFilter); }

std::vector<FleetChoice> CFleetStreamTree::Chosen() const {
  std::vector<FleetChoice> vecChosen;
  if (!m_bFilled) {
    return vecChosen;
  }
  const FleetTreeData& data = *m_pModel->TreeData();
  for (size_t nDevice = 0; nDevice < data.vecDevices.size(); ++nDevice) {
    const FleetTreeDevice& device = data.vecDevices[nDevice];
    FleetChoice choice;
    choice.srDevice = m_vecDevices[nDevice];
    choice.bAll = device.nCount == 0 && m_pModel->IsWholeDeviceChecked(nDevice);
    if (m_pModel->CheckedCount(nDevice) > 0) {
      choice.vecStreamID.reserve(m_pModel->CheckedCount(nDevice));
      for (size_t n = device.nFirst; n < device.nFirst + device.nCount; ++n) {
        if (m_pModel->IsChecked(n)) {
          choice.vecStreamID.push_back(data.vecStreams[n].strStreamID);
        }
      }
    }
    if (choice.bAll || !choice.vecStreamID.empty()) {
      vecChosen.push_back(std::move(choice));
    }
  }
  return vecChosen;
}

}  // namespace TranscoderDevicePlugin
