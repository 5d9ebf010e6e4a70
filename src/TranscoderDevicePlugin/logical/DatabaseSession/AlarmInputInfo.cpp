/*
 * Builds an AlarmInputInfo from separate values; CopyText puts the name into the fixed 64-byte
 * buffer.
 */
#include "AlarmInputInfo.h"

#include "RecordText.h"

namespace TranscoderDevicePlugin {

AlarmInputInfo::AlarmInputInfo(int32_t iID, int32_t iTranscoderDeviceID, const std::string& strName,
                               int32_t iAlarmInputType, int32_t iAlarmInputNo,
                               int32_t iRelatedChanNo)
    : ID(iID),
      TranscoderDeviceID(iTranscoderDeviceID),
      AlarmInputType(iAlarmInputType),
      AlarmInputNo(iAlarmInputNo),
      RelatedChanNo(iRelatedChanNo) {
  CopyText(Name, strName);
}

}  // namespace TranscoderDevicePlugin
