/*
 * Runs the device side of a backup and of a restore over one login. ExchangeBackup reads every
 * stream ID into a DeviceBackup. ExchangeRestorePlan checks a backup against the device's
 * capability and gives each stream an action. ExchangeRestoreWrite carries out those actions in
 * batches, then settles lost answers and removes partly created stream IDs. The plan must run
 * before the write: the write reads bValid and vecAction, and the plan fills the credentials the
 * backup left out from the device's own records. A call that fails as a whole clears bDone and
 * sets struError.
 */
#include "BackupExchange.h"

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <DevNetKit/DevNetKit.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "CapabilityCheck.h"
#include "logical/PluginErrors.h"
#include "logical/StreamConfigExchange.h"
#include "service/ParamCapabilityCheck.h"
#include "service/StreamReadBack.h"

namespace TranscoderDevicePlugin {
namespace {

// Marks the exchange failed with the error FailureOf derives for this login. Callers return right
// after it, leaving their out fields as far as they got.
void FailWith(ExchangeOutcome& outcome, int32_t lUserID) {
  outcome.bDone = false;
  outcome.struError = FailureOf(lUserID);
}

}  // namespace

// Reads the list and then the records of every stream ID, and the read's status, parameters and
// sources are indexed like vecStreamID. A stream ID whose read failed goes to vecUnread with its
// status and is left out of the backup, yet bDone is still set, so bDone alone does not show that
// every stream ID was read.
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
    if (struRead.vecStatus[i] != 0) {
      exchange.vecUnread.push_back(vecStreamID[i]);
      exchange.vecUnreadStatus.push_back(struRead.vecStatus[i]);
      continue;
    }
    StreamBackup stream;
    stream.strStreamID = vecStreamID[i];
    // A stream ID without an entity keeps the StreamBackup defaults for name, camera and index.
    const auto it = exchange.mapEntities.find(vecStreamID[i]);
    if (it != exchange.mapEntities.end()) {
      stream.strName = it->second.strName;
      stream.iCameraID = it->second.iCameraID;
      stream.iIndex = it->second.iIndex;
    }
    stream.struParams = struRead.vecParams[i];
    stream.struSource = struRead.vecSources[i];
    // The device's read holds the credentials, so every stream of a backup taken here has them.
    stream.bCredentials = true;
    exchange.backup.vecStreams.push_back(stream);
  }
  exchange.bDone = true;
}

