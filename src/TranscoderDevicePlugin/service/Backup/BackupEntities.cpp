#include "BackupEntities.h"

#include <openssl/crypto.h>
#include <vorlan/ICamera.h>

#include <QDateTime>
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "BackupFields.h"
#include "logical/DatabaseSession/RecordText.h"
#include "logical/OperationLogTypes.h"
#include "logical/PluginName.h"
#include "logical/StreamConfigExchange.h"
#include "logical/StreamIDBatch.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/ServiceContext.h"

namespace TranscoderDevicePlugin {
namespace {

// The client's operation log: one line per stream ID the restore wrote (created, changed,
// or taken in part), of the restore's own kind; named by its entity, else by its stream ID.
void WriteRestoreLog(const TranscoderDeviceRef& srDevice, RestoreLogKind eKind,
                     const RestoreResult& result, const CTranscoderDevice::StreamIDRef& srEntity) {
  if (result.eOutcome != RestoreResult::kCreated && result.eOutcome != RestoreResult::kChanged &&
      result.eOutcome != RestoreResult::kIncomplete) {
    return;
  }
  GetServiceContext()->WriteConfigLog(
      eKind == RestoreLogKind::kPutBack ? kLogTypeStreamIDPutBack : kLogTypeStreamIDRestore,
      srDevice->GetName(), kTranscoderCategory,
      srEntity ? StreamLogElement(srEntity->GetStreamIDName(), srEntity->GetStreamIDIndex(),
                                  result.strStreamID)
               : result.strStreamID,
      kElementTypeStream);
}

RestoreResult::Outcome OutcomeOf(RestoreAction eAction) {
  switch (eAction) {
    case RestoreAction::kCreate:
      return RestoreResult::kCreated;
    case RestoreAction::kChange:
      return RestoreResult::kChanged;
    case RestoreAction::kSkip:
      return RestoreResult::kSkipped;
    case RestoreAction::kKeep:
      break;
  }
  return RestoreResult::kUnchanged;
}

RestoreResult::Outcome OutcomeOf(RestoreEnd eEnd, RestoreResult::Outcome ePlanned) {
  switch (eEnd) {
    case RestoreEnd::kRefused:
    case RestoreEnd::kCancelled:  // not written either (a restore is never cancelled)
      return RestoreResult::kRefused;
    case RestoreEnd::kIncomplete:
      return RestoreResult::kIncomplete;
    case RestoreEnd::kUnknown:
      return RestoreResult::kUnknown;
    case RestoreEnd::kAsPlanned:
      break;
  }
  return ePlanned;
}

}  // namespace

BackupExchange PrepareBackup(const TranscoderDeviceRef& srDevice) {
  BackupExchange exchange;
  exchange.backup.strDeviceName = srDevice->GetName();
  exchange.backup.strSerialNo = srDevice->GetSerialNo();
  exchange.backup.strCreated = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
  srDevice->GetStreamIDInfos(vecStreams);
  for (const CTranscoderDevice::StreamIDRef& srStream : vecStreams) {
    StreamEntityInfo& info = exchange.mapEntities[srStream->GetStreamID()];
    info.strName = srStream->GetStreamIDName();
    info.iCameraID = srStream->GetCameraID();
    info.iIndex = srStream->GetStreamIDIndex();
  }
  return exchange;
}

std::vector<std::string> FillCredentialsFromCameras(DeviceBackup& backup) {
  std::vector<std::string> vecWithout;
  for (StreamBackup& stream : backup.vecStreams) {
    if (stream.bCredentials || IsEmptySource(stream.struSource)) {
      continue;  // a stream without a source has no credentials to fill
    }
    const FieldTable table = SourceCredentialFields(stream.struSource.struDirect.bySourceType);
    vorlan::ICamera* pCamera =
        stream.iCameraID >= 0
            ? GetServiceContext()->GetCamera(static_cast<vorlan::ID>(stream.iCameraID))
            : nullptr;
    if (pCamera == nullptr || table.nCount != 2) {
      vecWithout.push_back(stream.strStreamID);
      continue;
    }
    vorlan::DeviceLoginInfo struLogin;
    pCamera->GetDeviceLoginInfo(struLogin);
    CopyTextFillingField(stream.struSource.byRaw + table.pFields[0].nOffset,
                         table.pFields[0].nWidth, struLogin.UserName);
    CopyTextFillingField(stream.struSource.byRaw + table.pFields[1].nOffset,
                         table.pFields[1].nWidth, struLogin.UserPwd);
    OPENSSL_cleanse(&struLogin.UserPwd[0], struLogin.UserPwd.size());
    stream.bCredentials = true;
  }
  return vecWithout;
}

std::vector<RestoreResult> PlannedResults(const RestoreExchange& exchange) {
  std::vector<RestoreResult> vecResults;
  const std::vector<StreamBackup>& vecStreams = exchange.backup.vecStreams;
  for (size_t i = 0; i < vecStreams.size(); ++i) {
    RestoreResult result;
    result.strStreamID = vecStreams[i].strStreamID;
    result.strName = vecStreams[i].strName;
    result.eOutcome = i < exchange.vecAction.size() ? OutcomeOf(exchange.vecAction[i])
                                                    : RestoreResult::kUnchanged;
    result.bParamsOnly = IsEmptySource(vecStreams[i].struSource);
    vecResults.push_back(result);
  }
  return vecResults;
}

std::vector<RestoreResult> ApplyRestoreToEntities(const TranscoderDeviceRef& srDevice,
                                                  const RestoreExchange& exchange,
                                                  RestoreLogKind eLogKind) {
  std::vector<RestoreResult> vecResults = PlannedResults(exchange);
  const std::vector<StreamBackup>& vecStreams = exchange.backup.vecStreams;
  // The entities by stream ID, looked up once (a lookup per stream would grow quadratically).
  std::unordered_map<std::string, CTranscoderDevice::StreamIDRef> mapEntities;
  std::vector<CTranscoderDevice::StreamIDRef> vecEntities;
  srDevice->GetStreamIDInfos(vecEntities);
  for (const auto& srEntity : vecEntities) {
    mapEntities.emplace(srEntity->GetStreamID(), srEntity);
  }
  // Every row change in one transaction (the renames too); the new entities are made, bound
  // to their cameras and logged once it committed.
  CStreamIDBatch batch(srDevice);
  batch.Begin();
  const IServiceContext::LogBatch logBatch =
      GetServiceContext()->BeginLogBatch();  // one time, one write for the restore
  constexpr size_t kNoNew = static_cast<size_t>(-1);
  struct Logged {
    size_t nStream;
    CTranscoderDevice::StreamIDRef srEntity;  // null: the nNew-th entity of the batch, or none
    size_t nNew;                              // kNoNew: no new entity
  };
  std::vector<Logged> vecLogged;
  size_t nAdded = 0;
  for (size_t i = 0; i < vecStreams.size(); ++i) {
    const StreamBackup& stream = vecStreams[i];
    const int32_t iStatus = i < exchange.vecStatus.size() ? exchange.vecStatus[i] : 0;
    const RestoreEnd eEnd =
        i < exchange.vecEnd.size() ? exchange.vecEnd[i] : RestoreEnd::kAsPlanned;
    vecResults[i].eOutcome = OutcomeOf(eEnd, vecResults[i].eOutcome);
    vecResults[i].iError = iStatus;
    // An entity for every stream ID the device holds with the backup's source, also in part.
    const bool bHeld = eEnd == RestoreEnd::kAsPlanned || eEnd == RestoreEnd::kIncomplete;
    if (!bHeld || vecResults[i].eOutcome == RestoreResult::kSkipped) {
      continue;
    }
    const auto itEntity = mapEntities.find(stream.strStreamID);
    CTranscoderDevice::StreamIDRef srEntity =
        itEntity != mapEntities.end() ? itEntity->second : CTranscoderDevice::StreamIDRef();
    if (stream.iCameraID < 0) {
      // The stream ID had no entity when it was backed up (a version never has one): the
      // entity that holds it now stays as it is, and one without stays without.
      vecLogged.push_back(Logged{i, srEntity, kNoNew});
      continue;
    }
    if (srEntity && srEntity->GetCameraID() == stream.iCameraID) {
      srEntity->SetStreamIDName(stream.strName);
      vecLogged.push_back(Logged{i, srEntity, kNoNew});
      continue;
    }
    if (srEntity) {
      batch.Remove(srEntity);  // bound to another camera: bound anew
    }
    vecLogged.push_back(Logged{
        i, CTranscoderDevice::StreamIDRef(),
        batch.Add(stream.iCameraID, stream.strName, stream.strStreamID) ? nAdded++ : kNoNew});
  }
  const std::vector<CTranscoderDevice::StreamIDRef> vecNew = batch.Commit();
  // What the device now holds and no entity does is listed as not managed, to take over.
  std::vector<std::string> vecUnmanaged = srDevice->GetUnmanagedStreamIDs();
  const std::unordered_set<std::string> setUnmanaged(vecUnmanaged.begin(), vecUnmanaged.end());
  bool bUnmanagedAdded = false;
  for (const Logged& logged : vecLogged) {
    CTranscoderDevice::StreamIDRef srEntity = logged.srEntity;
    const StreamBackup& stream = vecStreams[logged.nStream];
    if (!srEntity && logged.nNew < vecNew.size() && vecNew[logged.nNew]) {
      srEntity = vecNew[logged.nNew];
      if (vorlan::ICamera* pCamera =
              GetServiceContext()->GetCamera(static_cast<vorlan::ID>(stream.iCameraID))) {
        pCamera->SetStreamIDInfoID(static_cast<int>(srEntity->GetID()));
      }
    }
    if (!srEntity && setUnmanaged.count(stream.strStreamID) == 0) {
      vecUnmanaged.push_back(stream.strStreamID);
      bUnmanagedAdded = true;
    }
    WriteRestoreLog(srDevice, eLogKind, vecResults[logged.nStream], srEntity);
  }
  if (bUnmanagedAdded) {
    srDevice->SetUnmanagedStreamIDs(std::move(vecUnmanaged));
  }
  return vecResults;
}

std::vector<std::string> RestoredStreamIDs(const RestoreExchange& exchange) {
  std::vector<std::string> vecIDs;
  vecIDs.reserve(exchange.backup.vecStreams.size());
  for (const StreamBackup& stream : exchange.backup.vecStreams) {
    vecIDs.push_back(stream.strStreamID);
  }
  return vecIDs;
}

}  // namespace TranscoderDevicePlugin
