/*
 * Table model of one transcoder's stream IDs, where each operation runs in three steps. A Prepare
 * step reads the device object on the GUI thread into an exchange. An Exchange step, given only
 * the user ID and that exchange, talks to the device and can run in a worker. An Apply step turns
 * the answers into entity changes, log lines and row changes. Refresh, Import, Delete and Save run
 * all three steps in turn on the caller's thread. Records are kept by entity in m_mapRows and by
 * stream ID string in m_mapUnmanagedRows, with m_vecShown giving the shown order. A failed
 * exchange sets the last error; a failed refresh also empties the list.
 */
#include "TranscoderStreamIDInfoMgrModel.h"

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <PanelModel/OperationLogBatch.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/TextCodec.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_set>

#include "logical/DatabaseSession/SessionSQL.h"
#include "logical/OperationLogTypes.h"
#include "logical/PluginName.h"
#include "logical/StreamIDBatch.h"
#include "service/ParamValueTables.h"

namespace TranscoderDevicePlugin {

CTranscoderStreamIDInfoMgrModel::CTranscoderStreamIDInfoMgrModel(
    const TranscoderDeviceRef& srDevice, QObject* pParent)
    : QAbstractTableModel(pParent),
      m_srDevice(srDevice),
      m_strUnknown(tr("Unknown")),
      m_strNotManaged(tr("not managed")) {
  // Titles and tooltips are indexed by column up to kColumnCount, so both lists must hold at least
  // that many entries.
  const QStringList listHeaders = {tr("Source"),           tr("Stream ID"), tr("Index"),
                                   tr("Resolution"),       tr("BitRate"),   tr("Format Type"),
                                   tr("Video Encode Type")};
  const QStringList listToolTips = {
      tr("The camera the stream comes from; the stream ID itself for a stream ID not managed "
         "here."),
      tr("The stream ID that the device and the main view know the stream by."),
      tr("The number of this stream among the stream IDs of the same camera on this device, "
         "from 1."),
      tr("The resolution the device transcodes the stream to."),
      tr("The maximum bitrate of the transcoded stream."),
      tr("The container format of the transcoded stream."),
      tr("The video codec of the transcoded stream."),
  };
  for (int i = 0; i < kColumnCount; ++i) {
    setHeaderData(i, Qt::Horizontal, listHeaders[i]);
    setHeaderData(i, Qt::Horizontal, listToolTips[i], Qt::ToolTipRole);
    setHeaderData(i, Qt::Horizontal, QVariant(Qt::AlignLeft | Qt::AlignVCenter),
                  Qt::TextAlignmentRole);
  }
}

CTranscoderStreamIDInfoMgrModel::~CTranscoderStreamIDInfoMgrModel() = default;

// Sets the last error from the exchange when it did not complete, so a caller that then returns
// false leaves the reason for its own caller to read.
bool CTranscoderStreamIDInfoMgrModel::Failed(const ExchangeOutcome& outcome) {
  if (!outcome.bDone) {
    Corelib::Error::SetLastError(outcome.struError);
  }
  return !outcome.bDone;
}

// ---- whole operations -------------------------------------------------------------------

bool CTranscoderStreamIDInfoMgrModel::Refresh(vorlan::ID idLeaveOut) {
  // All three steps run on the calling thread, so this blocks until the device answers; idLeaveOut
  // is left out of the list.
  RefreshExchange exchange = PrepareRefresh(idLeaveOut);
  ExchangeRefresh(m_srDevice->GetUserID(), exchange);
  return ApplyRefresh(exchange);
}

bool CTranscoderStreamIDInfoMgrModel::Import(const std::vector<vorlan::ID>& vecCameraID,
                                             ErrorMap& mapErrors) {
  // Same three steps as Refresh, blocking; per-camera failures land in mapErrors.
  ImportExchange exchange = PrepareImport(vecCameraID);
  ExchangeImport(m_srDevice->GetUserID(), exchange);
  return ApplyImport(exchange, mapErrors);
}

bool CTranscoderStreamIDInfoMgrModel::Delete(const std::vector<vorlan::ID>& vecEntityID,
                                             ErrorMap& mapErrors) {
  // Same three steps, blocking; per-entity failures land in mapErrors.
  DeleteExchange exchange = PrepareDelete(vecEntityID);
  ExchangeDelete(m_srDevice->GetUserID(), exchange);
  return ApplyDelete(exchange, mapErrors);
}

bool CTranscoderStreamIDInfoMgrModel::Save(const std::vector<vorlan::ID>& vecEntityID,
                                           const TranscodeSetting& struSetting,
                                           ErrorMap& mapErrors) {
  // Writes struSetting to the listed entities' stream IDs, blocking; per-entity failures land in
  // mapErrors.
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
    // Entity IDs and stream IDs are pushed together, so read index i answers for vecEntityID[i].
    if (srStreamIDInfo->GetID() != idLeaveOut) {
      exchange.vecEntityID.push_back(srStreamIDInfo->GetID());
      exchange.struRead.vecStreamID.push_back(srStreamIDInfo->GetStreamID());
    }
  }
  // Unmanaged stream IDs go after all entity stream IDs in the read list, so unmanaged j is read
  // at index nEntities + j. ApplyRefreshPortion relies on this order. Example: entities hold "a"
  // and "b", and the unmanaged list is "b" and "c". Then vecUnmanaged is ["c"] and the read list
  // is a, b, c.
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
  // Starting at 0 makes a single reset that shows every row at once.
  return FinishRefresh(exchange, 0);
}

