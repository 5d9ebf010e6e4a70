#pragma once

#include <functional>
#include <string>
#include <vector>

#include "StreamIDInfo.h"

namespace Sqlite3DO {
class CSQLite3Connection;
}

namespace TranscoderDevicePlugin {

// The TranscoderStreamIDInfo table. Writes answer whether the statement ran.
class TranscoderStreamIDInfoSession {
 public:
  TranscoderStreamIDInfoSession() = delete;

  // false when the rows could not be read whole (reported; |vecOut| is then incomplete).
  static bool Query(std::vector<StreamIDInfo>& vecOut, int iDeviceID);
  // The same rows handed one by one to |fnRow| (ID, camera ID, index, name, stream ID), for
  // a caller that builds its objects straight from them; read on |pConnection| when given
  // (a second reader, DBConnection.h), else on the shared connection.
  static bool QueryEach(
      int iDeviceID,
      const std::function<void(int32_t, int32_t, int32_t, std::string&&, std::string&&)>& fnRow,
      Sqlite3DO::CSQLite3Connection* pConnection = nullptr);
  static bool Insert(const StreamIDInfo& struInfo);
  static bool UpdateStreamIDName(const std::string& strName, int iID);
  static bool Delete(int iID);
  static bool DeleteByCameraID(int iCameraID);
  static bool DeleteByDeviceID(int iDeviceID);
  // 0 for an empty table, negative when the query could not run.
  static int GetMaxID();
};

}  // namespace TranscoderDevicePlugin
