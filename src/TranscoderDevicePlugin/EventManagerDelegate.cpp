#include "EventManagerDelegate.h"

#include "CameraDeletionList.h"
#include "logical/DatabaseSession/AlarmInputEventTriggerCameraSession.h"

namespace TranscoderDevicePlugin {

void CEventManagerDelegate::OnCameraDeleted(int iCameraID) {
  CCameraDeletionList::Instance()->NotifyCameraDeleted(iCameraID);
  // Live alarm inputs keep the camera in memory until their settings are reloaded.
  AlarmInputEventTriggerCameraSession::DeleteByCameraID(iCameraID);
}

}  // namespace TranscoderDevicePlugin