void CTranscoderStreamIDInfoMgrModel::ApplyRefreshPortion(const RefreshExchange& exchange,
                                                          size_t nFrom, size_t nTo) {
  // A portion from 0 rebuilds the whole model inside one reset, filling m_vecShown directly. Any
  // later portion collects its rows separately and appends them with one insertion.
  const bool bReset = nFrom == 0;
  if (bReset) {
    beginResetModel();
    m_hashCellTexts.clear();  // the device's capability names resolutions: read it again
    m_mapRows.clear();
    m_mapUnmanagedRows.clear();
    m_vecShown.clear();
  }
  const size_t nEntities = exchange.vecEntityID.size();
  // The end is clamped to entities plus unmanaged IDs. For example, 3 + 1 with nTo 10 gives 4, so
  // a too-large end is harmless.
  nTo = std::min(nTo, nEntities + exchange.vecUnmanaged.size());
  if (bReset) {
    m_mapRows.reserve(nEntities);
  }
  std::vector<ShownRow> vecNewRows;
  std::vector<ShownRow>& vecRows = bReset ? m_vecShown : vecNewRows;
  // When nTo is not above nFrom, the added reserve is 0 instead of a wrapped-around size_t.
  vecRows.reserve(vecRows.size() + (nTo > nFrom ? nTo - nFrom : 0));
  for (size_t i = nFrom; i < nTo; ++i) {
    StreamIDRow row;
    // Indices below nEntities are entities; the rest are unmanaged stream IDs offset by nEntities.
    if (i < nEntities) {
      row.srStreamIDInfo = m_srDevice->GetStreamIDInfo(exchange.vecEntityID[i]);
      if (!row.srStreamIDInfo) {
        continue;  // removed meanwhile
      }
    } else {
      row.strUnmanagedID = exchange.vecUnmanaged[i - nEntities];
    }
    // The read is taken at the combined index i even when earlier entities were skipped, so rows
    // stay matched to their own answers.
    TakeRead(exchange.struRead, i, row);
    vecRows.push_back(KeepRecord(std::move(row)));
  }
  if (bReset) {
    endResetModel();
  } else {
    AppendShownRows(std::move(vecNewRows));
  }
}