// Gives each backup stream an action. bValid records a value outside the capability but does not
// stop planning, so vecAction is still filled for a backup that the write will refuse.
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
  CParamCapabilityCheck check(capability);
  // The loop stops at the first invalid stream, so struInvalid names only that one.
  for (size_t i = 0; i < vecStreams.size() && exchange.bValid; ++i) {
    exchange.bValid =
        CheckAgainstCapability(vecStreams[i], check, capability, i, exchange.struInvalid);
  }
  // The records of the stream IDs the device has already, to tell changes from equals.
  const std::unordered_set<std::string> setOnDevice(vecOnDevice.begin(), vecOnDevice.end());
  // vecExisting keeps the backup's order, so the n-th read result below belongs to the n-th backup
  // stream that is on the device; nRead walks that same order.
  std::vector<std::string> vecExisting;
  for (const StreamBackup& stream : vecStreams) {
    if (setOnDevice.count(stream.strStreamID) != 0) {
      vecExisting.push_back(stream.strStreamID);
    }
  }
  StreamConfigRead struRead;
  if (!ReadStreamConfigs(lUserID, vecExisting, struRead)) {
    FailWith(exchange, lUserID);
    return;
  }
  // A record that could not be read is never written over (a failed read is no record).
  for (size_t n = 0; n < vecExisting.size(); ++n) {
    if (struRead.vecStatus[n] != 0) {
      exchange.vecUnread.push_back(vecExisting[n]);
      exchange.vecUnreadStatus.push_back(struRead.vecStatus[n]);
    }
  }
  // Any unreadable record fails the whole plan with the first one's status as an SDK error, and
  // vecAction is not assigned.
  if (!exchange.vecUnread.empty()) {
    exchange.bDone = false;
    exchange.struError =
        PluginError(static_cast<uint32_t>(exchange.vecUnreadStatus.front()), kErrorModuleSdk);
    return;
  }
  exchange.vecAction.assign(vecStreams.size(), RestoreAction::kCreate);
  size_t nRead = 0;
  for (size_t i = 0; i < vecStreams.size(); ++i) {
    StreamBackup& stream = vecStreams[i];
    const bool bSourceless = IsEmptySource(stream.struSource);
    // The stream ID is not on the device. Only a source creates it, so without a source there is
    // nothing to create and the stream gets kSkip.
    if (setOnDevice.count(stream.strStreamID) == 0) {
      exchange.vecAction[i] = bSourceless ? RestoreAction::kSkip : RestoreAction::kCreate;
      continue;
    }
    const size_t n = nRead++;
    // Credentials neither the file nor a camera supplies: the device keeps its own.
    if (!stream.bCredentials && !bSourceless &&
        struRead.vecSources[n].struDirect.bySourceType ==
            stream.struSource.struDirect.bySourceType) {
      // Credential fields differ per source type, so they are copied only when the device's type
      // matches the backup's; with another type the stream keeps bCredentials false.
      CopyCredentials(struRead.vecSources[n], stream.struSource);
      stream.bCredentials = true;
    }
    // A stream without a source keeps the device's source: only its parameters count.
    const bool bSame =
        std::memcmp(&struRead.vecParams[n], &stream.struParams, sizeof(TranscodeParams)) == 0 &&
        (bSourceless ||
         std::memcmp(&struRead.vecSources[n], &stream.struSource, sizeof(StreamSource)) == 0);
    // Both records are compared byte for byte, so any differing byte, named field or not, gives
    // kChange. With credentials copied from the device, an otherwise equal stream gives kKeep.
    exchange.vecAction[i] = bSame ? RestoreAction::kKeep : RestoreAction::kChange;
  }
  exchange.bDone = true;
}

