/*
 * Collects, under a mutex, the IDs of devices the plug-in reports deleted; TakeRemoved consumes
 * each ID once.
 */
#include "RemovedDeviceWatch.h"

namespace PanelModel {
namespace details {

namespace {
constexpr int32_t kDeviceDeleted = 1;
}

void CRemovedDeviceWatch::UpdateTranscoderDeviceMgrState(const Param& struParam) {
  // Notifications of every other type are ignored.
  if (struParam.Type != kDeviceDeleted) {
    return;
  }
  std::lock_guard<std::mutex> guard(m_mutex);
  m_setRemoved.insert(struParam.DeviceID);
}

bool CRemovedDeviceWatch::TakeRemoved(vorlan::ID idDevice) {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_setRemoved.erase(idDevice) > 0;
}

}  // namespace details
}  // namespace PanelModel
