/*
 * Carries out the set-stream and remove-stream control commands on one device model and returns
 * the answer line. SetStreamCommand parses an optional source and optional params given in hex,
 * then runs the record checks from StreamRecords and the capacity check before it touches the map.
 * A successful edit calls NotifyStreamsChanged. Every refusal returns before that call, leaving
 * the device as it was.
 */
#include "StreamEdits.h"

#include <algorithm>
#include <optional>

#include "Frame.h"

namespace transim {

namespace {

// Exactly nSize bytes written as 2 * nSize hex digits.
template <size_t nSize>
std::optional<std::array<uint8_t, nSize>> ParseRecord(const std::string& strHex) {
  // Two digits per byte, so a 4-byte record needs exactly 8 characters. Upper- and lowercase
  // digits both pass.
  if (strHex.size() != 2 * nSize) {
    return std::nullopt;
  }
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::array<uint8_t, nSize> record{};
  for (size_t i = 0; i < nSize; ++i) {
    const int iHigh = digit(strHex[2 * i]);
    const int iLow = digit(strHex[2 * i + 1]);
    if (iHigh < 0 || iLow < 0) {
      return std::nullopt;
    }
    // For example, "3A" gives 3 * 16 + 10 = 58.
    record[i] = static_cast<uint8_t>(iHigh * 16 + iLow);
  }
  return record;
}

std::string EntryError(uint32_t dwStatus) { return "error entry " + std::to_string(dwStatus); }

}  // namespace

std::string SetStreamCommand(CDeviceModel& device, const std::vector<std::string>& vecArgs) {
  // The arguments are the ID followed by keyword and value pairs, so the count must be odd.
  // Because a keyword cannot repeat, at most 5 arguments get through the loop.
  if (vecArgs.empty() || vecArgs.size() % 2 != 1) {
    return "error set-stream D ID [source HEX] [params HEX]";
  }
  const std::string& strStreamId = vecArgs[0];
  std::optional<SourceRecord> source;
  std::optional<ParamsRecord> params;
  for (size_t i = 1; i < vecArgs.size(); i += 2) {
    // !source makes a second source keyword a usage error rather than letting the last one win.
    if (vecArgs[i] == "source" && !source) {
      source = ParseRecord<SourceLayout::kSize>(vecArgs[i + 1]);
      if (!source) {
        return "error source must be 304 bytes in hex";
      }
    } else if (vecArgs[i] == "params" && !params) {
      params = ParseRecord<ParamsLayout::kSize>(vecArgs[i + 1]);
      if (!params) {
        return "error params must be 116 bytes in hex";
      }
    } else {
      return "error set-stream D ID [source HEX] [params HEX]";
    }
  }
  // Every check before any change, so that a refused command leaves the device as it was.
  if (!IsValidStreamId(strStreamId)) {
    return EntryError(Status::kStreamIdInvalid);
  }
  auto& mapStreams = device.Streams();
  // bKnown decides both whether the capacity applies and whether the answer says changed or
  // created.
  const bool bKnown = mapStreams.count(strStreamId) != 0;
  if (source) {
    // An all-zero source with the right size field counts as removal, so set-stream refuses it and
    // points to remove-stream.
    if (IsEmptySource(source->data())) {
      return "error the empty source removes: use remove-stream";
    }
    if (const uint32_t dwStatus = CheckSource(source->data())) {
      return EntryError(dwStatus);
    }
  }
  if (params) {
    if (const uint32_t dwStatus = CheckParams(params->data(), device.Capability())) {
      return EntryError(dwStatus);
    }
  }
  // Only a new ID needs room: at a capacity of 5500 with 5500 entries, changing one succeeds and
  // adding one fails.
  if (!bKnown && mapStreams.size() >= device.Settings().dwCapacity) {
    return EntryError(Status::kStreamIdLimit);
  }
  // A field not given keeps its current value for a known ID, or whatever CreateStream put there
  // for a new one.
  SStreamEntry& entry = bKnown ? mapStreams[strStreamId] : device.CreateStream(strStreamId);
  if (source) {
    entry.source = *source;
  }
  if (params) {
    entry.params = *params;
  }
  // The notification is sent even when the given records equal the current ones.
  device.NotifyStreamsChanged();
  return bKnown ? "ok changed" : "ok created";
}

std::string RemoveStreamCommand(CDeviceModel& device, const std::vector<std::string>& vecArgs) {
  if (vecArgs.size() != 1) {
    return "error remove-stream D ID";
  }
  auto& mapStreams = device.Streams();
  const auto it = mapStreams.find(vecArgs[0]);
  // Removing an unknown ID changes nothing and sends no notification.
  if (it == mapStreams.end()) {
    return "error unknown stream ID";
  }
  mapStreams.erase(it);
  device.NotifyStreamsChanged();
  return "ok";
}

}  // namespace transim
