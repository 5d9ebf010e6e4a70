// The "not managed" rows of the stream table: stream IDs on the device that the plug-in does
// not hold, and their take-over.

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/TextCodec.h>

#include "TranscoderStreamIDInfoMgrModel.h"
#include "logical/OperationLogTypes.h"
#include "logical/StreamIDBatch.h"

namespace TranscoderDevicePlugin {

TakeOverExchange CTranscoderStreamIDInfoMgrModel::PrepareTakeOver(
    const std::vector<std::string>& vecUnmanaged) const {
  // The stream IDs to take over go to the worker as the read list.
  TakeOverExchange exchange;
  exchange.struRead.vecStreamID = vecUnmanaged;
  // Every non-null camera the controller lists becomes a candidate, passed by ID.
  QVector<vorlan::ICamera*> vecCameras;
  PanelModel::CPublicClientController::Instance()->GetEncodeGroupMgrModel()->GetAllCameras(
      vecCameras);
  for (const vorlan::ICamera* pCamera : vecCameras) {
    if (pCamera != nullptr) {
      exchange.vecCandidateCamera.push_back(pCamera->GetID());
    }
  }
  return exchange;
}

bool CTranscoderStreamIDInfoMgrModel::ApplyTakeOver(const TakeOverExchange& exchange,
                                                    UnmanagedErrorMap& mapErrors) {
  // When the device call as a whole failed, no entity, row or log line is touched.
  if (Failed(exchange)) {
    return false;
  }
  PanelModel::CPublicClientController* pController =
      PanelModel::CPublicClientController::Instance();
  const StreamConfigRead& struRead = exchange.struRead;
  // Row numbers are taken before any row is removed, so they still match when RemoveShownRows
  // runs.
  const std::unordered_map<std::string, int> mapRowOf = RowsByUnmanaged();
  // The rows in one transaction; entities, cameras, log and rows once it committed.
  CStreamIDBatch batch(m_srDevice);
  std::vector<NewStreamIDRow> vecWritten;
  for (size_t i = 0; i < struRead.vecStreamID.size(); ++i) {
    const std::string& strID = struRead.vecStreamID[i];
    // A stream ID without a status counts as failed, with -1.
    const int32_t iStatus = i < struRead.vecStatus.size() ? struRead.vecStatus[i] : -1;
    if (iStatus != 0) {
      mapErrors[strID] = iStatus;
      continue;
    }
    const vorlan::ID idCamera = i < exchange.vecCamera.size() ? exchange.vecCamera[i] : kNoEntity;
    // The camera is looked up again by ID. Without one, the entry is stored with -1 as its camera
    // and the stream ID as its name.
    vorlan::ICamera* pCamera =
        idCamera != kNoEntity ? pController->GetICameraByID(idCamera) : nullptr;
    if (!batch.Add(
            pCamera != nullptr ? static_cast<int32_t>(idCamera) : -1,
            pCamera != nullptr ? VorlanGUIToolkit::ConvertFromUnicode(pCamera->GetName()) : strID,
            strID)) {
      mapErrors[strID] = 0;  // the plug-in could not store it
      continue;
    }
    // Nothing changes in the rows until the batch has committed.
    vecWritten.push_back(NewStreamIDRow{idCamera, pCamera, &struRead, i, i});
  }
  // The entities come back by position of Add, so entry j belongs to vecWritten[j]; a short result
  // makes the rest errors.
  const std::vector<CTranscoderDevice::StreamIDRef> vecNew = batch.Commit();
  std::vector<int> vecRows;
  std::vector<std::string> vecTaken;
  std::vector<StreamIDRow> vecTakenRows;
  for (size_t j = 0; j < vecWritten.size(); ++j) {
    const NewStreamIDRow& newRow = vecWritten[j];
    const std::string& strID = newRow.pRead->vecStreamID[newRow.nRead];
    const CTranscoderDevice::StreamIDRef srStreamIDInfo =
        j < vecNew.size() ? vecNew[j] : CTranscoderDevice::StreamIDRef();
    if (!srStreamIDInfo) {
      mapErrors[strID] = 0;  // the batch's transaction failed
      continue;
    }
    // A camera that has a stream ID already keeps its link to it.
    vorlan::ICamera* pCamera = newRow.pCamera;
    if (pCamera != nullptr && pCamera->GetStreamIDInfoID() == -1) {
      pCamera->SetStreamIDInfoID(static_cast<int>(srStreamIDInfo->GetID()));
    }
    WriteConfigLog(kLogTypeStreamIDImport, srStreamIDInfo);
    vecTaken.push_back(strID);
    // A shown stream ID loses its row and record together in RemoveShownRows; one with only a
    // record has it erased here.
    const auto itRow = mapRowOf.find(strID);
    if (itRow != mapRowOf.end()) {
      vecRows.push_back(itRow->second);  // its record goes with the row
    } else {
      m_mapUnmanagedRows.erase(strID);
    }
    StreamIDRow row;
    row.srStreamIDInfo = srStreamIDInfo;
    // The new entity row keeps the blocks already read for that stream ID, so no second read is
    // needed.
    TakeRead(struRead, newRow.nRead, row);
    vecTakenRows.push_back(std::move(row));
  }
  m_srDevice->ForgetUnmanagedStreamIDs(vecTaken);
  // Removal comes before appending: taken-over stream IDs leave their "not managed" rows and come
  // back as entity rows at the end of the table.
  RemoveShownRows(std::move(vecRows));
  std::vector<ShownRow> vecNewRows;
  vecNewRows.reserve(vecTakenRows.size());
  for (StreamIDRow& row : vecTakenRows) {
    vecNewRows.push_back(KeepRecord(std::move(row)));
  }
  AppendShownRows(std::move(vecNewRows));
  return true;
}

void CTranscoderStreamIDInfoMgrModel::AppendUnmanagedRows(
    const StreamConfigRead& struRead, const std::unordered_set<std::string>& setLeaveOut) {
  std::vector<ShownRow> vecRows;
  for (size_t i = 0; i < struRead.vecStreamID.size(); ++i) {
    StreamIDRow row;
    row.strUnmanagedID = struRead.vecStreamID[i];
    // IDs left out and IDs with a record already are skipped. KeepRecord files each record at
    // once, so a stream ID listed twice in one read also gets a single row.
    if (setLeaveOut.count(row.strUnmanagedID) != 0 ||
        m_mapUnmanagedRows.count(row.strUnmanagedID) != 0) {
      continue;
    }
    TakeRead(struRead, i, row);
    vecRows.push_back(KeepRecord(std::move(row)));
  }
  // All new rows are announced in one insertion.
  AppendShownRows(std::move(vecRows));
}

}  // namespace TranscoderDevicePlugin