bool CTranscoderStreamIDInfoMgrModel::FinishRefresh(const RefreshExchange& exchange,
                                                    size_t nApplied) {
  // Emptying through a reset from 0 also clears records left by an earlier refresh.
  if (Failed(exchange)) {
    // A read that failed shows no rows, never some of them as if they were all.
    ApplyRefreshPortion(exchange, 0, 0);
    return false;
  }
  const size_t nAll = exchange.vecEntityID.size() + exchange.vecUnmanaged.size();
  // Zero always applies, so an empty answer (nAll 0) still resets the list to empty. Otherwise
  // only the remainder is appended. Example: nAll 5 and nApplied 3 appends rows 3 and 4; nApplied
  // 5 does nothing.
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
  // setHeld collects every stream ID the device object holds; setWithStreamID collects the cameras
  // that already own one.
  std::unordered_set<vorlan::ID> setWithStreamID;
  for (const CTranscoderDevice::StreamIDRef& srStreamIDInfo : vecStreamIDs) {
    exchange.setHeld.insert(srStreamIDInfo->GetStreamID());
    setWithStreamID.insert(static_cast<vorlan::ID>(srStreamIDInfo->GetCameraID()));
  }
  std::unordered_set<vorlan::ID> setSeen;
  for (vorlan::ID idCamera : vecCameraID) {
    // Later duplicates are dropped. Cameras already owning a stream ID go to vecSkipped, the rest
    // to vecCameraID in input order. Example: [5, 7, 5] with 7 held gives vecCameraID [5] and
    // vecSkipped [7].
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
  // The maximum budget marks the call unbounded: one portion takes every camera and elapsed time
  // never stops it. bDone is not needed here.
  return ApplyImportPortion(exchange, progress, std::numeric_limits<qint64>::max(), mapErrors,
                            bDone);
}

bool CTranscoderStreamIDInfoMgrModel::ApplyImportPortion(const ImportExchange& exchange,
                                                         ImportProgress& progress,
                                                         qint64 llBudgetMs, ErrorMap& mapErrors,
                                                         bool& bDone) {
  // bDone is also true on failure, so a caller looping over portions stops.
  bDone = true;
  if (Failed(exchange)) {
    return false;
  }
  if (progress.nNext < exchange.vecCameraID.size()) {
    ApplyImportCameras(exchange, progress, exchange.vecCameraID.size(), llBudgetMs, mapErrors);
  }
  bDone = progress.nNext >= exchange.vecCameraID.size();
  // Only after the last camera is the device's read-back list split. IDs this import created
  // become managed; everything else is stored as unmanaged and shown. Example: read back s1, s2, x
  // with s1 and s2 imported leaves x unmanaged.
  if (bDone && exchange.bReadBack) {
    // Everything else the device holds besides the plug-in's stream IDs.
    std::unordered_set<std::string> setImported;
    // Both vectors bound the loop, so a shorter vecNewStreamID cannot be overrun.
    for (size_t i = 0; i < progress.vecImported.size() && i < exchange.vecNewStreamID.size(); ++i) {
      if (progress.vecImported[i]) {
        setImported.insert(exchange.vecNewStreamID[i]);
      }
    }
    std::vector<std::string> vecUnmanaged;
    for (const std::string& strID : exchange.struUnmanaged.vecStreamID) {
      if (setImported.count(strID) == 0) {
        vecUnmanaged.push_back(strID);
      }
    }
    m_srDevice->SetUnmanagedStreamIDs(std::move(vecUnmanaged));
    AppendUnmanagedRows(exchange.struUnmanaged, setImported);
  }
  return true;
}

void CTranscoderStreamIDInfoMgrModel::ApplyImportReady(const ImportExchange& exchange,
                                                       ImportProgress& progress, size_t nReady,
                                                       qint64 llBudgetMs, ErrorMap& mapErrors) {
  // Does nothing unless cameras between progress.nNext and nReady remain and nReady stays within
  // the camera count.
  if (progress.nNext < nReady && nReady <= exchange.vecCameraID.size()) {
    ApplyImportCameras(exchange, progress, nReady, llBudgetMs, mapErrors);
  }
}

void CTranscoderStreamIDInfoMgrModel::ApplyImportCameras(const ImportExchange& exchange,
                                                         ImportProgress& progress, size_t nEnd,
                                                         qint64 llBudgetMs, ErrorMap& mapErrors) {
  const size_t nAll = exchange.vecCameraID.size();
  // The first call sizes the imported flags to all cameras, all false, and reserves records. Later
  // calls find the size matching and keep the flags.
  if (progress.vecImported.size() != nAll) {
    progress.vecImported.assign(nAll, false);
    m_mapRows.reserve(m_mapRows.size() + nAll);
  }
  QElapsedTimer clock;
  clock.start();
  const bool bUnbounded = llBudgetMs == std::numeric_limits<qint64>::max();
  // A bounded call takes at most the portion size learned from the previous portion's pace.
  const size_t nLimit = bUnbounded ? nAll : progress.nPortionCameras;
  // The portion's rows in one transaction; entities, cameras, log and rows once it committed.
  CStreamIDBatch batch(m_srDevice);
  std::vector<NewStreamIDRow> vecWritten;
  size_t nCameras = 0;
  // Stops at nEnd, at the portion size, or once the budget is spent. The budget is checked after
  // each camera, so every call handles at least one.
  while (progress.nNext < nEnd && nCameras < nLimit) {
    NewStreamIDRow newRow;
    ++nCameras;
    // nNext advances even for a camera that fails, so a failed camera is reported once and never
    // retried.
    if (WriteImportedCamera(exchange, progress.nNext++, progress, batch, newRow, mapErrors)) {
      vecWritten.push_back(newRow);
    }
    if (clock.elapsed() >= llBudgetMs) {
      break;
    }
  }
  // Committed entities come back in Add order and are paired with vecWritten by position. A
  // missing one arrives as a null ref and is reported as error 0.
  const std::vector<CTranscoderDevice::StreamIDRef> vecNew = batch.Commit();
  std::vector<ShownRow> vecRows;
  vecRows.reserve(vecWritten.size());
  {
    const PanelModel::COperationLogBatch logBatch;  // the portion's lines: one time, one write
    const std::string strDeviceName = m_srDevice->GetName();
    for (size_t j = 0; j < vecWritten.size(); ++j) {
      ShowImportedCamera(vecWritten[j],
                         j < vecNew.size() ? vecNew[j] : CTranscoderDevice::StreamIDRef(),
                         strDeviceName, progress, vecRows, mapErrors);
    }
  }
  AppendShownRows(std::move(vecRows));  // one insertion for the portion
  // The pace of the whole portion, its log write with it.
  if (!bUnbounded && nCameras > 0) {
    // The rate is floored at 1e-3 ms per camera so a very fast portion cannot divide by zero.
    // Example: a 50 ms budget with 10 cameras in 20 ms gives 2 ms each, so the next portion takes
    // 25. The count is clamped to between 1 and nAll + 1.
    const double dMsPerCamera = std::max(
        static_cast<double>(clock.nsecsElapsed()) / 1e6 / static_cast<double>(nCameras), 1e-3);
    progress.nPortionCameras = static_cast<size_t>(std::clamp(
        static_cast<double>(llBudgetMs) / dMsPerCamera, 1.0, static_cast<double>(nAll) + 1.0));
  }
}

bool CTranscoderStreamIDInfoMgrModel::WriteImportedCamera(const ImportExchange& exchange, size_t i,
                                                          ImportProgress& progress,
                                                          CStreamIDBatch& batch,
                                                          NewStreamIDRow& newRow,
                                                          ErrorMap& mapErrors) {
  const vorlan::ID idCamera = exchange.vecCameraID[i];
  // A camera with no status entry is treated as failed with -1.
  const int32_t iStatus = i < exchange.vecStatus.size() ? exchange.vecStatus[i] : -1;
  const StreamConfigRead* pRead = &exchange.struRead;
  size_t nThisRead = 0;
  if (iStatus == 0) {
    nThisRead = progress.nRead++;  // the read blocks of the taken stream IDs, in order
  } else {
    // A failed camera still counts if its answer was lost and the read-back list holds its new
    // stream ID. That list's index is built only once, on the first lost answer.
    if (IsAnswerLost(iStatus) && !progress.bReadBackIndexed) {
      // A source whose answer was lost and which the device was read back to hold was
      // imported.
      progress.bReadBackIndexed = true;
      for (size_t n = 0; n < exchange.struUnmanaged.vecStreamID.size(); ++n) {
        progress.mapReadBack.emplace(exchange.struUnmanaged.vecStreamID[n], n);
      }
    }
    const auto itHeld = IsAnswerLost(iStatus) && i < exchange.vecNewStreamID.size()
                            ? progress.mapReadBack.find(exchange.vecNewStreamID[i])
                            : progress.mapReadBack.end();
    // Any other failure, or a lost answer whose stream ID the device does not hold, records the
    // device status as the camera's error.
    if (itHeld == progress.mapReadBack.end()) {
      mapErrors[idCamera] = iStatus;
      return false;
    }
    // The camera's parameters then come from the read-back block at the stream ID's position
    // there.
    pRead = &exchange.struUnmanaged;
    nThisRead = itHeld->second;
  }
  vorlan::ICamera* pCamera =
      PanelModel::CPublicClientController::Instance()->GetICameraByID(idCamera);
  // A camera that is unknown to the client, or that the batch refuses, is reported with status 0.
  if (pCamera == nullptr || !batch.Add(static_cast<int32_t>(idCamera),
                                       VorlanGUIToolkit::ConvertFromUnicode(pCamera->GetName()),
                                       exchange.vecNewStreamID[i])) {
    mapErrors[idCamera] = 0;
    return false;
  }
  // The row keeps a pointer into the exchange, which stays valid until ShowImportedCamera runs
  // later in the same portion.
  newRow = NewStreamIDRow{idCamera, pCamera, pRead, nThisRead, i};
  return true;
}

void CTranscoderStreamIDInfoMgrModel::ShowImportedCamera(
    const NewStreamIDRow& newRow, const CTranscoderDevice::StreamIDRef& srStreamIDInfo,
    const std::string& strDeviceName, ImportProgress& progress, std::vector<ShownRow>& vecRows,
    ErrorMap& mapErrors) {
  // A null entity means the commit did not produce one for this camera.
  if (!srStreamIDInfo) {
    mapErrors[newRow.idCamera] = 0;  // the batch's transaction failed
    return;
  }
  // The flag keeps this stream ID out of the unmanaged list built at the end of the import.
  progress.vecImported[newRow.nCamera] = true;
  // Links the camera to its new entity.
  newRow.pCamera->SetStreamIDInfoID(static_cast<int>(srStreamIDInfo->GetID()));
  WriteConfigLog(kLogTypeStreamIDImport, srStreamIDInfo, strDeviceName);
  StreamIDRow row;
  row.srStreamIDInfo = srStreamIDInfo;
  TakeRead(*newRow.pRead, newRow.nRead, row);
  vecRows.push_back(KeepRecord(std::move(row)));
}

// ---- delete -----------------------------------------------------------------------------

DeleteExchange CTranscoderStreamIDInfoMgrModel::PrepareDelete(
    const std::vector<vorlan::ID>& vecEntityID,
    const std::vector<std::string>& vecUnmanaged) const {
  DeleteExchange exchange;
  // Entities no longer on the device are dropped. Unmanaged stream IDs follow with kNoEntity,
  // keeping vecEntityID and vecStreamID in step.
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
  // Row positions are taken before anything is removed, so every collected index refers to the
  // rows as shown now.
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
    // Unmanaged stream IDs report failures only when the caller passed a map. On success they are
    // logged and their row or record is removed.
    if (idEntity == kNoEntity) {
      const std::string& strID = exchange.vecStreamID[i];
      if (iStatus != 0) {
        if (pmapUnmanagedErrors != nullptr) {
          (*pmapUnmanagedErrors)[strID] = iStatus;
        }
        continue;
      }
      WriteUnmanagedLog(kLogTypeStreamIDDelete, strID);
      vecRemovedUnmanaged.push_back(strID);
      const auto it = mapUnmanagedRowOf.find(strID);
      if (it != mapUnmanagedRowOf.end()) {
        vecRows.push_back(it->second);  // its record goes with the row
      } else {
        m_mapUnmanagedRows.erase(strID);
      }
      continue;
    }
    // A failed entity keeps its row, entity and record.
    if (iStatus != 0) {
      mapErrors[idEntity] = iStatus;
      continue;
    }
    const CTranscoderDevice::StreamIDRef srStreamIDInfo = m_srDevice->GetStreamIDInfo(idEntity);
    // The entity may already be gone; its row or record is still removed below.
    if (srStreamIDInfo) {
      WriteConfigLog(kLogTypeStreamIDDelete, srStreamIDInfo);
      m_srDevice->RemoveStreamIDInfo(srStreamIDInfo);
    }
    const auto it = mapRowOf.find(idEntity);
    if (it != mapRowOf.end()) {
      vecRows.push_back(it->second);  // its record goes with the row
    } else {
      m_mapRows.erase(idEntity);
    }
  }
  // Entity and row removals wait until the transaction has committed.
  transaction.Commit();
  m_srDevice->ForgetUnmanagedStreamIDs(vecRemovedUnmanaged);
  RemoveShownRows(std::move(vecRows));
  return true;
}

