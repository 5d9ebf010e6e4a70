#include "TranscoderStreamIDInfoMgrModel.h"

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <PanelModel/OperationLogBatch.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/TextCodec.h>

#include <QElapsedTimer>
#include <QStandardItem>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_set>

#include "StreamIDCellItem.h"
#include "logical/DatabaseSession/SessionSQL.h"
#include "logical/PluginName.h"
#include "logical/StreamIDBatch.h"
#include "service/ParamValueTables.h"

namespace TranscoderDevicePlugin {
namespace {

constexpr int kElementTypeStream = 30;

}  // namespace

CTranscoderStreamIDInfoMgrModel::CTranscoderStreamIDInfoMgrModel(
    const TranscoderDeviceRef& srDevice, QObject* pParent)
    : VorlanGUIToolkit::CCombinationModel(pParent), m_srDevice(srDevice) {
  SetColumnCount(kColumnCount);
  const QStringList listHeaders = {tr("Source"),  tr("Index"),       tr("Resolution"),
                                   tr("BitRate"), tr("Format Type"), tr("Video Encode Type")};
  for (int i = 0; i < kColumnCount; ++i) {
    setHeaderData(i, Qt::Horizontal, listHeaders[i]);
    setHeaderData(i, Qt::Horizontal, QVariant(Qt::AlignLeft | Qt::AlignVCenter),
                  Qt::TextAlignmentRole);
  }
}

CTranscoderStreamIDInfoMgrModel::~CTranscoderStreamIDInfoMgrModel() = default;

bool CTranscoderStreamIDInfoMgrModel::Failed(const ExchangeOutcome& outcome) {
  if (!outcome.bDone) {
    Corelib::Error::SetLastError(outcome.struError);
  }
  return !outcome.bDone;
}

// ---- whole operations -------------------------------------------------------------------

bool CTranscoderStreamIDInfoMgrModel::Refresh(vorlan::ID idLeaveOut) {
  RefreshExchange exchange = PrepareRefresh(idLeaveOut);
  ExchangeRefresh(m_srDevice->GetUserID(), exchange);
  return ApplyRefresh(exchange);
}

bool CTranscoderStreamIDInfoMgrModel::Import(const std::vector<vorlan::ID>& vecCameraID,
                                             ErrorMap& mapErrors) {
  ImportExchange exchange = PrepareImport(vecCameraID);
  ExchangeImport(m_srDevice->GetUserID(), exchange);
  return ApplyImport(exchange, mapErrors);
}

bool CTranscoderStreamIDInfoMgrModel::Delete(const std::vector<vorlan::ID>& vecEntityID,
                                             ErrorMap& mapErrors) {
  DeleteExchange exchange = PrepareDelete(vecEntityID);
  ExchangeDelete(m_srDevice->GetUserID(), exchange);
  return ApplyDelete(exchange, mapErrors);
}

bool CTranscoderStreamIDInfoMgrModel::Save(const std::vector<vorlan::ID>& vecEntityID,
                                           const TranscodeSetting& struSetting,
                                           ErrorMap& mapErrors) {
  SaveExchange exchange = PrepareSave(vecEntityID);
  ExchangeSave(m_srDevice->GetUserID(), struSetting, exchange);
  return ApplySave(exchange, mapErrors);
}

// ---- refresh ----------------------------------------------------------------------------

RefreshExchange CTranscoderStreamIDInfoMgrModel::PrepareRefresh(vorlan::ID idLeaveOut,
                                                                bool bUnmanaged) const {
  RefreshExchange exchange;
  std::vector<CTranscoderDevice::StreamIDRef> vecStreamIDs;
  m_srDevice->GetStreamIDInfos(vecStreamIDs);
  for (const CTranscoderDevice::StreamIDRef& srStreamIDInfo : vecStreamIDs) {
    if (srStreamIDInfo->GetID() != idLeaveOut) {
      exchange.vecEntityID.push_back(srStreamIDInfo->GetID());
      exchange.struRead.vecStreamID.push_back(srStreamIDInfo->GetStreamID());
    }
  }
  if (bUnmanaged) {
    // A stream ID an entity has come to hold since the list was read (a restore) is managed.
    const std::unordered_set<std::string> setHeld(exchange.struRead.vecStreamID.begin(),
                                                  exchange.struRead.vecStreamID.end());
    for (std::string& strID : m_srDevice->GetUnmanagedStreamIDs()) {
      if (setHeld.count(strID) == 0) {
        exchange.vecUnmanaged.push_back(std::move(strID));
      }
    }
    exchange.struRead.vecStreamID.insert(exchange.struRead.vecStreamID.end(),
                                         exchange.vecUnmanaged.begin(),
                                         exchange.vecUnmanaged.end());
  }
  return exchange;
}

bool CTranscoderStreamIDInfoMgrModel::ApplyRefresh(const RefreshExchange& exchange) {
  return FinishRefresh(exchange, 0);
}

void CTranscoderStreamIDInfoMgrModel::ApplyRefreshPortion(const RefreshExchange& exchange,
                                                          size_t nFrom, size_t nTo) {
  if (nFrom == 0) {
    m_hashCellTexts.clear();  // the device's capability names resolutions: read it again
    m_mapRows.clear();
    m_mapUnmanagedRows.clear();
  }
  const size_t nEntities = exchange.vecEntityID.size();
  nTo = std::min(nTo, nEntities + exchange.vecUnmanaged.size());
  QList<QList<QStandardItem*>> listRows;
  listRows.reserve(static_cast<int>(nTo > nFrom ? nTo - nFrom : 0));
  for (size_t i = nFrom; i < nTo; ++i) {
    StreamIDRow row;
    if (i < nEntities) {
      row.srStreamIDInfo = m_srDevice->GetStreamIDInfo(exchange.vecEntityID[i]);
      if (!row.srStreamIDInfo) {
        continue;  // removed meanwhile
      }
      TakeRead(exchange.struRead, i, row);
      listRows.append(MakeRowItems(row));
      m_mapRows[exchange.vecEntityID[i]] = std::move(row);
    } else {
      row.strUnmanagedID = exchange.vecUnmanaged[i - nEntities];
      TakeRead(exchange.struRead, i, row);
      listRows.append(MakeRowItems(row));
      m_mapUnmanagedRows[row.strUnmanagedID] = std::move(row);
    }
  }
  if (nFrom == 0) {
    ResetOwnRows(listRows);
  } else {
    AppendRows(listRows);
  }
}

bool CTranscoderStreamIDInfoMgrModel::FinishRefresh(const RefreshExchange& exchange,
                                                    size_t nApplied) {
  if (Failed(exchange)) {
    // A read that failed shows no rows, never some of them as if they were all.
    ApplyRefreshPortion(exchange, 0, 0);
    return false;
  }
  const size_t nAll = exchange.vecEntityID.size() + exchange.vecUnmanaged.size();
  if (nApplied == 0 || nApplied < nAll) {
    ApplyRefreshPortion(exchange, nApplied, nAll);
  }
  return true;
}

// ---- import -----------------------------------------------------------------------------

ImportExchange CTranscoderStreamIDInfoMgrModel::PrepareImport(
    const std::vector<vorlan::ID>& vecCameraID) const {
  ImportExchange exchange;
  std::vector<CTranscoderDevice::StreamIDRef> vecStreamIDs;
  m_srDevice->GetStreamIDInfos(vecStreamIDs);
  std::unordered_set<vorlan::ID> setWithStreamID;
  for (const CTranscoderDevice::StreamIDRef& srStreamIDInfo : vecStreamIDs) {
    exchange.setHeld.insert(srStreamIDInfo->GetStreamID());
    setWithStreamID.insert(static_cast<vorlan::ID>(srStreamIDInfo->GetCameraID()));
  }
  std::unordered_set<vorlan::ID> setSeen;
  for (vorlan::ID idCamera : vecCameraID) {
    if (!setSeen.insert(idCamera).second) {
      continue;
    }
    (setWithStreamID.count(idCamera) != 0 ? exchange.vecSkipped : exchange.vecCameraID)
        .push_back(idCamera);
  }
  return exchange;
}

bool CTranscoderStreamIDInfoMgrModel::ApplyImport(const ImportExchange& exchange,
                                                  ErrorMap& mapErrors) {
  ImportProgress progress;
  bool bDone = false;
  return ApplyImportPortion(exchange, progress, std::numeric_limits<qint64>::max(), mapErrors,
                            bDone);
}

bool CTranscoderStreamIDInfoMgrModel::ApplyImportPortion(const ImportExchange& exchange,
                                                         ImportProgress& progress,
                                                         qint64 llBudgetMs, ErrorMap& mapErrors,
                                                         bool& bDone) {
  bDone = true;
  if (Failed(exchange)) {
    return false;
  }
  if (!progress.bStarted) {
    progress.bStarted = true;
    // A source whose answer was lost and which the device was read back to hold was imported.
    for (size_t i = 0; i < exchange.struUnmanaged.vecStreamID.size(); ++i) {
      progress.mapReadBack.emplace(exchange.struUnmanaged.vecStreamID[i], i);
    }
  }
  QElapsedTimer clock;
  clock.start();
  const bool bUnbounded = llBudgetMs == std::numeric_limits<qint64>::max();
  const size_t nLimit = bUnbounded ? exchange.vecCameraID.size() : progress.nPortionCameras;
  // The portion's rows in one transaction; entities, cameras, log and rows once it committed.
  CStreamIDBatch batch(m_srDevice);
  std::vector<NewStreamIDRow> vecWritten;
  size_t nCameras = 0;
  while (progress.nNext < exchange.vecCameraID.size() && nCameras < nLimit) {
    NewStreamIDRow newRow;
    ++nCameras;
    if (WriteImportedCamera(exchange, progress.nNext++, progress, batch, newRow, mapErrors)) {
      vecWritten.push_back(std::move(newRow));
    }
    if (clock.elapsed() >= llBudgetMs) {
      break;
    }
  }
  const std::vector<CTranscoderDevice::StreamIDRef> vecNew = batch.Commit();
  QList<QList<QStandardItem*>> listRows;
  {
    const PanelModel::COperationLogBatch logBatch;  // the portion's lines: one time, one write
    for (size_t j = 0; j < vecWritten.size(); ++j) {
      ShowImportedCamera(vecWritten[j],
                         j < vecNew.size() ? vecNew[j] : CTranscoderDevice::StreamIDRef(), progress,
                         listRows, mapErrors);
    }
  }
  AppendRows(listRows);  // one insertion for the portion
  // The pace of the whole portion, its log write with it.
  if (!bUnbounded && nCameras > 0) {
    const double dMsPerCamera = std::max(
        static_cast<double>(clock.nsecsElapsed()) / 1e6 / static_cast<double>(nCameras), 1e-3);
    progress.nPortionCameras =
        static_cast<size_t>(std::clamp(static_cast<double>(llBudgetMs) / dMsPerCamera, 1.0,
                                       static_cast<double>(exchange.vecCameraID.size()) + 1.0));
  }
  bDone = progress.nNext >= exchange.vecCameraID.size();
  if (bDone && exchange.bReadBack) {
    // Everything else the device holds besides the plug-in's stream IDs.
    std::vector<std::string> vecUnmanaged;
    for (const std::string& strID : exchange.struUnmanaged.vecStreamID) {
      if (progress.setImported.count(strID) == 0) {
        vecUnmanaged.push_back(strID);
      }
    }
    m_srDevice->SetUnmanagedStreamIDs(std::move(vecUnmanaged));
    AppendUnmanagedRows(exchange.struUnmanaged, progress.setImported);
  }
  return true;
}

bool CTranscoderStreamIDInfoMgrModel::WriteImportedCamera(const ImportExchange& exchange, size_t i,
                                                          ImportProgress& progress,
                                                          CStreamIDBatch& batch,
                                                          NewStreamIDRow& newRow,
                                                          ErrorMap& mapErrors) {
  const vorlan::ID idCamera = exchange.vecCameraID[i];
  const int32_t iStatus = i < exchange.vecStatus.size() ? exchange.vecStatus[i] : -1;
  const StreamConfigRead* pRead = &exchange.struRead;
  size_t nThisRead = 0;
  if (iStatus == 0) {
    nThisRead = progress.nRead++;  // the read blocks of the taken stream IDs, in order
  } else {
    const auto itHeld = IsAnswerLost(iStatus) && i < exchange.vecNewStreamID.size()
                            ? progress.mapReadBack.find(exchange.vecNewStreamID[i])
                            : progress.mapReadBack.end();
    if (itHeld == progress.mapReadBack.end()) {
      mapErrors[idCamera] = iStatus;
      return false;
    }
    pRead = &exchange.struUnmanaged;
    nThisRead = itHeld->second;
  }
  vorlan::ICamera* pCamera =
      PanelModel::CPublicClientController::Instance()->GetICameraByID(idCamera);
  if (pCamera == nullptr || !batch.Add(static_cast<int32_t>(idCamera),
                                       VorlanGUIToolkit::ConvertFromUnicode(pCamera->GetName()),
                                       exchange.vecNewStreamID[i])) {
    mapErrors[idCamera] = 0;
    return false;
  }
  newRow = NewStreamIDRow{idCamera, pCamera, pRead, nThisRead, exchange.vecNewStreamID[i]};
  return true;
}

void CTranscoderStreamIDInfoMgrModel::ShowImportedCamera(
    const NewStreamIDRow& newRow, const CTranscoderDevice::StreamIDRef& srStreamIDInfo,
    ImportProgress& progress, QList<QList<QStandardItem*>>& listRows, ErrorMap& mapErrors) {
  if (!srStreamIDInfo) {
    mapErrors[newRow.idCamera] = 0;  // the batch's transaction failed
    return;
  }
  const vorlan::ID idEntity = srStreamIDInfo->GetID();
  progress.setImported.insert(newRow.strStreamID);
  newRow.pCamera->SetStreamIDInfoID(static_cast<int>(idEntity));
  WriteConfigLog(kLogTypeImport, srStreamIDInfo);
  StreamIDRow row;
  row.srStreamIDInfo = srStreamIDInfo;
  TakeRead(*newRow.pRead, newRow.nRead, row);
  listRows.append(MakeRowItems(row));
  m_mapRows[idEntity] = std::move(row);
}

// ---- delete -----------------------------------------------------------------------------

DeleteExchange CTranscoderStreamIDInfoMgrModel::PrepareDelete(
    const std::vector<vorlan::ID>& vecEntityID,
    const std::vector<std::string>& vecUnmanaged) const {
  DeleteExchange exchange;
  CollectStreamIDs(vecEntityID, exchange);
  for (const std::string& strID : vecUnmanaged) {
    exchange.vecEntityID.push_back(kNoEntity);
    exchange.vecStreamID.push_back(strID);
  }
  return exchange;
}

bool CTranscoderStreamIDInfoMgrModel::ApplyDelete(const DeleteExchange& exchange,
                                                  ErrorMap& mapErrors,
                                                  UnmanagedErrorMap* pmapUnmanagedErrors) {
  if (Failed(exchange)) {
    return false;
  }
  const std::unordered_map<vorlan::ID, int> mapRowOf = RowsByEntity();
  const std::unordered_map<std::string, int> mapUnmanagedRowOf = RowsByUnmanaged();
  std::vector<int> vecRows;
  std::vector<std::string> vecRemovedUnmanaged;
  const PanelModel::COperationLogBatch logBatch;  // one time, one write for the removal
  // The device no longer holds them: the entities go whatever becomes of the rows, whose
  // deletes are written together (a row left behind is loaded at the next start and dropped
  // at the login after, the device's list not holding it).
  CSessionTransaction transaction;
  for (size_t i = 0; i < exchange.vecEntityID.size(); ++i) {
    const vorlan::ID idEntity = exchange.vecEntityID[i];
    const int32_t iStatus = exchange.StatusAt(i);
    if (idEntity == kNoEntity) {
      const std::string& strID = exchange.vecStreamID[i];
      if (iStatus != 0) {
        if (pmapUnmanagedErrors != nullptr) {
          (*pmapUnmanagedErrors)[strID] = iStatus;
        }
        continue;
      }
      WriteUnmanagedLog(kLogTypeDelete, strID);
      vecRemovedUnmanaged.push_back(strID);
      m_mapUnmanagedRows.erase(strID);
      const auto it = mapUnmanagedRowOf.find(strID);
      if (it != mapUnmanagedRowOf.end()) {
        vecRows.push_back(it->second);
      }
      continue;
    }
    if (iStatus != 0) {
      mapErrors[idEntity] = iStatus;
      continue;
    }
    const CTranscoderDevice::StreamIDRef srStreamIDInfo = m_srDevice->GetStreamIDInfo(idEntity);
    if (srStreamIDInfo) {
      WriteConfigLog(kLogTypeDelete, srStreamIDInfo);
      m_srDevice->RemoveStreamIDInfo(srStreamIDInfo);
    }
    m_mapRows.erase(idEntity);
    const auto it = mapRowOf.find(idEntity);
    if (it != mapRowOf.end()) {
      vecRows.push_back(it->second);
    }
  }
  transaction.Commit();
  m_srDevice->ForgetUnmanagedStreamIDs(vecRemovedUnmanaged);
  RemoveRows(std::move(vecRows));
  return true;
}

// ---- save -------------------------------------------------------------------------------

SaveExchange CTranscoderStreamIDInfoMgrModel::PrepareSave(
    const std::vector<vorlan::ID>& vecEntityID) const {
  SaveExchange exchange;
  // Each stream ID once, in order: one shown and also chosen as a copy target is written
  // (and logged) once.
  std::vector<vorlan::ID> vecUnique;
  std::unordered_set<vorlan::ID> setSeen;
  for (vorlan::ID idEntity : vecEntityID) {
    if (setSeen.insert(idEntity).second) {
      vecUnique.push_back(idEntity);
    }
  }
  CollectStreamIDs(vecUnique, exchange);
  if (const AbilityKit::AudioVideoCompressInfo* pCapability =
          m_srDevice->GetLoadedAudioVideoCompressInfo()) {
    exchange.spCapability = std::make_shared<AbilityKit::AudioVideoCompressInfo>(*pCapability);
  }
  exchange.struLogin = m_srDevice->GetLoginParam();
  return exchange;
}

bool CTranscoderStreamIDInfoMgrModel::ApplySave(const SaveExchange& exchange, ErrorMap& mapErrors) {
  if (Failed(exchange)) {
    return false;
  }
  if (exchange.bNotOffered) {
    for (vorlan::ID idEntity : exchange.vecEntityID) {
      mapErrors[idEntity] = kSaveStatusNotOffered;  // nothing was written
    }
    return true;
  }
  const std::unordered_map<vorlan::ID, int> mapRowOf = RowsByEntity();
  const PanelModel::COperationLogBatch logBatch;  // one time, one write for the save
  for (size_t i = 0; i < exchange.vecEntityID.size(); ++i) {
    const vorlan::ID idEntity = exchange.vecEntityID[i];
    const int32_t iStatus = exchange.StatusAt(i);
    if (iStatus != 0) {
      mapErrors[idEntity] = iStatus;
    }
    // The entity that still stands for the saved stream ID (by ID: a map lookup).
    const CTranscoderDevice::StreamIDRef srStreamIDInfo = m_srDevice->GetStreamIDInfo(idEntity);
    const auto itRow = mapRowOf.find(idEntity);
    if (!srStreamIDInfo || srStreamIDInfo->GetStreamID() != exchange.vecStreamID[i] ||
        itRow == mapRowOf.end()) {
      if (iStatus == 0) {
        mapErrors[idEntity] = 0;
      }
      continue;
    }
    // The row shows what the device holds now, whatever became of the save.
    const bool bRead =
        i < exchange.struRead.vecStatus.size() && exchange.struRead.vecStatus[i] == 0;
    if (bRead) {
      StreamIDRow& row = m_mapRows[idEntity];
      row.srStreamIDInfo = srStreamIDInfo;
      TakeRead(exchange.struRead, i, row);
      QList<QStandardItem*> listItems;
      for (int iColumn = 0; iColumn < kColumnCount; ++iColumn) {
        listItems.append(Item(itRow->second, iColumn));
      }
      FillRowTexts(listItems, row);
    }
    if (iStatus == 0 || iStatus == kSaveStatusPartly) {
      WriteConfigLog(kLogTypeSave, srStreamIDInfo);
    }
  }
  return true;
}

void CTranscoderStreamIDInfoMgrModel::CollectStreamIDs(const std::vector<vorlan::ID>& vecEntityID,
                                                       StreamIDBatch& batch) const {
  for (vorlan::ID idEntity : vecEntityID) {
    const CTranscoderDevice::StreamIDRef srStreamIDInfo = m_srDevice->GetStreamIDInfo(idEntity);
    if (srStreamIDInfo) {
      batch.vecEntityID.push_back(idEntity);
      batch.vecStreamID.push_back(srStreamIDInfo->GetStreamID());
    }
  }
}

// ---- rows -------------------------------------------------------------------------------

const StreamIDRow* CTranscoderStreamIDInfoMgrModel::GetRowConfig(const QModelIndex& miIndex) const {
  if (!miIndex.isValid() || miIndex.model() != this) {
    return nullptr;
  }
  const StreamIDRow* pRow = FindRow(EntityIDOfRow(miIndex.row()));
  return pRow != nullptr && pRow->bConfigRead ? pRow : nullptr;
}

const StreamIDRow* CTranscoderStreamIDInfoMgrModel::FindRow(vorlan::ID idEntity) const {
  const auto it = m_mapRows.find(idEntity);
  return it != m_mapRows.end() ? &it->second : nullptr;
}

vorlan::ID CTranscoderStreamIDInfoMgrModel::EntityIDOfRow(int iRow) const {
  const QStandardItem* pItem = Item(iRow, kColumnSource);
  return pItem != nullptr ? pItem->data(kRoleStreamIDInfoID).toUInt() : static_cast<vorlan::ID>(-1);
}

int CTranscoderStreamIDInfoMgrModel::RowOfEntity(vorlan::ID idEntity) const {
  for (int iRow = 0; iRow < OwnRowCount(); ++iRow) {
    if (EntityIDOfRow(iRow) == idEntity) {
      return iRow;
    }
  }
  return -1;
}

std::unordered_map<vorlan::ID, int> CTranscoderStreamIDInfoMgrModel::RowsByEntity() const {
  std::unordered_map<vorlan::ID, int> mapRowOf;
  mapRowOf.reserve(static_cast<size_t>(OwnRowCount()));
  for (int iRow = 0; iRow < OwnRowCount(); ++iRow) {
    mapRowOf[EntityIDOfRow(iRow)] = iRow;
  }
  return mapRowOf;
}

void CTranscoderStreamIDInfoMgrModel::DecorateRow(QList<QStandardItem*>& /*listItems*/) const {}

QList<QStandardItem*> CTranscoderStreamIDInfoMgrModel::MakeRowItems(const StreamIDRow& row) const {
  QList<QStandardItem*> listItems;
  listItems.reserve(kColumnCount);
  for (int iColumn = 0; iColumn < kColumnCount; ++iColumn) {
    listItems.append(new CStreamIDCellItem);
  }
  listItems[kColumnSource]->setData(row.srStreamIDInfo ? row.srStreamIDInfo->GetID() : kNoEntity,
                                    kRoleStreamIDInfoID);
  if (!row.srStreamIDInfo) {
    listItems[kColumnSource]->setData(QString::fromStdString(row.strUnmanagedID),
                                      kRoleUnmanagedStreamID);
  }
  FillRowTexts(listItems, row);
  DecorateRow(listItems);
  return listItems;
}

template <class MakeText>
QString CTranscoderStreamIDInfoMgrModel::CellText(int iColumn, uint32_t dwValue,
                                                  const MakeText& fnMake) const {
  const quint64 ullKey = (static_cast<quint64>(iColumn) << 32) | dwValue;
  auto it = m_hashCellTexts.constFind(ullKey);
  if (it == m_hashCellTexts.cend()) {
    it = m_hashCellTexts.insert(ullKey, fnMake());
  }
  return *it;
}

void CTranscoderStreamIDInfoMgrModel::FillRowTexts(const QList<QStandardItem*>& listItems,
                                                   const StreamIDRow& row) const {
  if (row.srStreamIDInfo) {
    listItems[kColumnSource]->setText(
        VorlanGUIToolkit::ConvertToUnicode(row.srStreamIDInfo->GetStreamIDName()));
    const int32_t iIndex = row.srStreamIDInfo->GetStreamIDIndex();
    listItems[kColumnIndex]->setText(CellText(kColumnIndex, static_cast<uint32_t>(iIndex),
                                              [iIndex] { return QString::number(iIndex); }));
  } else {
    listItems[kColumnSource]->setText(QString::fromStdString(row.strUnmanagedID));
    listItems[kColumnIndex]->setText(tr("not managed"));
  }
  if (!row.bConfigRead) {
    // A failed read is shown as such, never as empty values.
    const QString strReason =
        PanelModel::CPublicClientController::Instance()->GetErrorInfoByCode(1, row.iReadError);
    for (int iColumn = kColumnResolution; iColumn < kColumnCount; ++iColumn) {
      listItems[iColumn]->setText(tr("Unknown"));
      listItems[iColumn]->setToolTip(strReason);
    }
    return;
  }
  const TranscodeParams& struParams = row.struParams;
  const AbilityKit::AudioVideoCompressInfo* pCapability =
      m_srDevice->GetLoadedAudioVideoCompressInfo();
  listItems[kColumnResolution]->setText(CellText(kColumnResolution, struParams.byResolution, [&] {
    return ResolutionText(pCapability, struParams.byResolution);
  }));
  listItems[kColumnBitrate]->setText(CellText(kColumnBitrate, struParams.dwBitrate,
                                              [&] { return BitrateText(struParams.dwBitrate); }));
  listItems[kColumnFormatType]->setText(CellText(kColumnFormatType, struParams.byFormatType, [&] {
    return FormatTypeText(struParams.byFormatType);
  }));
  listItems[kColumnVideoEncodeType]->setText(
      CellText(kColumnVideoEncodeType, struParams.byVideoEncodeType,
               [&] { return VideoEncodeTypeText(struParams.byVideoEncodeType); }));
  for (int iColumn = kColumnResolution; iColumn < kColumnCount; ++iColumn) {
    // Only a row that showed a failed read has a tool tip to take away.
    if (listItems[iColumn]->data(Qt::ToolTipRole).isValid()) {
      listItems[iColumn]->setData(QVariant(), Qt::ToolTipRole);
    }
  }
}

void CTranscoderStreamIDInfoMgrModel::TakeRead(const StreamConfigRead& struRead, size_t i,
                                               StreamIDRow& row) {
  const bool bAnswered = i < struRead.vecStatus.size() && i < struRead.vecParams.size() &&
                         i < struRead.vecSources.size();
  row.bConfigRead = bAnswered && struRead.vecStatus[i] == 0;
  row.iReadError = bAnswered ? struRead.vecStatus[i] : -1;
  if (row.bConfigRead) {
    row.struParams = struRead.vecParams[i];
    row.struSource = struRead.vecSources[i];
  }
}

void CTranscoderStreamIDInfoMgrModel::AppendStreamRow(StreamIDRow row) {
  QList<QStandardItem*> listItems = MakeRowItems(row);
  const vorlan::ID idEntity = row.srStreamIDInfo->GetID();
  m_mapRows[idEntity] = std::move(row);
  AppendRow(listItems);
}

void CTranscoderStreamIDInfoMgrModel::WriteUnmanagedLog(int iLogType,
                                                        const std::string& strStreamID) const {
  PanelModel::CPublicClientController::Instance()->WriteTranscoderConfigLog(
      iLogType, m_srDevice->GetName(), kTranscoderCategory, strStreamID, kElementTypeStream);
}

void CTranscoderStreamIDInfoMgrModel::WriteConfigLog(
    int iLogType, const CTranscoderDevice::StreamIDRef& srStreamIDInfo) const {
  const std::string strElement =
      srStreamIDInfo->GetStreamIDName() + "_" + std::to_string(srStreamIDInfo->GetStreamIDIndex());
  PanelModel::CPublicClientController::Instance()->WriteTranscoderConfigLog(
      iLogType, m_srDevice->GetName(), kTranscoderCategory, strElement, kElementTypeStream);
}

}  // namespace TranscoderDevicePlugin
