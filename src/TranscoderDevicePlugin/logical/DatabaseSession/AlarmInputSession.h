#pragma once

#include <string>
#include <vector>

#include "AlarmInputInfo.h"

namespace TranscoderDevicePlugin {

// The AlarmInput table. Writes answer whether the statement ran.
class AlarmInputSession {
 public:
  AlarmInputSession() = delete;

  static bool Insert(const AlarmInputInfo& struInfo);
  // false when the rows could not be read whole (reported; |vecOut| is then incomplete).
  static bool Query(std::vector<AlarmInputInfo>& vecOut, int iDeviceID);
  // 0 for an empty table, negative when the query could not run.
  static int GetMaxID();
  static bool Delete(int iID);
  static bool DeleteByDeviceID(int iDeviceID);
  static bool Update(const std::string& strName, int iType, int iNo, int iRelatedChanNo, int iID);
  static bool UpdateName(const std::string& strName, int iID);
};

}  // namespace TranscoderDevicePlugin
