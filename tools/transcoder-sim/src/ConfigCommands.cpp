/*
 * Handles the simulated device's configuration calls. Batched calls read and write stream-ID
 * source and parameter records or fetch the stream-ID list. Single calls get alarm-input
 * configuration, work mode or compression capability, and set work mode. Each handler reads its
 * header words with CPayloadReader; a malformed frame becomes a protocol error and a rejected call
 * a status-only answer, otherwise the answer carries statuses and data. Batch handlers count the
 * call and check TakeBatchRefusal before touching entries. Per entry, the condition is read and
 * the device's refuse-entry faults are checked. Writes that change the stream table notify once
 * per batch.
 */
#include "ConfigCommands.h"

#include <cstring>

#include "Frame.h"

namespace transim {

namespace {

constexpr uint32_t kReadSource = 6017;
constexpr uint32_t kWriteSource = 6018;
constexpr uint32_t kReadParams = 9101;
constexpr uint32_t kWriteParams = 9102;
constexpr uint32_t kStreamIdList = 9105;
constexpr uint32_t kAlarmInputConfig = 1024;
constexpr uint32_t kWorkMode = 9108;
constexpr uint32_t kCompressionCapability = 9120;
constexpr uint32_t kAllEntries = 0xFFFFFFFFu;
constexpr uint32_t kMaxEntries = 1024;
constexpr size_t kConfigHeader = 16;
constexpr size_t kSetConfigHeader = 12;

// A protocol error flags the frame itself as malformed, unlike a call error, which carries a
// device status.
SAnswer ProtocolError() {
  SAnswer answer;
  answer.bProtocolError = true;
  return answer;
}

SAnswer CallError(uint32_t dwStatus) {
  SAnswer answer;
  answer.dwStatus = dwStatus;
  return answer;
}

// Per-entry check shared by every command: the condition, then a refusal fault.
uint32_t CheckEntry(CDeviceModel& device, const uint8_t* pCondition, std::string& strStreamId) {
  // When the condition cannot be read, its status is returned without looking up any refusal.
  const uint32_t dwStatus = ReadCondition(pCondition, strStreamId);
  if (dwStatus != Status::kOk) {
    return dwStatus;
  }
  // A stream ID found in the refuse-entry map gets the mapped status instead of kOk.
  const auto it = device.Faults().mapRefuseEntry.find(strStreamId);
  return it != device.Faults().mapRefuseEntry.end() ? it->second : Status::kOk;
}

bool CountIsValid(uint32_t dwCount, uint32_t dwConditionSize) {
  // The count must be 1 to 1024, and the condition block must be exactly count times
  // ConditionLayout::kSize; e.g. 3 entries need 3 * kSize bytes. The product is taken in 64 bits
  // so a large count cannot wrap.
  return dwCount >= 1 && dwCount <= kMaxEntries &&
         static_cast<uint64_t>(dwConditionSize) ==
             static_cast<uint64_t>(dwCount) * ConditionLayout::kSize;
}

uint32_t WriteSourceEntry(CDeviceModel& device, const std::string& strStreamId,
                          const uint8_t* pSource, bool& bChanged) {
  // The record's own size field must equal SourceLayout::kSize before anything else is checked.
  if (ReadU32(pSource + SourceLayout::kSizeField) != SourceLayout::kSize) {
    return Status::kRecordSizeError;
  }
  auto& mapStreams = device.Streams();
  const auto it = mapStreams.find(strStreamId);
  // An empty source record deletes the stream ID; deleting one that does not exist gives
  // kStreamIdNotFound.
  if (IsEmptySource(pSource)) {
    if (it == mapStreams.end()) {
      return Status::kStreamIdNotFound;
    }
    mapStreams.erase(it);
    bChanged = true;
    return Status::kOk;
  }
  const uint32_t dwStatus = CheckSource(pSource);
  if (dwStatus != Status::kOk) {
    return dwStatus;
  }
  SStreamEntry* pEntry = nullptr;
  if (it != mapStreams.end()) {
    pEntry = &it->second;
  } else {
    // Only a new stream ID counts against the capacity; an existing one can be overwritten even
    // when the table is full.
    if (mapStreams.size() >= device.Settings().dwCapacity) {
      return Status::kStreamIdLimit;
    }
    pEntry = &device.CreateStream(strStreamId);
  }
  // The record is stored byte for byte once it passes the checks; bChanged is shared by the whole
  // batch and is only ever set to true.
  std::memcpy(pEntry->source.data(), pSource, SourceLayout::kSize);
  bChanged = true;
  return Status::kOk;
}

uint32_t WriteParamsEntry(CDeviceModel& device, const std::string& strStreamId,
                          const uint8_t* pParams, bool& bChanged) {
  // Parameters can only be written for a stream ID that already exists, and only a source write
  // creates one.
  const auto it = device.Streams().find(strStreamId);
  if (it == device.Streams().end()) {
    return Status::kStreamIdNotFound;
  }
  const uint32_t dwStatus = CheckParams(pParams, device.Capability());
  if (dwStatus != Status::kOk) {
    return dwStatus;
  }
  std::memcpy(it->second.params.data(), pParams, ParamsLayout::kSize);
  bChanged = true;
  return Status::kOk;
}

SAnswer ReadStreamIdList(CDeviceModel& device, uint32_t dwCount, uint32_t dwConditionSize,
                         uint32_t dwOutputSize) {
  // The list can only be read whole: the count must be 0xFFFFFFFF and there must be no conditions.
  if (dwCount != kAllEntries || dwConditionSize != 0) {
    return CallError(Status::kParameterError);
  }
  // The call is counted with zero entries before a refusal or the buffer check can reject it.
  device.Counters().CountBatch(kStreamIdList, 0);
  if (const uint32_t dwRefusal = device.TakeBatchRefusal(kStreamIdList)) {
    return CallError(dwRefusal);
  }
  const Bytes vecList = BuildStreamIdList(device.StreamList());
  if (vecList.size() > dwOutputSize) {
    return CallError(Status::kBufferTooSmall);
  }
  SAnswer answer;
  AppendU32(answer.vecPayload, 0);
  // The list length precedes the list bytes in the answer.
  AppendU32(answer.vecPayload, static_cast<uint32_t>(vecList.size()));
  answer.vecPayload.insert(answer.vecPayload.end(), vecList.begin(), vecList.end());
  return answer;
}

}  // namespace

SAnswer HandleGetDeviceConfig(CDeviceModel& device, const Bytes& vecRequest) {
  CPayloadReader reader(vecRequest.data(), vecRequest.size());
  uint32_t dwCommand = 0, dwCount = 0, dwConditionSize = 0, dwOutputSize = 0;
  if (!reader.U32(dwCommand) || !reader.U32(dwCount) || !reader.U32(dwConditionSize) ||
      !reader.U32(dwOutputSize) || reader.Remaining() != dwConditionSize) {
    return ProtocolError();
  }
  // The stream-ID list has its own count rules, so it is routed off before CountIsValid.
  if (dwCommand == kStreamIdList) {
    return ReadStreamIdList(device, dwCount, dwConditionSize, dwOutputSize);
  }
  if (dwCommand != kReadSource && dwCommand != kReadParams) {
    return CallError(Status::kNotSupported);
  }
  if (!CountIsValid(dwCount, dwConditionSize)) {
    return CallError(Status::kParameterError);
  }
  const size_t nRecordSize = dwCommand == kReadSource ? SourceLayout::kSize : ParamsLayout::kSize;
  // Counting comes before the buffer and refusal checks, so rejected batches still appear in the
  // counters.
  device.Counters().CountBatch(dwCommand, dwCount);
  // The output must hold one record per entry; e.g. 2 parameter reads need an output size of at
  // least 2 * ParamsLayout::kSize.
  if (static_cast<uint64_t>(dwCount) * nRecordSize > dwOutputSize) {
    return CallError(Status::kBufferTooSmall);
  }
  if (const uint32_t dwRefusal = device.TakeBatchRefusal(dwCommand)) {
    return CallError(dwRefusal);
  }
  // Conditions start right after the four header words (16 bytes).
  const uint8_t* pConditions = vecRequest.data() + kConfigHeader;
  Bytes vecStatuses;
  // An entry that fails leaves its slot zero-filled, so record i always sits at offset i *
  // nRecordSize.
  Bytes vecData(dwCount * nRecordSize, 0);
  for (uint32_t i = 0; i < dwCount; ++i) {
    std::string strStreamId;
    uint32_t dwStatus = CheckEntry(device, pConditions + i * ConditionLayout::kSize, strStreamId);
    const auto it = device.Streams().find(strStreamId);
    // The lookup runs even when the check failed, but its result is used only when the status is
    // kOk.
    if (dwStatus == Status::kOk && it == device.Streams().end()) {
      dwStatus = Status::kStreamIdNotFound;
    }
    if (dwStatus == Status::kOk) {
      const uint8_t* pRecord =
          dwCommand == kReadSource ? it->second.source.data() : it->second.params.data();
      std::memcpy(vecData.data() + i * nRecordSize, pRecord, nRecordSize);
    }
    AppendU32(vecStatuses, dwStatus);
  }
  // Answer layout: the count, one status word per entry, the data length, then every record slot.
  SAnswer answer;
  AppendU32(answer.vecPayload, dwCount);
  answer.vecPayload.insert(answer.vecPayload.end(), vecStatuses.begin(), vecStatuses.end());
  AppendU32(answer.vecPayload, static_cast<uint32_t>(vecData.size()));
  answer.vecPayload.insert(answer.vecPayload.end(), vecData.begin(), vecData.end());
  return answer;
}

SAnswer HandleSetDeviceConfig(CDeviceModel& device, const Bytes& vecRequest) {
  CPayloadReader reader(vecRequest.data(), vecRequest.size());
  uint32_t dwCommand = 0, dwCount = 0, dwConditionSize = 0, dwDataSize = 0;
  if (!reader.U32(dwCommand) || !reader.U32(dwCount) || !reader.U32(dwConditionSize) ||
      !reader.U32(dwDataSize) ||
      reader.Remaining() != static_cast<uint64_t>(dwConditionSize) + dwDataSize) {
    return ProtocolError();
  }
  if (dwCommand != kWriteSource && dwCommand != kWriteParams) {
    return CallError(Status::kNotSupported);
  }
  const size_t nRecordSize = dwCommand == kWriteSource ? SourceLayout::kSize : ParamsLayout::kSize;
  // Besides the condition rules, the data block must be exactly one record per entry.
  if (!CountIsValid(dwCount, dwConditionSize) ||
      static_cast<uint64_t>(dwDataSize) != static_cast<uint64_t>(dwCount) * nRecordSize) {
    return CallError(Status::kParameterError);
  }
  device.Counters().CountBatch(dwCommand, dwCount);
  if (const uint32_t dwRefusal = device.TakeBatchRefusal(dwCommand)) {
    return CallError(dwRefusal);
  }
  const uint8_t* pConditions = vecRequest.data() + kConfigHeader;
  // Records follow the conditions; entry i's record starts at pRecords + i * nRecordSize.
  const uint8_t* pRecords = pConditions + dwConditionSize;
  SAnswer answer;
  AppendU32(answer.vecPayload, dwCount);
  bool bChanged = false;
  // Entries are applied in order, each gets its own status word, and a failing entry does not undo
  // earlier ones.
  for (uint32_t i = 0; i < dwCount; ++i) {
    std::string strStreamId;
    uint32_t dwStatus = CheckEntry(device, pConditions + i * ConditionLayout::kSize, strStreamId);
    if (dwStatus == Status::kOk) {
      const uint8_t* pRecord = pRecords + i * nRecordSize;
      dwStatus = dwCommand == kWriteSource
                     ? WriteSourceEntry(device, strStreamId, pRecord, bChanged)
                     : WriteParamsEntry(device, strStreamId, pRecord, bChanged);
    }
    AppendU32(answer.vecPayload, dwStatus);
  }
  // The change is announced once per batch, and only if at least one entry changed the table.
  if (bChanged) {
    device.NotifyStreamsChanged();
  }
  return answer;
}

SAnswer HandleGetConfig(CDeviceModel& device, const Bytes& vecRequest) {
  // The request is exactly three words: command, channel and output size.
  if (vecRequest.size() != 12) {
    return ProtocolError();
  }
  const uint32_t dwCommand = ReadU32(vecRequest.data());
  const uint32_t dwChannel = ReadU32(vecRequest.data() + 4);
  const uint32_t dwOutputSize = ReadU32(vecRequest.data() + 8);
  SAnswer answer;
  switch (dwCommand) {
    case kAlarmInputConfig:
      // The channel must be below the reported number of alarm inputs; with 4 inputs, channels 0
      // to 3 are accepted.
      if (dwChannel >= device.ReportedInfo().byAlarmInputs) {
        return CallError(Status::kChannelError);
      }
      answer.vecPayload =
          BuildAlarmInputConfig(device.AlarmInputName(static_cast<int>(dwChannel)), true);
      break;
    case kWorkMode:
      answer.vecPayload = BuildWorkMode(device.WorkMode());
      break;
    case kCompressionCapability: {
      const std::string& strText = device.Capability().strJsonText;
      // The capability is sent as its compact JSON text, with no terminating byte.
      answer.vecPayload.assign(strText.begin(), strText.end());
      break;
    }
    default:
      return CallError(Status::kNotSupported);
  }
  // Only supported commands that passed the channel check are counted, and this happens before the
  // buffer check, so a call with too small a buffer still counts.
  ++device.Counters().mapGetConfig[dwCommand];
  if (answer.vecPayload.size() > dwOutputSize) {
    return CallError(Status::kBufferTooSmall);
  }
  return answer;
}

SAnswer HandleSetConfig(CDeviceModel& device, const Bytes& vecRequest) {
  CPayloadReader reader(vecRequest.data(), vecRequest.size());
  uint32_t dwCommand = 0, dwChannel = 0, dwDataSize = 0;
  if (!reader.U32(dwCommand) || !reader.U32(dwChannel) || !reader.U32(dwDataSize) ||
      reader.Remaining() != dwDataSize) {
    return ProtocolError();
  }
  if (dwCommand != kWorkMode) {
    return CallError(Status::kNotSupported);
  }
  // The call is counted before the size and refusal checks can reject it.
  ++device.Counters().mapSetConfig[dwCommand];
  if (dwDataSize != WorkModeLayout::kSize) {
    return CallError(Status::kParameterError);
  }
  if (const uint32_t dwRefusal = device.TakeBatchRefusal(dwCommand)) {
    return CallError(dwRefusal);
  }
  uint8_t byMode = 0;
  // The work-mode record starts right after the three header words (12 bytes).
  const uint32_t dwStatus = ReadWorkMode(vecRequest.data() + kSetConfigHeader, byMode);
  if (dwStatus != Status::kOk) {
    return CallError(dwStatus);
  }
  device.SetWorkMode(byMode);
  // A work-mode write also sends the stream-change notification, whether or not the mode actually
  // changed.
  device.NotifyStreamsChanged();
  // Success is a default SAnswer with an empty payload.
  return SAnswer{};
}

}  // namespace transim
