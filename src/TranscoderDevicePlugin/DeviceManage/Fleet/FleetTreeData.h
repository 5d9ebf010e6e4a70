#pragma once
// The plain data behind the fleet dialog's tree of devices and stream IDs, built off the GUI
// thread (its size grows with the stream IDs) and handed to the model in one swap:
//   - FleetTreeData: the devices and their stored stream IDs, copied from the entities;
//   - FleetDeviceParams: one device's parameters as read from it, as the lists show them;
//   - FleetTreeShown: what a filter leaves shown.
// Every piece is immutable once built and shared between the GUI thread and the workers.
// Thread rules: any thread; no shared state.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logical/TranscoderDeviceManager.h"

namespace TranscoderDevicePlugin {

struct FleetTreeDevice {
  QString strName;
  uint32_t dwKey = 0;  // the device's ID
  size_t nFirst = 0;   // its stream IDs in FleetTreeData::vecStreams
  size_t nCount = 0;
};

struct FleetTreeStream {
  std::string strStreamID;
  QString strStreamID16;  // as shown and filtered
  QString strSource;
};

struct FleetTreeData {
  std::vector<FleetTreeDevice> vecDevices;  // in the order given
  std::vector<FleetTreeStream> vecStreams;  // by device, each device's sorted by stream ID
};

// One device's parameters, by its stream IDs in the tree's order.
struct FleetDeviceParams {
  enum class EState { kReading, kRead, kOffline, kFailed };
  EState eState = EState::kReading;
  QString strState;  // the device row's note: why nothing (or not everything) was read
  // Empty unless read: the texts of the configuration lists ("1920*1080", "4096Kbps", "STD_H264").
  std::vector<QString> vecResolution;
  std::vector<QString> vecBitrate;
  std::vector<QString> vecEncodeType;
  std::vector<QString> vecError;  // by stream ID: why it was not read (empty when it was)
};
using FleetDeviceParamsPtr = std::shared_ptr<const FleetDeviceParams>;

// What the filter shows: devices by their place in FleetTreeData, and for each shown device
// its shown stream IDs (places within the device) unless it shows all of them.
struct FleetTreeShown {
  std::vector<uint32_t> vecDevices;
  std::vector<uint8_t> vecAllStreams;             // by shown device
  std::vector<std::vector<uint32_t>> vecStreams;  // by shown device, when not all
};

// The devices' names and stored stream IDs (sorted by stream ID), read from the entities:
// their getters may be called from any thread.
FleetTreeData BuildFleetTreeData(
    const std::vector<CTranscoderDeviceManager::DeviceRef>& vecDevices);

// Everything shown.
FleetTreeShown ShowAll(const FleetTreeData& data);
// The devices whose name holds |strText| with all of their stream IDs, and the stream IDs
// whose ID, source, resolution, bitrate or encode type holds it (case-insensitive), with
// their devices. |vecParams| by device, each may be null. |fnSuperseded| is asked between
// devices: true ends the run early (its rows are of no use).
FleetTreeShown FilterFleetTree(const FleetTreeData& data,
                               const std::vector<FleetDeviceParamsPtr>& vecParams,
                               const QString& strText,
                               const std::function<bool()>& fnSuperseded = nullptr);

}  // namespace TranscoderDevicePlugin
