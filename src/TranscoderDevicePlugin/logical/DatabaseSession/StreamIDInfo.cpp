/*
 * Builds a stream-ID record from row values by copying both texts into fixed-width fields, so the
 * record holds no pointers and keeps the layout its header asserts.
 */
#include "StreamIDInfo.h"

#include "RecordText.h"

namespace TranscoderDevicePlugin {

StreamIDInfo::StreamIDInfo(int32_t iID, int32_t iTranscoderDeviceID, int32_t iCameraID,
                           int32_t iStreamIDIndex, const std::string& strStreamIDName,
                           const std::string& strStreamID)
    : ID(iID),
      TranscoderDeviceID(iTranscoderDeviceID),
      CameraID(iCameraID),
      StreamIDIndex(iStreamIDIndex) {
  CopyText(StreamIDName, strStreamIDName);
  CopyTextFillingField(StreamID, strStreamID);
}

}  // namespace TranscoderDevicePlugin
