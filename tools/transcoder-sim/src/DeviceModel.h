#pragma once
// One simulated device without its network side: identity, stream IDs with their source
// and parameters, alarm inputs, faults and counters. Used on the simulator's I/O thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Capability.h"
#include "DeviceCounters.h"
#include "DeviceFaults.h"
#include "DeviceRecords.h"
#include "SimSettings.h"
#include "StreamRecords.h"

namespace transim {

struct SStreamEntry {
  SourceRecord source = EmptySource();
  ParamsRecord params{};
};

class CDeviceModel {
 public:
  CDeviceModel(int iIndex, SDeviceSettings settings, SCapability capability);

  int Index() const { return m_iIndex; }
  const SDeviceSettings& Settings() const { return m_settings; }
  const SCapability& Capability() const { return m_capability; }

  // What the device reports; control commands may change it to differ from the settings.
  SDeviceInfo& ReportedInfo() { return m_info; }
  // The login password: the configured one until a default-password restore.
  const std::string& Password() const { return m_strPassword; }
  void SetPassword(std::string strPassword) { m_strPassword = std::move(strPassword); }
  uint8_t WorkMode() const { return m_byWorkMode; }
  void SetWorkMode(uint8_t byMode) { m_byWorkMode = byMode; }
  std::string AlarmInputName(int iInput) const;

  std::map<std::string, SStreamEntry>& Streams() { return m_mapStreams; }
  // Adds a stream ID with the empty source and the default parameters.
  SStreamEntry& CreateStream(const std::string& strStreamId);
  std::vector<SStreamListEntry> StreamList() const;
  // Tells the listener (the state file) that the stream IDs or the work mode changed.
  void NotifyStreamsChanged();
  void SetStreamsChangedListener(std::function<void()> fnListener);

  // Alarm input states (1 active, 0 not), one per input.
  std::vector<uint8_t>& AlarmStates() { return m_vecAlarmStates; }

  SDeviceFaults& Faults() { return m_faults; }
  SDeviceCounters& Counters() { return m_counters; }

  // Counts a batch of the command against the batch refusals; the error when it is refused.
  uint32_t TakeBatchRefusal(uint32_t dwConfigCommand);

 private:
  int m_iIndex;
  SDeviceSettings m_settings;
  SCapability m_capability;
  SDeviceInfo m_info;
  std::string m_strPassword;  // never printed
  uint8_t m_byWorkMode;
  std::map<std::string, SStreamEntry> m_mapStreams;
  std::vector<uint8_t> m_vecAlarmStates;
  SDeviceFaults m_faults;
  SDeviceCounters m_counters;
  std::function<void()> m_fnStreamsChanged;
};

}  // namespace transim
