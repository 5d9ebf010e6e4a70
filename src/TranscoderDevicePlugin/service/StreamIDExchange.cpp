/*
 * Runs the device calls behind each stream-ID operation and writes the answers into the exchange
 * struct the caller passed. Finish sets bDone and, on failure, the error taken from FailureOf.
 * ReadStreamConfigs merges the parameter and source reads into one status per ID, and import,
 * take-over, save and refresh all use it. Answers lost on the network are tracked per entry so a
 * later read can settle what the device actually did. SourceKey matches sources read from the
 * device to host cameras.
 */
#include "StreamIDExchange.h"

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <DevNetKit/DevNetKit.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "StreamReadBack.h"
#include "logical/PluginErrors.h"
#include "logical/StreamConfigExchange.h"

namespace TranscoderDevicePlugin {
// A negative user ID means no login. Otherwise the SDK's last error of this thread is used, so
// this must run right after the failing SDK call and before any other call.
Corelib::ErrorCode FailureOf(int32_t lUserID) {
  if (lUserID < 0) {
    return PluginError(kErrorNotLoggedIn);
  }
  return PluginError(DNK_GetLastError(), kErrorModuleSdk);
}

namespace {

// Only a failed call records an error; on success struError keeps whatever it held.
void Finish(ExchangeOutcome& outcome, bool bDone, int32_t lUserID) {
  outcome.bDone = bDone;
  if (!bDone) {
    outcome.struError = FailureOf(lUserID);
  }
}

std::string Text(const char* pszField, size_t nSize) {
  // strnlen stops at the field's size, so a field filled to its end without a terminator is still
  // read within bounds.
  return std::string(pszField, strnlen(pszField, nSize));
}

// Where a source takes its stream from: the same camera gives the same key whatever its
// credentials, stream type or protocol (which a save may change).
std::string SourceKey(const StreamSource& struSource) {
  const StreamSourceDirect& struDirect = struSource.struDirect;
  // Via a server, the key holds the server address and port, the device address and port and the
  // channel. Credentials, stream type and protocol are left out.
  if (struDirect.bySourceType == kSourceTypeStreamServer) {
    const StreamSourceViaServer& struVia = struSource.struViaServer;
    return "6|" + Text(struVia.szServerAddress, sizeof(struVia.szServerAddress)) + '|' +
           std::to_string(struVia.wServerPort) + '|' +
           Text(struVia.szDeviceAddress, sizeof(struVia.szDeviceAddress)) + '|' +
           std::to_string(struVia.wDevicePort) + '|' + std::to_string(struVia.byChannel);
  }
  // A direct key has the form type|address|port|channel, so two sources differing only in login
  // data give equal keys.
  return std::to_string(struDirect.bySourceType) + '|' +
         Text(struDirect.szAddress, sizeof(struDirect.szAddress)) + '|' +
         std::to_string(struDirect.wPort) + '|' + std::to_string(struDirect.dwChannel);
}

}  // namespace

// Each of these errors leaves open whether the request reached the device, so its effect must be
// read back.
bool IsAnswerLost(int32_t iSdkError) {
  return iSdkError == DNK_NETWORK_SEND_ERROR || iSdkError == DNK_NETWORK_RECV_TIMEOUT ||
         iSdkError == DNK_NETWORK_CLOSED || iSdkError == DNK_PROTOCOL_ERROR;
}

bool ReadStreamConfigs(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                       StreamConfigRead& struRead) {
  struRead.vecStreamID = vecStreamID;
  std::vector<int32_t> vecSourceStatus;
  // Both reads must run; if either cannot, the whole read fails.
  if (!GetTranscodeParams(lUserID, vecStreamID, struRead.vecParams, struRead.vecStatus) ||
      !GetStreamSources(lUserID, vecStreamID, struRead.vecSources, vecSourceStatus)) {
    return false;
  }
  // The parameter status wins, and only an entry whose parameters were read takes the source
  // status, so an entry shows 0 only when both blocks were read. The loop is bounded by the
  // shorter vector.
  for (size_t i = 0; i < struRead.vecStatus.size() && i < vecSourceStatus.size(); ++i) {
    if (struRead.vecStatus[i] == 0) {
      struRead.vecStatus[i] = vecSourceStatus[i];
    }
  }
  return true;
}

void ExchangeImport(int32_t lUserID, ImportExchange& exchange) {
  if (!AddStreamSources(lUserID, exchange.vecCameraID, exchange.vecNewStreamID,
                        exchange.vecStatus)) {
    Finish(exchange, false, lUserID);
    return;
  }
  std::vector<std::string> vecTaken;
  // Collects the IDs the device took, in camera order, and notes whether any answer was lost.
  for (size_t i = 0; i < exchange.vecStatus.size() && i < exchange.vecNewStreamID.size(); ++i) {
    if (exchange.vecStatus[i] == 0) {
      vecTaken.push_back(exchange.vecNewStreamID[i]);
    }
    exchange.bAnswerLost = exchange.bAnswerLost || IsAnswerLost(exchange.vecStatus[i]);
  }
  // The new rows' texts; a failed read leaves those rows marked unread, the import stands.
  ReadStreamConfigs(lUserID, vecTaken, exchange.struRead);
  Finish(exchange, true, lUserID);
}

void ExchangeImportInSlices(int32_t lUserID, ImportExchange& exchange, size_t nSlice,
                            const std::function<void(size_t)>& fnReady) {
  const size_t nCount = exchange.vecCameraID.size();
  // A zero slice would never advance nStart, so that case, like an empty list, falls back to the
  // single exchange.
  if (nCount == 0 || nSlice == 0) {
    ExchangeImport(lUserID, exchange);  // nothing to slice: the one exchange answers as before
    return;
  }
  std::vector<std::string> vecNewStreamID;
  std::vector<StreamSource> vecSources;
  // Every new stream ID and its source are made before the first write, so slice bounds index both
  // vectors alike.
  if (!MakeNewStreamSources(lUserID, exchange.vecCameraID, vecNewStreamID, vecSources)) {
    Finish(exchange, false, lUserID);
    return;
  }
  // Sized before the first slice is told: the caller reads the entries of told slices while
  // the later ones are filled in place. An entry of a read that failed stays unread (-1).
  exchange.vecNewStreamID = std::move(vecNewStreamID);
  exchange.vecStatus.assign(nCount, -1);
  StreamConfigRead& struRead = exchange.struRead;
  // struRead is filled compactly, not by camera: taken IDs go to entries 0 to nRead in order, and
  // the tail keeps empty IDs and status -1.
  struRead.vecStreamID.assign(nCount, std::string());
  struRead.vecParams.assign(nCount, TranscodeParams{});
  struRead.vecSources.assign(nCount, StreamSource{});
  struRead.vecStatus.assign(nCount, -1);
  size_t nRead = 0;
  // For example, with 5 cameras and a slice of 2 the slices are [0,2), [2,4) and [4,5), and
  // fnReady hears 2, 4 and 5.
  for (size_t nStart = 0; nStart < nCount; nStart += nSlice) {
    const size_t nEnd = std::min(nCount, nStart + nSlice);
    const auto itFirst = exchange.vecNewStreamID.begin() + static_cast<std::ptrdiff_t>(nStart);
    const auto itEnd = exchange.vecNewStreamID.begin() + static_cast<std::ptrdiff_t>(nEnd);
    const std::vector<std::string> vecSliceIDs(itFirst, itEnd);
    const std::vector<StreamSource> vecSliceSources(
        vecSources.begin() + static_cast<std::ptrdiff_t>(nStart),
        vecSources.begin() + static_cast<std::ptrdiff_t>(nEnd));
    std::vector<int32_t> vecSliceStatus;
    SetStreamSources(lUserID, vecSliceIDs, vecSliceSources, vecSliceStatus);
    std::vector<std::string> vecTaken;
    for (size_t i = 0; i < vecSliceIDs.size(); ++i) {
      // A camera the device gave no status for counts as unread (-1).
      const int32_t iStatus = i < vecSliceStatus.size() ? vecSliceStatus[i] : -1;
      exchange.vecStatus[nStart + i] = iStatus;
      exchange.bAnswerLost = exchange.bAnswerLost || IsAnswerLost(iStatus);
      if (iStatus == 0) {
        vecTaken.push_back(vecSliceIDs[i]);
      }
    }
    // The new rows' texts; a failed read leaves those rows marked unread, the import stands.
    StreamConfigRead struSlice;
    const bool bRead = ReadStreamConfigs(lUserID, vecTaken, struSlice);
    for (size_t i = 0; i < vecTaken.size(); ++i) {
      struRead.vecStreamID[nRead + i] = vecTaken[i];
      // Blocks are copied only when the read ran and every vector reaches this entry; otherwise
      // the ID is set but its entry stays unread with zero records.
      if (bRead && i < struSlice.vecStatus.size() && i < struSlice.vecParams.size() &&
          i < struSlice.vecSources.size()) {
        struRead.vecParams[nRead + i] = struSlice.vecParams[i];
        struRead.vecSources[nRead + i] = struSlice.vecSources[i];
        struRead.vecStatus[nRead + i] = struSlice.vecStatus[i];
      }
    }
    nRead += vecTaken.size();
    // bAnswerLost never resets, so after the first lost answer no later slice is reported, even a
    // clean one.
    if (!exchange.bAnswerLost) {
      fnReady(nEnd);
    }
  }
  // Done even when slices failed: each camera's own status carries that.
  Finish(exchange, true, lUserID);
}

void ExchangeImportReadBack(int32_t lUserID, ImportExchange& exchange) {
  std::vector<std::string> vecOnDevice;
  // bReadBack records only whether the list could be read; on failure struUnmanaged is left
  // untouched.
  exchange.bReadBack = GetStreamIDList(lUserID, vecOnDevice);
  if (!exchange.bReadBack) {
    return;
  }
  std::vector<std::string> vecUnmanaged;
  for (std::string& strID : vecOnDevice) {
    // IDs in setHeld belong to the plug-in; the others are moved out, because vecOnDevice is not
    // used again.
    if (exchange.setHeld.count(strID) == 0) {
      vecUnmanaged.push_back(std::move(strID));
    }
  }
  // A failed read of the blocks leaves the rows marked unread; the list itself stands.
  ReadStreamConfigs(lUserID, vecUnmanaged, exchange.struUnmanaged);
}

void ExchangeTakeOver(int32_t lUserID, TakeOverExchange& exchange) {
  // A copy of the IDs is kept, because the read rewrites exchange.struRead and vecCamera is sized
  // from the list asked.
  const std::vector<std::string> vecStreamID = exchange.struRead.vecStreamID;
  if (!ReadStreamConfigs(lUserID, vecStreamID, exchange.struRead)) {
    Finish(exchange, false, lUserID);
    return;
  }
  // Each camera's source as an import would write it; a key two cameras share is nobody's.
  std::unordered_map<std::string, vorlan::ID> mapCameraOfKey;
  for (vorlan::ID idCamera : exchange.vecCandidateCamera) {
    // Each candidate's key is the source an import would build for it; a second camera with the
    // same key turns that entry to kNoEntity, so neither camera is matched.
    const auto [it, bNew] =
        mapCameraOfKey.emplace(SourceKey(BuildStreamSource(idCamera)), idCamera);
    if (!bNew) {
      it->second = kNoEntity;
    }
  }
  exchange.vecCamera.assign(vecStreamID.size(), kNoEntity);
  for (size_t i = 0; i < vecStreamID.size() && i < exchange.struRead.vecStatus.size(); ++i) {
    // Entries that could not be read keep kNoEntity.
    if (exchange.struRead.vecStatus[i] != 0) {
      continue;
    }
    const auto it = mapCameraOfKey.find(SourceKey(exchange.struRead.vecSources[i]));
    if (it != mapCameraOfKey.end()) {
      exchange.vecCamera[i] = it->second;
    }
  }
  Finish(exchange, true, lUserID);
}

void ExchangeDelete(int32_t lUserID, DeleteExchange& exchange) {
  Finish(exchange, ClearStreamSources(lUserID, exchange.vecStreamID, exchange.vecStatus), lUserID);
}

namespace {

// False (nothing to write) when a planned record holds a value the device does not offer.
bool CheckPlannedParams(int32_t lUserID, const StreamSavePlan& struPlan, SaveExchange& exchange) {
  // The capability is read once and kept in the exchange, so a save that already has one skips the
  // device call.
  if (!exchange.spCapability) {
    auto spRead = std::make_shared<AbilityKit::AudioVideoCompressInfo>();
    int iError = 0;
    if (!AbilityKit::AudioVideoCompressInfo::GetAudioVideoCompressInfo(*spRead, iError, lUserID, 1,
                                                                       1, 1)) {
      // The capability read's own error is stored directly, and bNotOffered stays false, so
      // ExchangeSave reports the save as not done.
      exchange.struError = PluginError(static_cast<uint32_t>(iError), kErrorModuleSdk);
      return false;
    }
    exchange.spCapability = spRead;
  }
  CParamCapabilityCheck check(*exchange.spCapability);
  for (size_t i = 0; i < struPlan.vecParams.size(); ++i) {
    // The first record that does not fit stops the check; vecParamsAt maps its plan index back to
    // the stream ID's position for nFaultAt.
    if (!check.Check(struPlan.vecParams[i], exchange.struFault)) {
      exchange.bNotOffered = true;
      exchange.nFaultAt = struPlan.vecParamsAt[i];
      return false;
    }
  }
  return true;
}

// The largest size_t marks a stream position with no planned record.
constexpr size_t kNotPlanned = static_cast<size_t>(-1);

// Where each stream ID's planned record is, or kNotPlanned.
std::vector<size_t> PlannedAt(size_t nCount, const std::vector<size_t>& vecAt) {
  std::vector<size_t> vecIndex(nCount, kNotPlanned);
  for (size_t i = 0; i < vecAt.size(); ++i) {
    // Inverts plan index to stream position: vecAt {2, 0} with nCount 3 gives {1, kNotPlanned, 0}.
    vecIndex[vecAt[i]] = i;
  }
  return vecIndex;
}

// After a write whose answer was lost: each such stream ID's status from what it now holds.
void SettleByReadBack(const StreamSavePlan& struPlan, bool bRead, SaveExchange& exchange) {
  const size_t nCount = exchange.vecStreamID.size();
  const std::vector<size_t> vecParamsAt = PlannedAt(nCount, struPlan.vecParamsAt);
  const std::vector<size_t> vecSourcesAt = PlannedAt(nCount, struPlan.vecSourcesAt);
  const StreamConfigRead& struRead = exchange.struRead;
  // vecReadBack is set only for entries whose answer was lost and that had a parameter record
  // written.
  exchange.vecReadBack.assign(nCount, 0);
  for (size_t i = 0; i < nCount && i < exchange.vecStatus.size(); ++i) {
    if (!IsAnswerLost(exchange.vecStatus[i]) || vecParamsAt[i] == kNotPlanned) {
      continue;  // a known answer, or nothing was written
    }
    exchange.vecReadBack[i] = 1;
    // The lost status stays when the read did not run or this entry could not be read.
    if (!bRead || struRead.vecStatus[i] != 0) {
      continue;  // still unknown
    }
    // Whole records are compared byte for byte with what was planned.
    const bool bParams = std::memcmp(&struRead.vecParams[i], &struPlan.vecParams[vecParamsAt[i]],
                                     sizeof(TranscodeParams)) == 0;
    // A stream ID with no planned source counts as matching on the source side.
    const bool bSource = vecSourcesAt[i] == kNotPlanned ||
                         std::memcmp(&struRead.vecSources[i], &struPlan.vecSources[vecSourcesAt[i]],
                                     sizeof(StreamSource)) == 0;
    // Both blocks match gives 0 and one match gives kSaveStatusPartly; with neither matching the
    // lost-answer error stays.
    if (bParams && bSource) {
      exchange.vecStatus[i] = 0;
    } else if (bParams || bSource) {
      exchange.vecStatus[i] = kSaveStatusPartly;
    }
  }
}

}  // namespace

void ExchangeSave(int32_t lUserID, const TranscodeSetting& struSetting, SaveExchange& exchange) {
  // Every stream ID is planned with the same setting.
  const std::vector<TranscodeSetting> vecSetting(exchange.vecStreamID.size(), struSetting);
  StreamSavePlan struPlan;
  if (!PlanStreamSave(lUserID, exchange.vecStreamID, vecSetting, struPlan)) {
    Finish(exchange, false, lUserID);
    return;
  }
  if (!CheckPlannedParams(lUserID, struPlan, exchange)) {
    // A value the device does not offer ends the exchange as done with nothing written; a failed
    // capability read ends it as not done, with struError already set.
    exchange.bDone = exchange.bNotOffered;
    return;
  }
  if (!WriteStreamSave(lUserID, exchange.vecStreamID, struPlan, exchange.vecStatus)) {
    Finish(exchange, false, lUserID);
    return;
  }
  // The rows show what the device holds now; after a lost answer that is also the outcome.
  CReadBackLogin login(lUserID, exchange.struLogin);
  const bool bRead = login.Read(exchange.vecStreamID, exchange.struRead);
  if (AnyAnswerLost(exchange.vecStatus)) {
    SettleByReadBack(struPlan, bRead, exchange);
  }
  // Done even when the read back failed; the statuses of unsettled entries keep their lost-answer
  // errors.
  Finish(exchange, true, lUserID);
}

void ExchangeRefresh(int32_t lUserID, RefreshExchange& exchange) {
  Finish(exchange, ReadStreamConfigs(lUserID, exchange.struRead.vecStreamID, exchange.struRead),
         lUserID);
}

void ExchangeRefreshInSlices(int32_t lUserID, RefreshExchange& exchange, size_t nSlice,
                             const std::function<void(size_t)>& fnSliceRead) {
  StreamConfigRead& struRead = exchange.struRead;
  const size_t nCount = struRead.vecStreamID.size();
  if (nCount == 0 || nSlice == 0) {
    ExchangeRefresh(lUserID, exchange);  // nothing to slice: the one read answers as before
    return;
  }
  // Resized, not reassigned: entries keep their old values until their slice overwrites them.
  struRead.vecParams.resize(nCount);
  struRead.vecSources.resize(nCount);
  struRead.vecStatus.resize(nCount);
  for (size_t nStart = 0; nStart < nCount; nStart += nSlice) {
    const auto itFirst = struRead.vecStreamID.begin() + static_cast<std::ptrdiff_t>(nStart);
    // The last slice is cut at nCount, so it may be shorter than nSlice.
    const auto itEnd = itFirst + static_cast<std::ptrdiff_t>(std::min(nSlice, nCount - nStart));
    StreamConfigRead struSlice;
    // A failed read or any size mismatch aborts the refresh; slices already copied and reported
    // stay in place.
    if (!ReadStreamConfigs(lUserID, std::vector<std::string>(itFirst, itEnd), struSlice) ||
        struSlice.vecParams.size() != struSlice.vecStreamID.size() ||
        struSlice.vecSources.size() != struSlice.vecStreamID.size() ||
        struSlice.vecStatus.size() != struSlice.vecStreamID.size()) {
      Finish(exchange, false, lUserID);
      return;
    }
    std::copy(struSlice.vecParams.begin(), struSlice.vecParams.end(),
              struRead.vecParams.begin() + static_cast<std::ptrdiff_t>(nStart));
    std::copy(struSlice.vecSources.begin(), struSlice.vecSources.end(),
              struRead.vecSources.begin() + static_cast<std::ptrdiff_t>(nStart));
    std::copy(struSlice.vecStatus.begin(), struSlice.vecStatus.end(),
              struRead.vecStatus.begin() + static_cast<std::ptrdiff_t>(nStart));
    // The count is measured from the first entry, so after each slice it is that slice's end.
    fnSliceRead(nStart + struSlice.vecStreamID.size());
  }
  Finish(exchange, true, lUserID);
}

}  // namespace TranscoderDevicePlugin
