/*
 * Builds one device's state from its settings and capability, then holds it for the rest of the
 * simulator: reported information, password, work mode, stream entries, alarm states, faults and
 * counters. The constructor copies the settings into these fields and creates a stream entry for
 * each configured stream ID. Later changes go through the accessors. A stream-change listener
 * hears of them only when NotifyStreamsChanged is called.
 */
#include "DeviceModel.h"

namespace transim {

namespace {

// Channel count used when the settings give none. Any type number not listed gets 1.
uint8_t ChannelsOfType(uint16_t wDeviceType) {
  switch (wDeviceType) {
    case 9001:
      return 4;
    case 9002:
      return 16;
    case 9003:
      return 64;
    case 9004:
      return 128;
    default:
      return 1;
  }
}

// Caps how many sizes each SBatchCounter remembers; ullCalls still counts every call.
constexpr size_t kMaxRememberedSizes = 1000;

}  // namespace

void SDeviceCounters::CountBatch(uint32_t dwConfigCommand, uint32_t dwEntries) {
  SBatchCounter& counter = mapBatches[dwConfigCommand];
  ++counter.ullCalls;
  // At the cap the oldest size is dropped before the new one is appended, so vecSizes holds the
  // latest 1000 in call order.
  if (counter.vecSizes.size() >= kMaxRememberedSizes) {
    counter.vecSizes.erase(counter.vecSizes.begin());
  }
  counter.vecSizes.push_back(dwEntries);
}

CDeviceModel::CDeviceModel(int iIndex, SDeviceSettings settings, SCapability capability)
    : m_iIndex(iIndex),
      m_settings(std::move(settings)),
      m_capability(std::move(capability)),
      m_byWorkMode(static_cast<uint8_t>(m_settings.iWorkMode)),
      m_faults(m_settings.faults) {
  // An unset password becomes the empty string.
  m_strPassword = m_settings.optPassword.value_or(std::string());
  m_info.strSerial = m_settings.strSerial;
  m_info.byAlarmInputs = static_cast<uint8_t>(m_settings.iAlarmInputs);
  // A negative iChannels means the count comes from the device type; for example, type 9002 gives
  // 16.
  m_info.byChannels = m_settings.iChannels >= 0 ? static_cast<uint8_t>(m_settings.iChannels)
                                                : ChannelsOfType(m_settings.wDeviceType);
  m_info.dwMaxStreamIds = m_settings.dwCapacity;
  m_info.wDeviceType = m_settings.wDeviceType;
  m_info.byCapabilityA = m_settings.byCapabilityA;
  m_info.byCapabilityB = m_settings.byCapabilityB;
  // 256 slots, one for every possible uint8_t input index, whatever byAlarmInputs says.
  m_vecAlarmStates.assign(256, 0);
  for (const std::string& strStreamId : m_settings.vecStreamIds) {
    CreateStream(strStreamId);
  }
}

std::string CDeviceModel::AlarmInputName(int iInput) const {
  if (iInput >= 0 && static_cast<size_t>(iInput) < m_settings.vecAlarmInputNames.size()) {
    return m_settings.vecAlarmInputNames[static_cast<size_t>(iInput)];
  }
  return "Alarm Input " + std::to_string(iInput + 1);
}

SStreamEntry& CDeviceModel::CreateStream(const std::string& strStreamId) {
  // operator[] reuses an existing key, so creating an ID that already exists resets its source and
  // parameters to the defaults.
  SStreamEntry& entry = m_mapStreams[strStreamId];
  entry.source = EmptySource();
  entry.params = DefaultParams(m_capability);
  return entry;
}

std::vector<SStreamListEntry> CDeviceModel::StreamList() const {
  std::vector<SStreamListEntry> vecList;
  vecList.reserve(m_mapStreams.size());
  // The map is ordered by key, so the list comes out sorted by stream ID.
  for (const auto& [strStreamId, entry] : m_mapStreams) {
    SStreamListEntry listEntry;
    listEntry.strStreamId = strStreamId;
    listEntry.bEnabled = entry.source[SourceLayout::kEnabled] != 0;
    listEntry.bySourceType = entry.source[SourceLayout::kSourceType];
    vecList.push_back(listEntry);
  }
  return vecList;
}

void CDeviceModel::NotifyStreamsChanged() {
  if (m_fnStreamsChanged) {
    m_fnStreamsChanged();
  }
}

void CDeviceModel::SetStreamsChangedListener(std::function<void()> fnListener) {
  m_fnStreamsChanged = std::move(fnListener);
}

uint32_t CDeviceModel::TakeBatchRefusal(uint32_t dwConfigCommand) {
  uint32_t dwError = 0;
  for (SBatchRefusal& refusal : m_faults.vecBatchRefusals) {
    if (refusal.dwConfigCommand != dwConfigCommand) {
      continue;
    }
    ++refusal.dwSeen;
    // Every refusal for this command counts the batch, even after an earlier one has matched; the
    // first match in vector order supplies the error. With dwNth 3, only the third batch seen gets
    // dwError and later ones pass.
    if (dwError == 0 && (refusal.dwNth == 0 || refusal.dwNth == refusal.dwSeen)) {
      dwError = refusal.dwError;
    }
  }
  return dwError;
}

}  // namespace transim