namespace {

// The stream IDs of |vecAt| (positions into the backup's streams).
std::vector<std::string> StreamIDsAt(const std::vector<StreamBackup>& vecStreams,
                                     const std::vector<size_t>& vecAt) {
  std::vector<std::string> vecStreamID;
  vecStreamID.reserve(vecAt.size());
  for (size_t i : vecAt) {
    vecStreamID.push_back(vecStreams[i].strStreamID);
  }
  return vecStreamID;
}

// The end of every stream ID whose write answer was lost, from what the device holds now.
// Created stream IDs holding their source without their parameters go to |vecRemove|.
void SettleLostAnswers(CReadBackLogin& login, RestoreExchange& exchange,
                       std::vector<size_t>& vecRemove) {
  const std::vector<StreamBackup>& vecStreams = exchange.backup.vecStreams;
  std::vector<size_t> vecAsk;
  // Only streams whose write answer was lost are read again, all in one read, and struRead is
  // indexed like vecAsk.
  for (size_t i = 0; i < vecStreams.size(); ++i) {
    if (IsAnswerLost(exchange.vecStatus[i])) {
      vecAsk.push_back(i);
    }
  }
  if (vecAsk.empty()) {
    return;
  }
  StreamConfigRead struRead;
  const bool bRead = login.Read(StreamIDsAt(vecStreams, vecAsk), struRead);
  for (size_t k = 0; k < vecAsk.size(); ++k) {
    const size_t i = vecAsk[k];
    const StreamBackup& stream = vecStreams[i];
    // When the read itself failed, the stream's own lost status decides, which ends it kUnknown
    // unless that status is DNK_STREAMID_NOT_FOUND.
    const int32_t iRead = bRead ? struRead.vecStatus[k] : exchange.vecStatus[i];
    if (iRead == DNK_STREAMID_NOT_FOUND) {
      exchange.vecEnd[i] = RestoreEnd::kRefused;  // the device does not hold it
      continue;
    }
    if (iRead != 0) {
      exchange.vecEnd[i] = RestoreEnd::kUnknown;
      continue;
    }
    const bool bSourceless = IsEmptySource(stream.struSource);
    const bool bSource = bSourceless || std::memcmp(&struRead.vecSources[k], &stream.struSource,
                                                    sizeof(StreamSource)) == 0;
    const bool bParams =
        std::memcmp(&struRead.vecParams[k], &stream.struParams, sizeof(TranscodeParams)) == 0;
    // A sourceless stream sent only parameters: matching ones mean the write went through;
    // otherwise the device holds none of it, and the lost status stays.
    if (bSourceless) {
      exchange.vecStatus[i] = bParams ? 0 : exchange.vecStatus[i];
      exchange.vecEnd[i] = bParams ? RestoreEnd::kAsPlanned : RestoreEnd::kRefused;
    } else if (bSource && bParams) {
      exchange.vecStatus[i] = 0;
      exchange.vecEnd[i] = RestoreEnd::kAsPlanned;
    } else if (bSource && exchange.vecAction[i] == RestoreAction::kCreate) {
      // A created stream ID that holds its source but not its parameters has defaults; it is
      // removed later, and its end is set there.
      vecRemove.push_back(i);
    } else {
      // For example, a changed stream whose source matches but whose parameters differ ends
      // kIncomplete; one where neither record matches ends kRefused.
      exchange.vecEnd[i] = bSource || bParams ? RestoreEnd::kIncomplete : RestoreEnd::kRefused;
    }
  }
}

// Removes again the stream IDs of |vecRemove| that the restore created without parameters.
void RemoveIncomplete(CReadBackLogin& login, const std::vector<size_t>& vecRemove,
                      RestoreExchange& exchange) {
  if (vecRemove.empty()) {
    return;
  }
  std::vector<int32_t> vecStatus;
  const bool bRan = ClearStreamSources(
      login.UserID(), StreamIDsAt(exchange.backup.vecStreams, vecRemove), vecStatus);
  // Clearing the source removes the stream ID. A failed call or a short status list counts as not
  // removed, so that stream ends kIncomplete, while a removed one ends kRefused.
  for (size_t k = 0; k < vecRemove.size(); ++k) {
    const bool bRemoved = bRan && k < vecStatus.size() && vecStatus[k] == 0;
    exchange.vecEnd[vecRemove[k]] = bRemoved ? RestoreEnd::kRefused : RestoreEnd::kIncomplete;
  }
}

}  // namespace

