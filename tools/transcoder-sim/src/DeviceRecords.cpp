/*
 * Serializes device-level records into zero-filled byte blocks at the offsets given by the layout
 * namespaces, and checks one received work-mode record. Any byte not written explicitly stays
 * zero.
 */
#include "DeviceRecords.h"

#include "Frame.h"

namespace transim {

Bytes BuildDeviceInfo(const SDeviceInfo& info) {
  // Bytes 60, 64 and 66 to 79 are never written and stay zero.
  Bytes vecBlock(InfoLayout::kSize, 0);
  WriteText(vecBlock.data() + InfoLayout::kSerial, InfoLayout::kSerialWidth, info.strSerial);
  vecBlock[InfoLayout::kAlarmInputs] = info.byAlarmInputs;
  // No alarm outputs, channels numbered from 1, and firmware reported as 1.0 build 1 whatever the
  // settings.
  vecBlock[InfoLayout::kAlarmOutputs] = 0;
  vecBlock[InfoLayout::kChannels] = info.byChannels;
  vecBlock[InfoLayout::kFirstChannel] = 1;
  WriteU32(vecBlock.data() + InfoLayout::kMaxStreamIds, info.dwMaxStreamIds);
  vecBlock[InfoLayout::kFirmwareMajor] = 1;
  vecBlock[InfoLayout::kFirmwareMinor] = 0;
  WriteU16(vecBlock.data() + InfoLayout::kFirmwareBuild, 1);
  vecBlock[InfoLayout::kCapabilityB] = info.byCapabilityB;
  WriteU16(vecBlock.data() + InfoLayout::kDeviceType, info.wDeviceType);
  vecBlock[InfoLayout::kCapabilityA] = info.byCapabilityA;
  return vecBlock;
}

Bytes BuildWorkMode(uint8_t byMode) {
  Bytes vecRecord(WorkModeLayout::kSize, 0);
  // The record leads with its own size, 68, which ReadWorkMode insists on getting back.
  WriteU32(vecRecord.data(), WorkModeLayout::kSize);
  vecRecord[WorkModeLayout::kMode] = byMode;
  return vecRecord;
}

uint32_t ReadWorkMode(const uint8_t* pRecord, uint8_t& byMode) {
  // The size is checked before the mode, so a record wrong in both reports kRecordSizeError.
  // byMode is written only on success.
  if (ReadU32(pRecord) != WorkModeLayout::kSize) {
    return Status::kRecordSizeError;
  }
  // Modes 0 to 2 pass; 3 gives kParamOutOfRange.
  if (pRecord[WorkModeLayout::kMode] > WorkModeLayout::kHighestMode) {
    return Status::kParamOutOfRange;
  }
  byMode = pRecord[WorkModeLayout::kMode];
  return Status::kOk;
}

Bytes BuildAlarmInputConfig(const std::string& strName, bool bEnabled) {
  Bytes vecRecord(AlarmInputLayout::kSize, 0);
  // Leads with its 1020-byte size; the contact type is always 0.
  WriteU32(vecRecord.data(), AlarmInputLayout::kSize);
  WriteText(vecRecord.data() + AlarmInputLayout::kName, AlarmInputLayout::kNameWidth, strName);
  vecRecord[AlarmInputLayout::kContactType] = 0;
  vecRecord[AlarmInputLayout::kEnabled] = bEnabled ? 1 : 0;
  return vecRecord;
}

Bytes BuildStreamIdList(const std::vector<SStreamListEntry>& vecEntries) {
  // Example: 3 entries give 12 + 3 × 380 = 1152 bytes, all zero before filling.
  Bytes vecList(StreamListLayout::kHeaderSize + vecEntries.size() * StreamListLayout::kEntrySize,
                0);
  WriteU32(vecList.data(), static_cast<uint32_t>(vecEntries.size()));
  // The header holds the entry count, then the entry size, then four zero bytes up to kHeaderSize.
  WriteU32(vecList.data() + 4, StreamListLayout::kEntrySize);
  uint8_t* pEntry = vecList.data() + StreamListLayout::kHeaderSize;
  for (const SStreamListEntry& entry : vecEntries) {
    // The ID is at most 32 characters, so the 64-byte field always keeps a terminator.
    WriteText(pEntry + StreamListLayout::kEntryId, StreamListLayout::kEntryIdWidth - 1,
              entry.strStreamId);
    pEntry[StreamListLayout::kEntryEnabled] = entry.bEnabled ? 1 : 0;
    pEntry[StreamListLayout::kEntrySourceType] = entry.bySourceType;
    pEntry += StreamListLayout::kEntrySize;
  }
  return vecList;
}

}  // namespace transim
