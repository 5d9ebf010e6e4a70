/*
 * Builds the tree's plain data from the device entities and works out what a filter text leaves
 * shown. BuildFleetTreeData lays every device's stream IDs out in one vector, each device's run
 * following the previous one and sorted within itself, and records where each run starts and how
 * long it is. FilterFleetTree walks that layout, matching a device's name first and otherwise each
 * stream ID's own texts and any read parameters at the same place within the device. A device
 * matched by name, or whose stream IDs all match, is recorded as showing all, with an empty list
 * of places.
 */
#include "FleetTreeData.h"

#include <VorlanGUIToolkit/TextCodec.h>

#include <algorithm>

#include "logical/TranscoderDevice.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {
namespace {

bool Holds(const QString& strIn, const QString& strText) {
  return strIn.contains(strText, Qt::CaseInsensitive);
}

// A list shorter than the device's stream IDs, or empty because nothing was read, fails the match
// for the missing places instead of reading past its end.
bool HoldsAt(const std::vector<QString>& vecTexts, size_t n, const QString& strText) {
  return n < vecTexts.size() && Holds(vecTexts[n], strText);
}

}  // namespace

FleetTreeData BuildFleetTreeData(
    const std::vector<CTranscoderDeviceManager::DeviceRef>& vecDevices) {
  FleetTreeData data;
  data.vecDevices.reserve(vecDevices.size());
  std::vector<CTranscoderDevice::StreamIDRef> vecEntities;
  for (const auto& srDevice : vecDevices) {
    FleetTreeDevice device;
    device.strName = VorlanGUIToolkit::ConvertToUnicode(srDevice->GetName());
    device.dwKey = srDevice->GetID();
    // Each device's run starts where the previous device's ended, so the runs follow the given
    // device order with no gaps.
    device.nFirst = data.vecStreams.size();
    vecEntities.clear();
    srDevice->GetStreamIDInfos(vecEntities);
    for (const auto& srStream : vecEntities) {
      FleetTreeStream stream;
      stream.strStreamID = srStream->GetStreamID();
      stream.strSource = VorlanGUIToolkit::ConvertToUnicode(srStream->GetStreamIDName());
      data.vecStreams.push_back(std::move(stream));
    }
    // Only this device's run is sorted, and places within the device follow that order: stored IDs
    // "b","a" end up as "a","b" at places 0 and 1.
    const auto itFirst = data.vecStreams.begin() + static_cast<std::ptrdiff_t>(device.nFirst);
    std::sort(itFirst, data.vecStreams.end(),
              [](const auto& a, const auto& b) { return a.strStreamID < b.strStreamID; });
    for (auto it = itFirst; it != data.vecStreams.end(); ++it) {
      it->strStreamID16 = QString::fromStdString(it->strStreamID);
    }
    // The count is what this device added, for example 5 streams so far with nFirst 3 gives 2; a
    // device without stream IDs gets 0.
    device.nCount = data.vecStreams.size() - device.nFirst;
    data.vecDevices.push_back(std::move(device));
  }
  return data;
}

FleetTreeShown ShowAll(const FleetTreeData& data) {
  FleetTreeShown shown;
  const size_t nDevices = data.vecDevices.size();
  shown.vecDevices.resize(nDevices);
  for (size_t n = 0; n < nDevices; ++n) {
    shown.vecDevices[n] = static_cast<uint32_t>(n);
  }
  // Every device is flagged as showing all, so each of its entries in vecStreams stays empty.
  shown.vecAllStreams.assign(nDevices, 1);
  shown.vecStreams.resize(nDevices);
  return shown;
}

FleetTreeShown FilterFleetTree(const FleetTreeData& data,
                               const std::vector<FleetDeviceParamsPtr>& vecParams,
                               const QString& strText, const std::function<bool()>& fnSuperseded) {
  // An empty text shows everything and is never passed to Holds, whose substring test any string
  // would pass.
  if (strText.isEmpty()) {
    return ShowAll(data);
  }
  FleetTreeShown shown;
  for (size_t nDevice = 0; nDevice < data.vecDevices.size(); ++nDevice) {
    // Asked once per device: a superseded run returns only the devices matched before it.
    if (fnSuperseded && fnSuperseded()) {
      break;
    }
    const FleetTreeDevice& device = data.vecDevices[nDevice];
    // A name match shows the device with all of its stream IDs, without testing them.
    if (Holds(device.strName, strText)) {
      shown.vecDevices.push_back(static_cast<uint32_t>(nDevice));
      shown.vecAllStreams.push_back(1);
      shown.vecStreams.emplace_back();
      continue;
    }
    // With no parameters for this device, only the stream ID and source are matched.
    const FleetDeviceParams* pParams =
        nDevice < vecParams.size() ? vecParams[nDevice].get() : nullptr;
    std::vector<uint32_t> vecMatch;
    for (size_t n = 0; n < device.nCount; ++n) {
      const FleetTreeStream& stream = data.vecStreams[device.nFirst + n];
      if (Holds(stream.strStreamID16, strText) || Holds(stream.strSource, strText) ||
          (pParams != nullptr && (HoldsAt(pParams->vecResolution, n, strText) ||
                                  HoldsAt(pParams->vecBitrate, n, strText) ||
                                  HoldsAt(pParams->vecEncodeType, n, strText)))) {
        vecMatch.push_back(static_cast<uint32_t>(n));
      }
    }
    if (!vecMatch.empty()) {
      shown.vecDevices.push_back(static_cast<uint32_t>(nDevice));
      // When every stream ID matched, the device is stored as showing all with no places, the same
      // form as a name match: 3 of 3 gives flag 1 and {}, 2 of 3 gives flag 0 and places such as
      // {0,2}.
      shown.vecAllStreams.push_back(vecMatch.size() == device.nCount ? 1 : 0);
      if (vecMatch.size() == device.nCount) {
        vecMatch.clear();
      }
      shown.vecStreams.push_back(std::move(vecMatch));
    }
  }
  return shown;
}

}  // namespace TranscoderDevicePlugin
