#pragma once
// Notes the transcoder devices the plug-in reports deleted. The plug-in may give a new
// device the ID of a deleted one, so a device object kept for that ID must not be handed
// out again. Notified on the plug-in's notify thread; asked on any thread.

#include <vorlan/IAbstractTranscoderDeviceManagerObserver.h>

#include <mutex>
#include <set>

namespace PanelModel {
namespace details {

class CRemovedDeviceWatch final : public vorlan::IAbstractTranscoderDeviceManagerObserver {
 public:
  void UpdateTranscoderDeviceMgrState(const Param& struParam) override;
  // True once for a device reported deleted since the last call for its ID.
  bool TakeRemoved(vorlan::ID idDevice);

 private:
  std::mutex m_mutex;
  std::set<vorlan::ID> m_setRemoved;
};

}  // namespace details
}  // namespace PanelModel