// ---- save -------------------------------------------------------------------------------

SaveExchange CTranscoderStreamIDInfoMgrModel::PrepareSave(
    const std::vector<vorlan::ID>& vecEntityID) const {
  SaveExchange exchange;
  // Each stream ID once, in order: one shown and also chosen as a copy target is written
  // (and logged) once.
  std::vector<vorlan::ID> vecUnique;
  // Duplicates are dropped, keeping the first occurrence, so a stream ID is written and logged
  // only once.
  std::unordered_set<vorlan::ID> setSeen;
  for (vorlan::ID idEntity : vecEntityID) {
    if (setSeen.insert(idEntity).second) {
      vecUnique.push_back(idEntity);
    }
  }
  CollectStreamIDs(vecUnique, exchange);
  // The loaded capability is copied so the worker does not read the device object. Without a
  // loaded capability spCapability stays null.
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
    // A save the device does not offer marks every entity with kSaveStatusNotOffered and still
    // returns true.
    for (vorlan::ID idEntity : exchange.vecEntityID) {
      mapErrors[idEntity] = kSaveStatusNotOffered;  // nothing was written
    }
    return true;
  }
  const std::unordered_map<vorlan::ID, int> mapRowOf = RowsByEntity();
  std::vector<int> vecChangedRows;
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
    // An entity that is gone, now holds another stream ID, or has no shown row gets error 0,
    // unless the device already reported an error.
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
      vecChangedRows.push_back(itRow->second);
    }
    // Full and partial successes are logged; other failures are not.
    if (iStatus == 0 || iStatus == kSaveStatusPartly) {
      WriteConfigLog(kLogTypeStreamIDSave, srStreamIDInfo);
    }
  }
  // Every changed row is reported in one call after the loop.
  ReportRowsChanged(std::move(vecChangedRows));
  return true;
}

