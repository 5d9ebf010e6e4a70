/*
 * Runs the device side of backup and restore over one login handle, filling the exchange struct in
 * place and setting bDone; FailWith records the device's failure when a whole request fails.
 * ExchangeBackup reads the stream ID list and each stream's configuration into backup.vecStreams.
 * ExchangeRestorePlan must run before ExchangeRestoreWrite: it checks the backup against the
 * device's capability into bValid and fills vecAction, which the write uses to skip unchanged
 * streams. The write sends sources first, then parameters only for streams whose source was taken.
 */
#include "BackupExchange.h"

#include <AbilityKit/AudioVideoCompressInfo.h>

#include <cstring>
#include <unordered_set>

#include "CapabilityCheck.h"
#include "logical/StreamConfigExchange.h"

namespace TranscoderDevicePlugin {
namespace {

void FailWith(ExchangeOutcome& outcome, int32_t lUserID) {
  outcome.bDone = false;
  outcome.struError = FailureOf(lUserID);
}

}  // namespace

void ExchangeBackup(int32_t lUserID, BackupExchange& exchange) {
  std::vector<std::string> vecStreamID;
  StreamConfigRead struRead;
  if (!GetStreamIDList(lUserID, vecStreamID) ||
      !ReadStreamConfigs(lUserID, vecStreamID, struRead)) {
    FailWith(exchange, lUserID);
    return;
  }
  exchange.backup.vecStreams.clear();
  exchange.backup.vecStreams.reserve(vecStreamID.size());
  for (size_t i = 0; i < vecStreamID.size(); ++i) {
    // A stream the device refused is listed with its status instead of being backed up, and the
    // loop goes on with the rest.
    if (struRead.vecStatus[i] != 0) {
      exchange.vecUnread.push_back(vecStreamID[i]);
      exchange.vecUnreadStatus.push_back(struRead.vecStatus[i]);
      continue;
    }
    StreamBackup stream;
    stream.strStreamID = vecStreamID[i];
    // Streams with no entity keep the defaults: an empty name, camera -1 and index 1.
    const auto it = exchange.mapEntities.find(vecStreamID[i]);
    if (it != exchange.mapEntities.end()) {
      stream.strName = it->second.strName;
      stream.iCameraID = it->second.iCameraID;
      stream.iIndex = it->second.iIndex;
    }
    stream.struParams = struRead.vecParams[i];
    stream.struSource = struRead.vecSources[i];
    // Marking the credentials as present stops the restore plan from copying them from the device
    // for this stream.
    stream.bCredentials = true;
    exchange.backup.vecStreams.push_back(stream);
  }
  exchange.bDone = true;
}

void ExchangeRestorePlan(int32_t lUserID, RestoreExchange& exchange) {
  std::vector<StreamBackup>& vecStreams = exchange.backup.vecStreams;
  AbilityKit::AudioVideoCompressInfo capability;
  int iError = 0;
  std::vector<std::string> vecOnDevice;
  if (!AbilityKit::AudioVideoCompressInfo::GetAudioVideoCompressInfo(capability, iError, lUserID, 1,
                                                                     1, 1) ||
      !GetStreamIDList(lUserID, vecOnDevice)) {
    FailWith(exchange, lUserID);
    return;
  }
  exchange.bValid = true;
  // The check stops at the first stream outside the capability; struInvalid then describes that
  // stream and i gives its position.
  for (size_t i = 0; i < vecStreams.size() && exchange.bValid; ++i) {
    exchange.bValid = CheckAgainstCapability(vecStreams[i], capability, i, exchange.struInvalid);
  }
  // The records of the stream IDs the device has already, to tell changes from equals.
  const std::unordered_set<std::string> setOnDevice(vecOnDevice.begin(), vecOnDevice.end());
  std::vector<std::string> vecExisting;
  for (const StreamBackup& stream : vecStreams) {
    if (setOnDevice.count(stream.strStreamID) != 0) {
      vecExisting.push_back(stream.strStreamID);
    }
  }
  StreamConfigRead struRead;
  // The read covers only stream IDs the device already has, in the backup's order, so its n-th
  // result belongs to the n-th such stream; nRead below walks them in step.
  if (!ReadStreamConfigs(lUserID, vecExisting, struRead)) {
    FailWith(exchange, lUserID);
    return;
  }
  // Streams whose ID the device lacks stay kCreate.
  exchange.vecAction.assign(vecStreams.size(), RestoreAction::kCreate);
  size_t nRead = 0;
  for (size_t i = 0; i < vecStreams.size(); ++i) {
    if (setOnDevice.count(vecStreams[i].strStreamID) == 0) {
      continue;
    }
    const size_t n = nRead++;
    // Credentials neither the file nor a camera supplies: the device keeps its own.
    if (!vecStreams[i].bCredentials && struRead.vecStatus[n] == 0 &&
        struRead.vecSources[n].struDirect.bySourceType ==
            vecStreams[i].struSource.struDirect.bySourceType) {
      CopyCredentials(struRead.vecSources[n], vecStreams[i].struSource);
      vecStreams[i].bCredentials = true;
    }
    // A stream ID that could not be read counts as changed: it is written.
    const bool bSame =
        struRead.vecStatus[n] == 0 &&
        std::memcmp(&struRead.vecParams[n], &vecStreams[i].struParams, sizeof(TranscodeParams)) ==
            0 &&
        std::memcmp(&struRead.vecSources[n], &vecStreams[i].struSource, sizeof(StreamSource)) == 0;
    // Both whole structures are compared byte by byte: a stream whose parameters and source match
    // the device's exactly becomes kKeep and is not written.
    exchange.vecAction[i] = bSame ? RestoreAction::kKeep : RestoreAction::kChange;
  }
  exchange.bDone = true;
}

void ExchangeRestoreWrite(int32_t lUserID, RestoreExchange& exchange) {
  const std::vector<StreamBackup>& vecStreams = exchange.backup.vecStreams;
  exchange.vecStatus.assign(vecStreams.size(), 0);
  // A plan with a value outside the capability writes nothing and reports module 0, code 2.
  if (!exchange.bValid) {
    exchange.bDone = false;
    exchange.struError.dwModule = 0;
    exchange.struError.dwCode = 2;
    return;
  }
  std::vector<size_t> vecWritten;
  std::vector<std::string> vecStreamID;
  std::vector<StreamSource> vecSources;
  std::vector<TranscodeParams> vecParams;
  for (size_t i = 0; i < vecStreams.size(); ++i) {
    // If vecAction is shorter than the backup, for example when no plan ran, the remaining streams
    // are all written.
    if (i < exchange.vecAction.size() && exchange.vecAction[i] == RestoreAction::kKeep) {
      continue;
    }
    vecWritten.push_back(i);
    vecStreamID.push_back(vecStreams[i].strStreamID);
    vecSources.push_back(vecStreams[i].struSource);
  }
  // Sources first: writing one creates a stream ID the device does not have.
  std::vector<int32_t> vecStatus;
  if (!SetStreamSources(lUserID, vecStreamID, vecSources, vecStatus)) {
    FailWith(exchange, lUserID);
    return;
  }
  // Then the parameters of the stream IDs whose source the device took.
  std::vector<size_t> vecTaken;
  std::vector<std::string> vecTakenID;
  // vecStatus[n] belongs to vecWritten[n]. For example, with streams 0 to 2 and stream 1 kKeep,
  // vecWritten is {0, 2}; a refused source on stream 2 stores its status at exchange.vecStatus[2]
  // and keeps that stream out of the parameter batch.
  for (size_t n = 0; n < vecWritten.size(); ++n) {
    exchange.vecStatus[vecWritten[n]] = vecStatus[n];
    if (vecStatus[n] == 0) {
      vecTaken.push_back(vecWritten[n]);
      vecTakenID.push_back(vecStreamID[n]);
      vecParams.push_back(vecStreams[vecWritten[n]].struParams);
    }
  }
  vecStatus.clear();  // the batch functions append
  if (!SetTranscodeParams(lUserID, vecTakenID, vecParams, vecStatus)) {
    FailWith(exchange, lUserID);
    return;
  }
  for (size_t n = 0; n < vecTaken.size(); ++n) {
    // A parameter failure replaces the 0 left by the source step, so each status names the step
    // that failed.
    exchange.vecStatus[vecTaken[n]] = vecStatus[n];
  }
  exchange.bDone = true;
}

}  // namespace TranscoderDevicePlugin