// Every stream starts at status 0 and kAsPlanned, so the kKeep and kSkip streams, which are never
// written, report that. An invalid plan fails before anything is sent.
void ExchangeRestoreWrite(int32_t lUserID, RestoreExchange& exchange) {
  const std::vector<StreamBackup>& vecStreams = exchange.backup.vecStreams;
  exchange.vecStatus.assign(vecStreams.size(), 0);
  exchange.vecEnd.assign(vecStreams.size(), RestoreEnd::kAsPlanned);
  if (!exchange.bValid) {
    exchange.bDone = false;
    exchange.struError.dwModule = 0;
    exchange.struError.dwCode = 2;
    return;
  }
  // Sources first: writing one creates a stream ID the device does not have. A stream
  // without a source keeps its stream ID: its (empty) source is never written.
  std::vector<size_t> vecWritten;
  for (size_t i = 0; i < vecStreams.size(); ++i) {
    // A stream beyond the end of vecAction counts as kCreate.
    const RestoreAction eAction =
        i < exchange.vecAction.size() ? exchange.vecAction[i] : RestoreAction::kCreate;
    if (eAction != RestoreAction::kKeep && eAction != RestoreAction::kSkip) {
      vecWritten.push_back(i);
    }
  }
  // A batch of stream IDs at a time, both records, so that progress counts stream IDs written.
  std::vector<size_t> vecRemove;
  size_t nStart = 0;
  // The body runs once even with nothing to write, so fnWritten still reports 0 of 0. With 5
  // streams to write and a batch size of 2, the batches are [0,2), [2,4) and [4,5), reported as 2,
  // 4 and 5 of 5.
  do {
    // Cancelling is checked before each batch, the first one included; the batches already sent
    // keep their ends.
    if (exchange.fnCancelled && exchange.fnCancelled()) {
      for (size_t n = nStart; n < vecWritten.size(); ++n) {
        exchange.vecEnd[vecWritten[n]] = RestoreEnd::kCancelled;
      }
      break;
    }
    const size_t nEnd = std::min(vecWritten.size(), nStart + kStreamConfigBatchSize);
    std::vector<size_t> vecSourceAt;
    std::vector<StreamSource> vecSources;
    for (size_t n = nStart; n < nEnd; ++n) {
      const size_t i = vecWritten[n];
      // Sourceless streams send no source, as an empty one would delete the stream ID, and they
      // keep status 0, so they go on to their parameters.
      if (!IsEmptySource(vecStreams[i].struSource)) {
        vecSourceAt.push_back(i);
        vecSources.push_back(vecStreams[i].struSource);
      }
    }
    std::vector<int32_t> vecStatus;
    const bool bSourcesRan =
        SetStreamSources(lUserID, StreamIDsAt(vecStreams, vecSourceAt), vecSources, vecStatus);
    // The copied sources hold credentials, so they are overwritten once sent, whether or not the
    // call ran.
    OPENSSL_cleanse(vecSources.data(), vecSources.size() * sizeof(StreamSource));
    // A batch call that did not run fails the whole write; the ends of earlier batches stay as
    // they were set.
    if (!bSourcesRan) {
      FailWith(exchange, lUserID);
      return;
    }
    for (size_t n = 0; n < vecSourceAt.size(); ++n) {
      exchange.vecStatus[vecSourceAt[n]] = vecStatus[n];
      // A lost answer keeps its status but gets no end here, as it is settled after the writes.
      // Either way, the nonzero status keeps the stream out of the parameter batch.
      if (vecStatus[n] != 0 && !IsAnswerLost(vecStatus[n])) {
        exchange.vecEnd[vecSourceAt[n]] = RestoreEnd::kRefused;  // refused: nothing written
      }
    }
    // Then the parameters of the stream IDs whose source the device took (or that keep theirs).
    std::vector<size_t> vecParamsAt;
    std::vector<TranscodeParams> vecParams;
    for (size_t n = nStart; n < nEnd; ++n) {
      const size_t i = vecWritten[n];
      // Status 0 here means the source was taken, or there was none to send.
      if (exchange.vecStatus[i] == 0) {
        vecParamsAt.push_back(i);
        vecParams.push_back(vecStreams[i].struParams);
      }
    }
    vecStatus.clear();  // the batch functions append
    if (!SetTranscodeParams(lUserID, StreamIDsAt(vecStreams, vecParamsAt), vecParams, vecStatus)) {
      FailWith(exchange, lUserID);
      return;
    }
    for (size_t n = 0; n < vecParamsAt.size(); ++n) {
      const size_t i = vecParamsAt[n];
      exchange.vecStatus[i] = vecStatus[n];
      // A created stream ID whose parameters the device refused holds default ones: removed.
      const bool bCreated = exchange.vecAction[i] == RestoreAction::kCreate;
      // Lost answers are again left to SettleLostAnswers. For a stream that existed before, a
      // refusal leaves the new source with the old parameters (kIncomplete), or, without a source,
      // nothing of the write (kRefused).
      if (vecStatus[n] != 0 && !IsAnswerLost(vecStatus[n])) {
        if (bCreated) {
          vecRemove.push_back(i);
        } else {
          exchange.vecEnd[i] = IsEmptySource(vecStreams[i].struSource) ? RestoreEnd::kRefused
                                                                       : RestoreEnd::kIncomplete;
        }
      }
    }
    if (exchange.fnWritten) {
      exchange.fnWritten(nEnd, vecWritten.size());
    }
    nStart = nEnd;
  } while (nStart < vecWritten.size());
  // The read-back logs in with struLogin. Lost answers are settled first, because settling can add
  // created stream IDs to vecRemove.
  CReadBackLogin login(lUserID, exchange.struLogin);
  SettleLostAnswers(login, exchange, vecRemove);
  RemoveIncomplete(login, vecRemove, exchange);
  exchange.bDone = true;
}

}  // namespace TranscoderDevicePlugin