void CTranscoderStreamIDInfoMgrModel::CollectStreamIDs(const std::vector<vorlan::ID>& vecEntityID,
                                                       StreamIDBatch& batch) const {
  for (vorlan::ID idEntity : vecEntityID) {
    const CTranscoderDevice::StreamIDRef srStreamIDInfo = m_srDevice->GetStreamIDInfo(idEntity);
    // Entities the device object no longer has are skipped, keeping entity IDs and stream IDs
    // aligned by index.
    if (srStreamIDInfo) {
      batch.vecEntityID.push_back(idEntity);
      batch.vecStreamID.push_back(srStreamIDInfo->GetStreamID());
    }
  }
}

// ---- records ----------------------------------------------------------------------------

void CTranscoderStreamIDInfoMgrModel::TakeRead(const StreamConfigRead& struRead, size_t i,
                                               StreamIDRow& row) {
  // An index counts as answered only if the status, parameter and source lists all reach it.
  // Otherwise the error is -1.
  const bool bAnswered = i < struRead.vecStatus.size() && i < struRead.vecParams.size() &&
                         i < struRead.vecSources.size();
  row.bConfigRead = bAnswered && struRead.vecStatus[i] == 0;
  row.iReadError = bAnswered ? struRead.vecStatus[i] : -1;
  // On failure the row's earlier parameters and source are left as they were.
  if (row.bConfigRead) {
    row.struParams = struRead.vecParams[i];
    row.struSource = struRead.vecSources[i];
  }
}

