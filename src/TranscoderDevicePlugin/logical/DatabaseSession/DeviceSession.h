#pragma once

#include <string>
#include <vector>

#include "TranscoderDeviceInfo.h"

namespace TranscoderDevicePlugin {

// The TranscoderDevice table. User name and password are stored only encoded; every text
// value is bound as a parameter. Writes answer whether the statement ran.
class TranscoderDeviceSession {
 public:
  TranscoderDeviceSession() = delete;

  // Every device whose credentials decode; a row that does not decode is logged and
  // skipped.
  // false when the rows could not be read whole (reported; |vecOut| is then incomplete).
  static bool Query(std::vector<TranscoderDeviceInfo>& vecOut);
  // Nothing is written when a credential cannot be encoded.
  static bool Insert(const TranscoderDeviceInfo& struInfo);
  static bool Update(const TranscoderDeviceInfo& struInfo);
  // As Update, but the serial number is left as it is.
  static bool UpdateBasicInfo(const std::string& strName, int iLoginMode,
                              const std::string& strAddress, unsigned short wPort,
                              const std::string& strUserName, const std::string& strPassword,
                              const std::string& strLoginServerID, unsigned int dwID);
  static bool Delete(int iID);
  // The largest device id: 0 for an empty table, negative when the query could not run
  // (callers treat a negative answer as a failure, not as an id).
  static int GetMaxID();
  // 1 when any device is stored, 0 when none, -1 when the table could not be read.
  static int HasRows();
};

}  // namespace TranscoderDevicePlugin
