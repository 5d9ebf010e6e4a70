#pragma once
// The stream IDs' resolution, bitrate and encode type as the fleet dialog's tree shows them,
// read from each online device on the device task pool (the device's stored stream IDs, in
// batches of kStreamConfigBatchSize), so that the tree can be filtered on them. Each device's
// result reaches the receiver's thread as one queued call; the tasks hold only the shared
// state, never the receiver, and after Stop() (or the destructor) deliver nothing more and
// end before their next batch.
// Thread rules: construct, start and stop on the receiver's thread.

#include <AbilityKit/AudioVideoCompressInfo.h>

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <vector>

#include "FleetTreeData.h"

class QObject;

namespace TranscoderDevicePlugin {

struct FleetParamTarget {
  size_t nDevice = 0;  // its place in FleetTreeData
  uint32_t dwKey = 0;  // its tasks' key on the pool
  int32_t lUserID = -1;
  // The capability the device entity holds already (for the resolutions' names); null: read.
  std::shared_ptr<const AbilityKit::AudioVideoCompressInfo> spCapability;
};

class CFleetParamRead {
  Q_DECLARE_TR_FUNCTIONS(CFleetParamRead)

 public:
  using TakeFn = std::function<void(size_t nDevice, FleetDeviceParamsPtr spParams)>;

  // |fnTake| runs on |pReceiver|'s thread while the receiver lives and Stop() was not called.
  CFleetParamRead(QObject* pReceiver, TakeFn fnTake);
  ~CFleetParamRead();
  CFleetParamRead(const CFleetParamRead&) = delete;
  CFleetParamRead& operator=(const CFleetParamRead&) = delete;

  // One task per target on the pool; an offline target is answered without one.
  void Start(const std::shared_ptr<const FleetTreeData>& spData,
             std::vector<FleetParamTarget> vecTargets);
  void Stop();

  // The state shown while a device is read.
  static FleetDeviceParamsPtr Reading();
  // Reads the stream IDs of |device| (any thread; blocks on the device); |fnStop| is asked
  // before each batch: true ends the read (null answered).
  static FleetDeviceParamsPtr Read(const FleetTreeData& data, const FleetParamTarget& target,
                                   const std::function<bool()>& fnStop);

 private:
  struct Shared;
  std::shared_ptr<Shared> m_spShared;
};

}  // namespace TranscoderDevicePlugin