void CTranscoderStreamIDInfoMgrModel::WriteUnmanagedLog(int iLogType,
                                                        const std::string& strStreamID) const {
  // An unmanaged stream ID is logged by its bare string, with no name or index.
  PanelModel::CPublicClientController::Instance()->WriteTranscoderConfigLog(
      iLogType, m_srDevice->GetName(), kTranscoderCategory, strStreamID, kElementTypeStream);
}

void CTranscoderStreamIDInfoMgrModel::WriteConfigLog(
    int iLogType, const CTranscoderDevice::StreamIDRef& srStreamIDInfo) const {
  WriteConfigLog(iLogType, srStreamIDInfo, m_srDevice->GetName());
}

// Takes the device name as an argument so an import portion can fetch it once for all its log
// lines.
void CTranscoderStreamIDInfoMgrModel::WriteConfigLog(
    int iLogType, const CTranscoderDevice::StreamIDRef& srStreamIDInfo,
    const std::string& strDeviceName) {
  PanelModel::CPublicClientController::Instance()->WriteTranscoderConfigLog(
      iLogType, strDeviceName, kTranscoderCategory,
      StreamLogElement(srStreamIDInfo->GetStreamIDName(), srStreamIDInfo->GetStreamIDIndex(),
                       srStreamIDInfo->GetStreamID()),
      kElementTypeStream);
}

}  // namespace TranscoderDevicePlugin
