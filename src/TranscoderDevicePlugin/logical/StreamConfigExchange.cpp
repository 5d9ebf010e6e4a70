/*
 * Reads and writes a transcoder device's per-stream configuration over the device SDK, keyed by
 * stream ID: the stream ID list, each stream's transcode parameters, its source (direct from a
 * camera device or via a stream media server) and the device's work mode. Multi-stream reads and
 * writes go through RunBatches, which appends one status per stream ID in order: 0 or an SDK
 * error. A save is planned first (read, keep what was readable, merge the setting) and then
 * written, parameters before sources, with statuses mapped back by position.
 */
#include "StreamConfigExchange.h"

#include <DevNetKit/DevNetKit.h>
#include <Kiln/KilnNet.h>
#include <openssl/rand.h>
#include <vorlan/ICamera.h>
#include <vorlan/IStreamMediaServer.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <unordered_set>

#include "DatabaseSession/RecordText.h"
#include "DeviceSdkAdapter.h"
#include "DomainContext.h"
#include "ListReadGate.h"
#include "PluginName.h"
#include "StreamIDRule.h"

namespace TranscoderDevicePlugin {
namespace {

// A direct source's address area holds the IPv4 text in its first bytes.
constexpr size_t kIPv4TextBytes = 16;
// Every drawn stream ID has exactly this many characters, each taken from the alphabet in
// MakeRandomStreamIDs.
constexpr size_t kStreamIDLength = 16;
static_assert(kStreamIDLength <= kStreamIDMaxLength, "a made stream ID is one the device takes");

// An empty stream ID gives an all-zero condition, dwSize 0 included; otherwise the ID fills
// szStreamID and the channel is -1, so the stream is picked by its ID alone.
StreamIDCondition MakeCondition(const std::string& strStreamID) {
  StreamIDCondition struCondition;
  std::memset(&struCondition, 0, sizeof(struCondition));
  if (!strStreamID.empty()) {
    struCondition.dwSize = sizeof(StreamIDCondition);
    CopyTextFillingField(struCondition.szStreamID, sizeof(struCondition.szStreamID), strStreamID);
    struCondition.iChannel = -1;
  }
  return struCondition;
}

// All bytes are zero except dwSize, which is written through the direct view; IsEmptySource skips
// exactly those leading bytes when it tests for this state.
StreamSource MakeEmptySource() {
  StreamSource struSource;
  std::memset(&struSource, 0, sizeof(struSource));
  struSource.struDirect.dwSize = sizeof(StreamSource);
  return struSource;
}

// One read or write command over all stream IDs, in batches of kStreamConfigBatchSize. For a
// write |pInput| holds one record per stream ID; a read appends one record per stream ID to
// |pOutput| (zeroed for a batch the device refused). A refused batch gives its SDK error to
// every stream ID of the batch; the remaining batches still run.
template <class Record>
bool RunBatches(int32_t lUserID, uint32_t dwCommand, const std::vector<std::string>& vecStreamID,
                const std::vector<Record>* pInput, std::vector<Record>* pOutput,
                std::vector<int32_t>& vecStatus) {
  // A negative user ID is no login, so nothing is sent and no status is appended.
  if (lUserID < 0) {
    return false;
  }
  // With a batch size of B and 2B+1 stream IDs this makes three calls, of B, B and 1 entries;
  // statuses and read records come back in stream ID order.
  for (size_t nStart = 0; nStart < vecStreamID.size(); nStart += kStreamConfigBatchSize) {
    const size_t nCount = std::min(kStreamConfigBatchSize, vecStreamID.size() - nStart);
    std::vector<StreamIDCondition> vecCondition;
    std::vector<Record> vecData;
    std::vector<uint32_t> vecBatchStatus;
    try {
      vecCondition.resize(nCount);
      vecData.resize(nCount);
      vecBatchStatus.assign(nCount, 0);
    } catch (const std::bad_alloc&) {
      // Statuses of batches already sent stay in |vecStatus|, so a false return can leave it
      // partly filled.
      return false;
    }
    // Reads hand the device zeroed records; writes overwrite each zeroed record with its input
    // just below.
    std::memset(vecData.data(), 0, nCount * sizeof(Record));
    for (size_t i = 0; i < nCount; ++i) {
      vecCondition[i] = MakeCondition(vecStreamID[nStart + i]);
      if (pInput != nullptr) {
        vecData[i] = (*pInput)[nStart + i];
      }
    }
    const uint32_t dwConditionSize = static_cast<uint32_t>(nCount * sizeof(StreamIDCondition));
    const uint32_t dwDataSize = static_cast<uint32_t>(nCount * sizeof(Record));
    // A non-null |pInput| selects the set command; otherwise the batch is a get that fills
    // |vecData|.
    const int32_t iResult =
        pInput != nullptr ? DNK_SetDeviceConfig(lUserID, dwCommand, static_cast<uint32_t>(nCount),
                                                vecCondition.data(), dwConditionSize,
                                                vecBatchStatus.data(), vecData.data(), dwDataSize)
                          : DNK_GetDeviceConfig(lUserID, dwCommand, static_cast<uint32_t>(nCount),
                                                vecCondition.data(), dwConditionSize,
                                                vecBatchStatus.data(), vecData.data(), dwDataSize);
    // A zero result is a failure of the whole call: the SDK's last error is fetched at once and
    // given to each of the batch's stream IDs, since the per-entry statuses were not filled in.
    if (iResult == 0) {
      const int32_t iError = static_cast<int32_t>(DNK_GetLastError());
      vecStatus.insert(vecStatus.end(), nCount, iError);
      if (pOutput != nullptr) {
        // A refused read appends zeroed records, so |pOutput| still gets exactly one record per
        // stream ID and stays aligned with |vecStatus|.
        std::memset(vecData.data(), 0, nCount * sizeof(Record));
      }
    } else {
      for (uint32_t dwStatus : vecBatchStatus) {
        vecStatus.push_back(static_cast<int32_t>(dwStatus));
      }
    }
    if (pOutput != nullptr) {
      pOutput->insert(pOutput->end(), vecData.begin(), vecData.end());
    }
  }
  return true;
}

// Keeps, per stream ID, the error of the last step that failed for it.
void MergeStatuses(std::vector<int32_t>& vecStatus, const std::vector<int32_t>& vecStepStatus) {
  // Only a nonzero step status replaces the kept one, so a success never hides an earlier error;
  // if the vectors differ in length, entries past the shorter one stay as they are.
  for (size_t i = 0; i < vecStatus.size() && i < vecStepStatus.size(); ++i) {
    if (vecStepStatus[i] != 0) {
      vecStatus[i] = vecStepStatus[i];
    }
  }
}

// Sets the type, enable flag and server address, port and mode of a via-server source; any nonzero
// server mode becomes 1.
void FillServerPart(StreamSourceViaServer& struTarget, const vorlan::IStreamMediaServer& server) {
  struTarget.bySourceType = kSourceTypeStreamServer;
  struTarget.byEnable = 1;
  CopyTextFillingField(struTarget.szServerAddress, sizeof(struTarget.szServerAddress),
                       server.GetAddress());
  struTarget.wServerPort = static_cast<uint16_t>(server.GetPort());
  struTarget.byServerMode = server.GetMode() != 0 ? 1 : 0;
}

// The new source of one stream ID for a save, from its old source and the setting.
StreamSource MoveSource(const StreamSource& struOld, const TranscodeSetting& struSetting) {
  // Starts from an empty source, so fields that no branch below copies go to the device as zero.
  StreamSource struNew = MakeEmptySource();
  const bool bOldDirect = struOld.struDirect.bySourceType == kSourceTypeDirect;
  const bool bOldViaServer = struOld.struDirect.bySourceType == kSourceTypeStreamServer;
  // A stream server ID of -1 in the setting means the stream is to come straight from the camera
  // device.
  if (struSetting.nStreamServerID == -1) {
    StreamSourceDirect& struTarget = struNew.struDirect;
    struTarget.bySourceType = kSourceTypeDirect;
    if (bOldViaServer) {
      const StreamSourceViaServer& struFrom = struOld.struViaServer;
      // Moving from a server to direct enables the source and clears channel zero, since the
      // via-server record carries neither.
      struTarget.byEnable = 1;
      struTarget.byTransportCompanyType = struFrom.byTransportCompanyType;
      struTarget.byChannelZero = 0;
      std::memcpy(struTarget.szUserName, struFrom.szUserName, sizeof(struTarget.szUserName));
      std::memcpy(struTarget.szPassword, struFrom.szPassword, sizeof(struTarget.szPassword));
      // Only the first kIPv4TextBytes of the server record's device address are copied; the rest
      // of the direct address area stays zero.
      std::memcpy(struTarget.szAddress, struFrom.szDeviceAddress, kIPv4TextBytes);
      struTarget.wPort = struFrom.wDevicePort;
      // The via-server channel is a byte and is widened to the direct record's 32-bit channel.
      struTarget.dwChannel = struFrom.byChannel;
    } else if (bOldDirect) {
      const StreamSourceDirect& struFrom = struOld.struDirect;
      struTarget.byEnable = struFrom.byEnable;
      struTarget.byTransportCompanyType = struFrom.byTransportCompanyType;
      struTarget.byChannelZero = struFrom.byChannelZero;
      std::memcpy(struTarget.szUserName, struFrom.szUserName, sizeof(struTarget.szUserName));
      std::memcpy(struTarget.szPassword, struFrom.szPassword, sizeof(struTarget.szPassword));
      std::memcpy(struTarget.szAddress, struFrom.szAddress, sizeof(struTarget.szAddress));
      struTarget.wPort = struFrom.wPort;
      struTarget.dwChannel = struFrom.dwChannel;
    }
    // When the old source was neither direct nor via server, the new one carries only its type,
    // stream type and protocol.
    struTarget.byStreamType = static_cast<uint8_t>(struSetting.nStreamType);
    struTarget.byTransportProtocol = static_cast<uint8_t>(struSetting.nProtocol);
    return struNew;
  }

  const vorlan::IStreamMediaServer* pServer =
      GetDomainContext()->FindStreamMediaServer(struSetting.nStreamServerID);
  if (pServer == nullptr) {
    return struNew;  // a server the host no longer knows: the empty source clears the stream
  }
  StreamSourceViaServer& struTarget = struNew.struViaServer;
  FillServerPart(struTarget, *pServer);
  if (bOldDirect) {
    const StreamSourceDirect& struFrom = struOld.struDirect;
    std::memcpy(struTarget.szDeviceAddress, struFrom.szAddress, kIPv4TextBytes);
    struTarget.wDevicePort = struFrom.wPort;
    // Only the low byte of the channel fits the via-server record: channel 5 stays 5, channel 261
    // becomes 5.
    struTarget.byChannel = static_cast<uint8_t>(struFrom.dwChannel & 0xFF);
    struTarget.byTransportCompanyType = struFrom.byTransportCompanyType;
    std::memcpy(struTarget.szUserName, struFrom.szUserName, sizeof(struTarget.szUserName));
    std::memcpy(struTarget.szPassword, struFrom.szPassword, sizeof(struTarget.szPassword));
  } else if (bOldViaServer) {
    const StreamSourceViaServer& struFrom = struOld.struViaServer;
    std::memcpy(struTarget.szDeviceAddress, struFrom.szDeviceAddress,
                sizeof(struTarget.szDeviceAddress));
    struTarget.wDevicePort = struFrom.wDevicePort;
    struTarget.byChannel = struFrom.byChannel;
    struTarget.byTransportCompanyType = struFrom.byTransportCompanyType;
    std::memcpy(struTarget.szUserName, struFrom.szUserName, sizeof(struTarget.szUserName));
    std::memcpy(struTarget.szPassword, struFrom.szPassword, sizeof(struTarget.szPassword));
  }
  // Whatever the old source was, stream type and protocol always come from the setting.
  struTarget.byStreamType = static_cast<uint8_t>(struSetting.nStreamType);
  struTarget.byTransportProtocol = static_cast<uint8_t>(struSetting.nProtocol);
  return struNew;
}

// "Auto" of an advanced field (0xFE for a byte, 0xFFFE for the I-frame interval,
// 0xFFFFFFFE for the frame rate) leaves the stream's own value.
constexpr int32_t kKeepByte = 0xFE;
constexpr uint16_t kKeepIFrameInterval = 0xFFFE;
// Cast to a signed value this is -2, which is how the setting's int32 frame rate carries "auto".
constexpr int32_t kKeepFrameRate = static_cast<int32_t>(0xFFFFFFFE);

// Writes |nValue| into the byte unless it is the "auto" value 0xFE; other values are cut to their
// low byte.
void ApplyByte(uint8_t& byField, int32_t nValue) {
  if (nValue != kKeepByte) {
    byField = static_cast<uint8_t>(nValue);
  }
}

void ApplySetting(TranscodeParams& struParams, const TranscodeSetting& struSetting) {
  // These four fields are always written from the setting: they have no "auto" value.
  struParams.byResolution = static_cast<uint8_t>(struSetting.nResolution);
  struParams.dwBitrate = static_cast<uint32_t>(struSetting.nBitrate);
  struParams.byFormatType = static_cast<uint8_t>(struSetting.nFormatType);
  struParams.byVideoEncodeType = static_cast<uint8_t>(struSetting.nVideoEncType);
  ApplyByte(struParams.byStreamType, struSetting.nAdvStreamType);
  ApplyByte(struParams.byBitrateType, struSetting.nBitrateType);
  ApplyByte(struParams.byImageQuality, struSetting.nImageQuality);
  if (struSetting.nFrameRate != kKeepFrameRate) {
    struParams.dwFrameRate = static_cast<uint32_t>(struSetting.nFrameRate);
  }
  if (struSetting.wIFrameInterval != kKeepIFrameInterval) {
    struParams.wIFrameInterval = struSetting.wIFrameInterval;
  }
  ApplyByte(struParams.byFrameType, struSetting.nFrameType);
  ApplyByte(struParams.byAudioEncodeType, struSetting.nAudioEncType);
  ApplyByte(struParams.byVideoEncodeComplexity, struSetting.nComplexity);
}

// The entries of |vecItems| whose status is 0, with their positions.
template <class T>
void KeepReadable(const std::vector<int32_t>& vecStatus, const std::vector<T>& vecItems,
                  std::vector<T>& vecKept, std::vector<size_t>& vecPosition) {
  // With statuses [0, 3, 0], items 0 and 2 are appended to |vecKept| and positions [0, 2] to
  // |vecPosition|; both outputs are appended to, not cleared.
  for (size_t i = 0; i < vecItems.size() && i < vecStatus.size(); ++i) {
    if (vecStatus[i] == 0) {
      vecKept.push_back(vecItems[i]);
      vecPosition.push_back(i);
    }
  }
}

// Writes |vecRecords| (one per kept position) and merges the statuses back by position.
template <class Record>
bool WriteKept(int32_t lUserID, const std::vector<std::string>& vecStreamID,
               const std::vector<size_t>& vecPosition, const std::vector<Record>& vecRecords,
               std::vector<int32_t>& vecSaveStatus,
               bool (*pfnWrite)(int32_t, const std::vector<std::string>&,
                                const std::vector<Record>&, std::vector<int32_t>&)) {
  // Builds the ID list of the kept positions only, so the write runs over exactly the records in
  // |vecRecords|, in the same order.
  std::vector<std::string> vecKeptID;
  vecKeptID.reserve(vecPosition.size());
  for (size_t nPosition : vecPosition) {
    vecKeptID.push_back(vecStreamID[nPosition]);
  }
  std::vector<int32_t> vecStepStatus;
  // A false write, such as a negative user ID or fewer records than IDs, stops the save before any
  // status is merged.
  if (!pfnWrite(lUserID, vecKeptID, vecRecords, vecStepStatus)) {
    return false;
  }
  // Step statuses are indexed by kept position and written back at the stream's place in the full
  // list; only errors replace what the plan recorded.
  for (size_t i = 0; i < vecStepStatus.size() && i < vecPosition.size(); ++i) {
    if (vecStepStatus[i] != 0) {
      vecSaveStatus[vecPosition[i]] = vecStepStatus[i];
    }
  }
  return true;
}

}  // namespace

// Fills |vecStreamID| with every stream ID the device holds, appending when the vector is not
// empty. Returns false on a negative user ID, a failed allocation or SDK call, or an answer whose
// header or entries do not fit.
bool GetStreamIDList(int32_t lUserID, std::vector<std::string>& vecStreamID) {
  if (lUserID < 0) {
    return false;
  }
  // The pass is held for the whole read and released when the function returns, on every path.
  const CListReadGate::CPass pass(CListReadGate::Instance());
  // One buffer per read, freed when it ends: nothing of a read stays for the next. It is
  // left uninitialised, so that a block this large (mapped on its own) costs only the pages
  // the answer writes; only the header is cleared, and the entries read are the ones the
  // answer wrote.
  const std::unique_ptr<uint8_t[]> pBuffer(new (std::nothrow) uint8_t[kStreamIDListBufferSize]);
  if (!pBuffer) {
    return false;
  }
  std::memset(pBuffer.get(), 0, sizeof(StreamIDListHeader));
  if (DNK_GetDeviceConfig(lUserID, kCmdGetStreamIDList, kAllEntries, nullptr, 0, nullptr,
                          pBuffer.get(), static_cast<uint32_t>(kStreamIDListBufferSize)) == 0) {
    (void)DNK_GetLastError();
    return false;
  }
  StreamIDListHeader struHeader;
  std::memcpy(&struHeader, pBuffer.get(), sizeof(struHeader));
  // The device's count and entry size must fit the buffer, and each ID its width: a list
  // that does not fit is a failed read, never a list of empty or cut IDs.
  const size_t nMaxEntries =
      (kStreamIDListBufferSize - sizeof(struHeader)) / kStreamIDListEntrySize;
  // With buffer size S and entry size E the device may report at most (S - header) / E entries; a
  // larger count or any other entry size fails the read before any entry is touched.
  if (struHeader.dwCount > nMaxEntries || struHeader.dwEntrySize != kStreamIDListEntrySize) {
    return false;
  }
  std::vector<std::string> vecRead;
  vecRead.reserve(struHeader.dwCount);
  for (size_t i = 0; i < struHeader.dwCount; ++i) {
    const char* pEntry = reinterpret_cast<const char*>(pBuffer.get()) + sizeof(struHeader) +
                         i * kStreamIDListEntrySize;
    // An entry with no terminating zero within kMaxStreamIDLength bytes is longer than any stream
    // ID and fails the whole read.
    const size_t nLength = strnlen(pEntry, kMaxStreamIDLength + 1);
    if (nLength > kMaxStreamIDLength) {
      return false;
    }
    vecRead.emplace_back(pEntry, nLength);
  }
  if (vecStreamID.empty()) {
    vecStreamID.swap(vecRead);  // the usual case: no copy, the capacity exactly the count
  } else {
    vecStreamID.insert(vecStreamID.end(), std::make_move_iterator(vecRead.begin()),
                       std::make_move_iterator(vecRead.end()));
  }
  return true;
}

bool GetTranscodeParams(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                        std::vector<TranscodeParams>& vecParams, std::vector<int32_t>& vecStatus) {
  // Appends one record and one status per stream ID; a record of a refused batch is all zero.
  return RunBatches<TranscodeParams>(lUserID, kCmdGetTranscodeParams, vecStreamID, nullptr,
                                     &vecParams, vecStatus);
}

bool GetStreamSources(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                      std::vector<StreamSource>& vecSources, std::vector<int32_t>& vecStatus) {
  return RunBatches<StreamSource>(lUserID, kCmdGetStreamSource, vecStreamID, nullptr, &vecSources,
                                  vecStatus);
}

bool SetTranscodeParams(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                        const std::vector<TranscodeParams>& vecParams,
                        std::vector<int32_t>& vecStatus) {
  // Every stream ID needs its own record: a shorter input is refused before anything is sent.
  if (vecParams.size() < vecStreamID.size()) {
    return false;
  }
  return RunBatches<TranscodeParams>(lUserID, kCmdSetTranscodeParams, vecStreamID, &vecParams,
                                     nullptr, vecStatus);
}

bool SetStreamSources(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                      const std::vector<StreamSource>& vecSources,
                      std::vector<int32_t>& vecStatus) {
  if (vecSources.size() < vecStreamID.size()) {
    return false;
  }
  return RunBatches<StreamSource>(lUserID, kCmdSetStreamSource, vecStreamID, &vecSources, nullptr,
                                  vecStatus);
}

// Writes the empty source to each listed stream ID; the device takes an all-zero source as "no
// source".
bool ClearStreamSources(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                        std::vector<int32_t>& vecStatus) {
  const std::vector<StreamSource> vecEmpty(vecStreamID.size(), MakeEmptySource());
  return RunBatches<StreamSource>(lUserID, kCmdSetStreamSource, vecStreamID, &vecEmpty, nullptr,
                                  vecStatus);
}

// Makes one new stream ID and one source per camera, in camera order; both outputs are cleared
// first. An empty camera list succeeds without contacting the device.
bool MakeNewStreamSources(int32_t lUserID, const std::vector<vorlan::ID>& vecCameraID,
                          std::vector<std::string>& vecNewStreamID,
                          std::vector<StreamSource>& vecSources) {
  vecNewStreamID.clear();
  vecSources.clear();
  if (lUserID < 0) {
    return false;
  }
  if (vecCameraID.empty()) {
    return true;
  }
  // A new ID must never be one the device holds: writing it would replace that stream's source.
  std::vector<std::string> vecOnDevice;
  if (!GetStreamIDList(lUserID, vecOnDevice)) {
    return false;
  }
  // The set holds the device's IDs and each ID drawn so far, so a new ID clashes neither with the
  // device nor with another new ID.
  std::unordered_set<std::string> setTaken;
  setTaken.reserve(vecOnDevice.size() + vecCameraID.size());
  setTaken.insert(vecOnDevice.begin(), vecOnDevice.end());
  vecNewStreamID.reserve(vecCameraID.size());
  // Drawn for all cameras at once; again for the few that met a taken one.
  while (vecNewStreamID.size() < vecCameraID.size()) {
    std::vector<std::string> vecDrawn =
        MakeRandomStreamIDs(vecCameraID.size() - vecNewStreamID.size());
    // An empty draw means the random source failed; the IDs made so far are dropped so the caller
    // never gets a partial list.
    if (vecDrawn.empty() || !IsValidStreamID(vecDrawn.front())) {
      vecNewStreamID.clear();
      return false;  // no random source
    }
    for (std::string& strStreamID : vecDrawn) {
      if (setTaken.insert(strStreamID).second) {
        vecNewStreamID.push_back(std::move(strStreamID));
      }
    }
  }
  vecSources.reserve(vecCameraID.size());
  for (vorlan::ID idCamera : vecCameraID) {
    // A camera the host does not know gives an empty source for that position.
    vecSources.push_back(BuildStreamSource(idCamera));
  }
  return true;
}

// Appends the new IDs to |vecNewStreamID| before writing them, so they are reported even when the
// write then fails for some or all of them.
bool AddStreamSources(int32_t lUserID, const std::vector<vorlan::ID>& vecCameraID,
                      std::vector<std::string>& vecNewStreamID, std::vector<int32_t>& vecStatus) {
  std::vector<std::string> vecStreamID;
  std::vector<StreamSource> vecSources;
  if (!MakeNewStreamSources(lUserID, vecCameraID, vecStreamID, vecSources)) {
    return false;
  }
  vecNewStreamID.insert(vecNewStreamID.end(), vecStreamID.begin(), vecStreamID.end());
  return RunBatches<StreamSource>(lUserID, kCmdSetStreamSource, vecStreamID, &vecSources, nullptr,
                                  vecStatus);
}

// Plans a save of |vecSetting| onto the listed streams without writing anything. |struPlan| gets
// one status per stream ID (the last read error, or 0) and the records to write with their
// positions.
bool PlanStreamSave(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                    const std::vector<TranscodeSetting>& vecSetting, StreamSavePlan& struPlan) {
  if (lUserID < 0 || vecSetting.size() < vecStreamID.size()) {
    return false;
  }
  struPlan = StreamSavePlan();
  // Parameters: a stream whose block could not be read keeps it (a write would put zeros into
  // every byte the setting does not carry).
  std::vector<TranscodeParams> vecParams;
  if (!GetTranscodeParams(lUserID, vecStreamID, vecParams, struPlan.vecStatus)) {
    return false;
  }
  // A copy of the parameter read statuses, before the source read errors are merged into the
  // plan's statuses.
  const std::vector<int32_t> vecParamReadStatus = struPlan.vecStatus;
  KeepReadable(vecParamReadStatus, vecParams, struPlan.vecParams, struPlan.vecParamsAt);
  for (size_t i = 0; i < struPlan.vecParams.size(); ++i) {
    ApplySetting(struPlan.vecParams[i], vecSetting[struPlan.vecParamsAt[i]]);
  }
  // Sources: a source that could not be read is never written (it would lose the camera), and
  // a stream whose parameters could not be read is left alone altogether.
  std::vector<StreamSource> vecOldSources;
  std::vector<int32_t> vecReadStatus;
  if (!GetStreamSources(lUserID, vecStreamID, vecOldSources, vecReadStatus)) {
    return false;
  }
  // A stream whose source read failed reports that error, even if its parameter read failed too.
  MergeStatuses(struPlan.vecStatus, vecReadStatus);
  // Excludes streams with unreadable parameters from the source write. Example: stream 0 fails its
  // parameter read with 5, stream 1 its source read with 7: statuses become [5, 7], parameters are
  // planned for stream 1 only and no source is planned.
  for (size_t i = 0; i < vecReadStatus.size() && i < vecParamReadStatus.size(); ++i) {
    if (vecParamReadStatus[i] != 0) {
      vecReadStatus[i] = vecParamReadStatus[i];
    }
  }
  std::vector<StreamSource> vecReadSources;
  KeepReadable(vecReadStatus, vecOldSources, vecReadSources, struPlan.vecSourcesAt);
  struPlan.vecSources.reserve(vecReadSources.size());
  for (size_t i = 0; i < vecReadSources.size(); ++i) {
    // Each kept source is rebuilt from its old content and the setting of its own stream, found
    // through its recorded position.
    struPlan.vecSources.push_back(
        MoveSource(vecReadSources[i], vecSetting[struPlan.vecSourcesAt[i]]));
  }
  return true;
}

bool WriteStreamSave(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                     const StreamSavePlan& struPlan, std::vector<int32_t>& vecStatus) {
  // Starts from the plan's statuses, so streams skipped while planning keep their read errors.
  std::vector<int32_t> vecSaveStatus = struPlan.vecStatus;
  // Parameters are written before sources; if either write returns false, nothing is appended to
  // |vecStatus|.
  if (!WriteKept<TranscodeParams>(lUserID, vecStreamID, struPlan.vecParamsAt, struPlan.vecParams,
                                  vecSaveStatus, &SetTranscodeParams) ||
      !WriteKept<StreamSource>(lUserID, vecStreamID, struPlan.vecSourcesAt, struPlan.vecSources,
                               vecSaveStatus, &SetStreamSources)) {
    return false;
  }
  // On success exactly one status per planned stream ID is appended.
  vecStatus.insert(vecStatus.end(), vecSaveStatus.begin(), vecSaveStatus.end());
  return true;
}

// Plans and writes in one go; a failed plan means nothing is written and no status is appended.
bool SaveStreamConfig(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                      const std::vector<TranscodeSetting>& vecSetting,
                      std::vector<int32_t>& vecStatus) {
  StreamSavePlan struPlan;
  return PlanStreamSave(lUserID, vecStreamID, vecSetting, struPlan) &&
         WriteStreamSave(lUserID, vecStreamID, struPlan, vecStatus);
}

bool IsEmptySource(const StreamSource& struSource) {
  // The first sizeof(dwSize) bytes are skipped because MakeEmptySource sets them; every other byte
  // must be zero.
  return std::all_of(std::begin(struSource.byRaw) + sizeof(struSource.struDirect.dwSize),
                     std::end(struSource.byRaw), [](uint8_t byValue) { return byValue == 0; });
}

bool GetTranscodeParam(int32_t lUserID, const std::string& strStreamID,
                       TranscodeParams& struParams) {
  std::vector<TranscodeParams> vecParams;
  std::vector<int32_t> vecStatus;
  // Fails when the batch was refused or the device gave this stream a nonzero status; only then is
  // the record left unread.
  if (!GetTranscodeParams(lUserID, {strStreamID}, vecParams, vecStatus) || vecStatus.empty() ||
      vecStatus[0] != 0) {
    return false;
  }
  struParams = vecParams[0];
  return true;
}

bool GetStreamSource(int32_t lUserID, const std::string& strStreamID, StreamSource& struSource) {
  std::vector<StreamSource> vecSources;
  std::vector<int32_t> vecStatus;
  if (!GetStreamSources(lUserID, {strStreamID}, vecSources, vecStatus) || vecStatus.empty() ||
      vecStatus[0] != 0) {
    return false;
  }
  struSource = vecSources[0];
  return true;
}

bool IsTranscodeWorkMode(int32_t lUserID, bool& bTranscodeMode) {
  // Any negative value is a failed read; a read work mode is one unsigned byte, so it is never
  // negative.
  const int32_t iMode = ReadWorkMode(lUserID);
  if (iMode < 0) {
    return false;
  }
  bTranscodeMode = iMode == kWorkModeTranscoding;
  return true;
}

// Returns the device's work mode byte, or -1 for a negative user ID or a failed SDK call.
int32_t ReadWorkMode(int32_t lUserID) {
  if (lUserID < 0) {
    return -1;
  }
  WorkModeConfig struMode;
  std::memset(&struMode, 0, sizeof(struMode));
  uint32_t dwReturned = 0;
  if (DNK_GetConfig(lUserID, kCmdGetWorkMode, kAllChannels, &struMode, sizeof(struMode),
                    &dwReturned) == 0) {
    return -1;
  }
  return struMode.byWorkMode;
}

std::vector<std::string> MakeRandomStreamIDs(size_t nCount) {
  // 62 characters: ten digits, then the lower-case and then the upper-case letters.
  static const char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // One draw for all: the random source costs per call far more than per byte.
  std::vector<uint16_t> vecRandom(nCount * kStreamIDLength);
  std::vector<std::string> vecStreamIDs;
  // No IDs are returned when none are asked for or when the random source fails; callers treat an
  // empty result as failure.
  if (nCount == 0 || RAND_bytes(reinterpret_cast<unsigned char*>(vecRandom.data()),
                                static_cast<int>(vecRandom.size() * sizeof(uint16_t))) != 1) {
    return vecStreamIDs;
  }
  vecStreamIDs.reserve(nCount);
  for (size_t n = 0; n < nCount; ++n) {
    std::string strStreamID(kStreamIDLength, '0');
    for (size_t i = 0; i < strStreamID.size(); ++i) {
      // r in 0-32767 and factor 61 (not 62): the alphabet's last letter never occurs, as
      // devices expect.
      constexpr uint32_t kRandomSpan = 0x8000u;
      constexpr uint32_t kLettersUsed = 61;
      // Example: r = 0 gives index 0, the character '0'; r = 32767 gives 32767 * 61 / 32768 = 60,
      // the character 'Y', so the highest index reached is 60 and 'Z' is never produced.
      const uint32_t r = vecRandom[n * kStreamIDLength + i] & (kRandomSpan - 1);
      strStreamID[i] = kAlphabet[r * kLettersUsed / kRandomSpan];
    }
    vecStreamIDs.push_back(std::move(strStreamID));
  }
  return vecStreamIDs;
}

std::string MakeRandomStreamID() {
  std::vector<std::string> vecOne = MakeRandomStreamIDs(1);
  // An empty string means the random source failed.
  return vecOne.empty() ? std::string() : std::move(vecOne.front());
}

// Finds the address and port at which the camera's device is reached. On failure |strAddress| is
// empty and |wPort| is 0.
void ResolveDeviceAddress(const TranscoderDeviceLoginInfo& struLogin, std::string& strAddress,
                          uint16_t& wPort) {
  strAddress.clear();
  wPort = 0;
  unsigned char byAddress[16];
  // A literal IPv4 or IPv6 address is taken as written; only a host name is resolved.
  if (KILN_InetPton(AF_INET, struLogin.LoginAddress.c_str(), byAddress) == 1 ||
      KILN_InetPton(AF_INET6, struLogin.LoginAddress.c_str(), byAddress) == 1) {
    strAddress = struLogin.LoginAddress;
  } else {
    const std::vector<std::string> vecAddress = ResolveHostAddresses(struLogin.LoginAddress);
    if (vecAddress.empty()) {
      return;
    }
    // When a name resolves to several addresses, the first one is used.
    strAddress = vecAddress.front();
  }
  wPort = static_cast<uint16_t>(struLogin.LoginPort);
  // In both IP server modes the address and port found so far are those of the IP server, which is
  // asked for the device's own address and port.
  if (struLogin.LoginMode == kLoginModeIPServer || struLogin.LoginMode == kLoginModeIPServer2) {
    std::string strDeviceAddress;
    uint16_t wDevicePort = 0;
    QueryIPServer(strAddress, wPort, struLogin.LoginServerID, strDeviceAddress, wDevicePort);
    // The answer replaces both values; the device address and port start empty and 0 before the
    // query.
    strAddress = strDeviceAddress;
    wPort = wDevicePort;
  }
}

// Builds the source of a new stream from the host's record of |idCamera|: direct when the camera
// has no stream media server, via that server otherwise. An unknown camera gives the empty source.
StreamSource BuildStreamSource(vorlan::ID idCamera) {
  StreamSource struSource = MakeEmptySource();
  const IDomainContext* pContext = GetDomainContext();
  const vorlan::ICamera* pCamera = pContext->FindCamera(idCamera);
  if (pCamera == nullptr) {
    return struSource;
  }
  TranscoderDeviceLoginInfo struLogin;
  pCamera->GetDeviceLoginInfo(struLogin);
  std::string strAddress;
  uint16_t wPort = 0;
  ResolveDeviceAddress(struLogin, strAddress, wPort);
  const uint8_t byCompanyType =
      static_cast<uint8_t>(pContext->GetTransportCompanyType(pCamera->GetDeviceCompanyType()));
  // Only a camera stream type of 1 gives 1; every other value becomes 0.
  const uint8_t byStreamType = pCamera->GetStreamType() == 1 ? 1 : 0;
  const uint8_t byProtocol = static_cast<uint8_t>(pCamera->GetTransportProtocol());

  if (pCamera->GetStreamMediaServerID() == -1) {
    StreamSourceDirect& struDirect = struSource.struDirect;
    struDirect.bySourceType = kSourceTypeDirect;
    struDirect.byEnable = 1;
    struDirect.byTransportCompanyType = byCompanyType;
    struDirect.byChannelZero = pCamera->GetType() == kCameraTypeChannelZero ? 1 : 0;
    CopyTextFillingField(struDirect.szUserName, sizeof(struDirect.szUserName), struLogin.UserName);
    CopyTextFillingField(struDirect.szPassword, sizeof(struDirect.szPassword), struLogin.UserPwd);
    // Only kIPv4TextBytes of the address area are filled, as in the direct record's address
    // layout.
    CopyTextFillingField(struDirect.szAddress, kIPv4TextBytes, strAddress);
    struDirect.wPort = wPort;
    struDirect.byStreamType = byStreamType;
    struDirect.dwChannel = static_cast<uint32_t>(pCamera->GetChannelNo());
    struDirect.byTransportProtocol = byProtocol;
    return struSource;
  }

  StreamSourceViaServer& struViaServer = struSource.struViaServer;
  // A server ID the host does not know leaves the whole server part zero, source type and enable
  // flag included.
  if (const vorlan::IStreamMediaServer* pServer =
          pContext->FindStreamMediaServer(pCamera->GetStreamMediaServerID())) {
    FillServerPart(struViaServer, *pServer);
  }
  CopyTextFillingField(struViaServer.szDeviceAddress, sizeof(struViaServer.szDeviceAddress),
                       strAddress);
  struViaServer.wDevicePort = wPort;
  // Only the low byte of the camera's channel number fits the via-server record.
  struViaServer.byChannel = static_cast<uint8_t>(pCamera->GetChannelNo());
  struViaServer.byStreamType = byStreamType;
  struViaServer.byTransportCompanyType = byCompanyType;
  struViaServer.byTransportProtocol = byProtocol;
  CopyTextFillingField(struViaServer.szUserName, sizeof(struViaServer.szUserName),
                       struLogin.UserName);
  CopyTextFillingField(struViaServer.szPassword, sizeof(struViaServer.szPassword),
                       struLogin.UserPwd);
  return struSource;
}

}  // namespace TranscoderDevicePlugin
