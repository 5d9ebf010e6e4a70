#pragma once
// The floors of the configuration benchmarks: what an operation must do at the least, done by
// the shortest road. The device requests go straight to the SDK (the same commands and
// batches the plug-in sends, records prepared beforehand), the rows through a bare SQLite
// connection with one prepared statement in one transaction, the log lines in one write, a
// file in one write with the sync and rename a whole-or-nothing write needs.
// Thread rules: none; each call runs on the caller's thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logical/StreamConfigRecords.h"

struct sqlite3;

namespace benchsupport {

// The stream IDs the device logged in as |lUserID| holds; empty when the read failed.
std::vector<std::string> BareReadList(int32_t lUserID);

// The device's work mode (the login reads it too); -1 when the read failed.
int32_t BareReadWorkMode(int32_t lUserID);

// Both configuration blocks of |vecIDs|; false when a batch was refused.
bool BareReadBlocks(int32_t lUserID, const std::vector<std::string>& vecIDs,
                    std::vector<TranscoderDevicePlugin::TranscodeParams>& vecParams,
                    std::vector<TranscoderDevicePlugin::StreamSource>& vecSources);

// One block written to |vecIDs|; false when a batch was refused.
bool BareWriteParams(int32_t lUserID, const std::vector<std::string>& vecIDs,
                     const std::vector<TranscoderDevicePlugin::TranscodeParams>& vecParams);
bool BareWriteSources(int32_t lUserID, const std::vector<std::string>& vecIDs,
                      const std::vector<TranscoderDevicePlugin::StreamSource>& vecSources);

// The stream-ID rows of a bare database of the plug-in's table layout, indexes and settings.
class CBareRows {
 public:
  explicit CBareRows(const std::string& strFile);
  ~CBareRows();
  CBareRows(const CBareRows&) = delete;
  CBareRows& operator=(const CBareRows&) = delete;

  bool IsOpen() const { return m_pDB != nullptr; }
  // |vecIDs| stored as new rows of device 1 (IDs from 1), in one transaction.
  bool Insert(const std::vector<std::string>& vecIDs);
  // Every row removed (the untimed reset between rounds).
  bool Clear();

 private:
  sqlite3* m_pDB = nullptr;
};

// |nLines| operation-log lines of the plug-in's length appended to |strFile| in one write.
bool AppendLogLines(const std::string& strFile, size_t nLines);

// |strBytes| written to |strFile| whole: a temporary file beside it, synced, renamed, the folder
// synced.
bool WriteFileWhole(const std::string& strFile, const std::string& strBytes);

// |strFile|'s bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& strFile);

// The key of sealed credentials derived once, at the cost backups are written with.
bool BareDeriveKey(const std::string& strPassphrase);

}  // namespace benchsupport
