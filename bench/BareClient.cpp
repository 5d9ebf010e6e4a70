/*
 * Runs the floor of each configuration benchmark with the fewest possible steps: device requests
 * go straight to the DNK_ SDK, rows go through a bare SQLite connection, log lines through one
 * fwrite, and a file through one POSIX write. RunCommand splits any read or write of per-stream
 * records into batches of kBatch IDs. FillConditions turns each batch's IDs into the SDK's
 * condition array, and the records are read or written in place at the matching offset. CBareRows
 * opens its database and builds the schema in the constructor; Insert and Clear need IsOpen() to
 * be true. BareDeriveKey returns only whether scrypt succeeded and discards the key.
 */
#include "BareClient.h"

#include <DevNetKit/DevNetKit.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "logical/StreamConfigExchange.h"
#include "service/Backup/CredentialCipher.h"

namespace benchsupport {

using namespace TranscoderDevicePlugin;

namespace {

// Uses the same batch size as the plug-in, so the floor sends the same number of requests per
// command: ceil(IDs / kBatch).
constexpr size_t kBatch = kStreamConfigBatchSize;

// Builds conditions for the IDs at nStart through nStart + nCount - 1. assign() value-initialises
// every condition first, so an ID shorter than szStreamID is padded with zeros, and a longer one
// is cut to the field's size.
void FillConditions(const std::vector<std::string>& vecIDs, size_t nStart, size_t nCount,
                    std::vector<StreamIDCondition>& vecConditions) {
  vecConditions.assign(nCount, StreamIDCondition{});
  for (size_t i = 0; i < nCount; ++i) {
    StreamIDCondition& struCondition = vecConditions[i];
    struCondition.dwSize = sizeof(StreamIDCondition);
    const std::string& strID = vecIDs[nStart + i];
    std::memcpy(struCondition.szStreamID, strID.data(),
                std::min(strID.size(), sizeof(struCondition.szStreamID)));
    struCondition.iChannel = -1;
  }
}

// One command over |vecIDs| in the plug-in's batches; |pRecords| is read (set) or filled (get).
template <class Record>
bool RunCommand(int32_t lUserID, uint32_t dwCommand, bool bSet,
                const std::vector<std::string>& vecIDs, Record* pRecords) {
  std::vector<StreamIDCondition> vecConditions;
  std::vector<uint32_t> vecStatus;
  // For example, with 120 IDs and a batch of 50, batches start at 0, 50 and 100 and hold 50, 50
  // and 20 IDs.
  for (size_t nStart = 0; nStart < vecIDs.size(); nStart += kBatch) {
    const size_t nCount = std::min(kBatch, vecIDs.size() - nStart);
    FillConditions(vecIDs, nStart, nCount, vecConditions);
    // Only the call's return value decides success; the per-entry statuses are cleared for each
    // batch but never read.
    vecStatus.assign(nCount, 0);
    const auto dwCount = static_cast<uint32_t>(nCount);
    const auto dwConditionSize = static_cast<uint32_t>(nCount * sizeof(StreamIDCondition));
    const auto dwDataSize = static_cast<uint32_t>(nCount * sizeof(Record));
    // pRecords + nStart gives each batch its own slice of records, so record k always belongs to
    // vecIDs[k].
    const int32_t iResult =
        bSet
            ? DNK_SetDeviceConfig(lUserID, dwCommand, dwCount, vecConditions.data(),
                                  dwConditionSize, vecStatus.data(), pRecords + nStart, dwDataSize)
            : DNK_GetDeviceConfig(lUserID, dwCommand, dwCount, vecConditions.data(),
                                  dwConditionSize, vecStatus.data(), pRecords + nStart, dwDataSize);
    // A zero result ends the whole command at the first refused batch; in a write, the batches
    // before it have already been sent.
    if (iResult == 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The whole list is read in one request into a function-local static buffer, which is reused by
// every call. Only the header bytes are cleared; the entries are read only up to the count the
// device returned.
std::vector<std::string> BareReadList(int32_t lUserID) {
  static std::vector<uint8_t> s_vecBuffer(kStreamIDListBufferSize);
  std::memset(s_vecBuffer.data(), 0, sizeof(StreamIDListHeader));
  std::vector<std::string> vecIDs;
  if (DNK_GetDeviceConfig(lUserID, kCmdGetStreamIDList, kAllEntries, nullptr, 0, nullptr,
                          s_vecBuffer.data(), static_cast<uint32_t>(s_vecBuffer.size())) == 0) {
    return vecIDs;
  }
  StreamIDListHeader struHeader;
  // The header is copied out of the byte buffer rather than read through a cast pointer.
  std::memcpy(&struHeader, s_vecBuffer.data(), sizeof(struHeader));
  vecIDs.reserve(struHeader.dwCount);
  // Entries follow the header at a fixed stride of kStreamIDListEntrySize. Each ID ends at its
  // first NUL or after kMaxStreamIDLength bytes, whichever comes first.
  for (size_t i = 0; i < struHeader.dwCount; ++i) {
    const char* pEntry = reinterpret_cast<const char*>(s_vecBuffer.data()) + sizeof(struHeader) +
                         i * kStreamIDListEntrySize;
    vecIDs.emplace_back(pEntry, strnlen(pEntry, kMaxStreamIDLength));
  }
  return vecIDs;
}

// Returns the byWorkMode field of the reply when DNK_GetConfig returns nonzero, and -1 otherwise.
int32_t BareReadWorkMode(int32_t lUserID) {
  WorkModeConfig struMode{};
  uint32_t dwReturned = 0;
  return DNK_GetConfig(lUserID, kCmdGetWorkMode, kAllChannels, &struMode, sizeof(struMode),
                       &dwReturned) != 0
             ? struMode.byWorkMode
             : -1;
}

// The vectors are resized to the ID count so every batch has record slots. The source block is
// read only after the parameter block succeeded.
bool BareReadBlocks(int32_t lUserID, const std::vector<std::string>& vecIDs,
                    std::vector<TranscodeParams>& vecParams,
                    std::vector<StreamSource>& vecSources) {
  vecParams.resize(vecIDs.size());
  vecSources.resize(vecIDs.size());
  return RunCommand(lUserID, kCmdGetTranscodeParams, false, vecIDs, vecParams.data()) &&
         RunCommand(lUserID, kCmdGetStreamSource, false, vecIDs, vecSources.data());
}

bool BareWriteParams(int32_t lUserID, const std::vector<std::string>& vecIDs,
                     const std::vector<TranscodeParams>& vecParams) {
  std::vector<TranscodeParams> vecCopy(vecParams);  // the SDK's buffer is not const
  return RunCommand(lUserID, kCmdSetTranscodeParams, true, vecIDs, vecCopy.data());
}

// Same copy-then-send as BareWriteParams, for the stream-source block.
bool BareWriteSources(int32_t lUserID, const std::vector<std::string>& vecIDs,
                      const std::vector<StreamSource>& vecSources) {
  std::vector<StreamSource> vecCopy(vecSources);
  return RunCommand(lUserID, kCmdSetStreamSource, true, vecIDs, vecCopy.data());
}

// On any failure m_pDB is left null, so IsOpen() reports it. The handle is closed even when
// sqlite3_open fails, because SQLite usually allocates one anyway.
CBareRows::CBareRows(const std::string& strFile) {
  if (sqlite3_open(strFile.c_str(), &m_pDB) != SQLITE_OK) {
    sqlite3_close(m_pDB);
    m_pDB = nullptr;
    return;
  }
  // sqlite3_exec runs every statement in this string in turn. Because of the unique index on
  // (TranscoderDeviceID, StreamID), an Insert whose vecIDs repeats an ID fails, and its
  // transaction is rolled back.
  const char* szSchema =
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS TranscoderStreamIDInfo (ID INTEGER PRIMARY KEY, "
      "TranscoderDeviceID INTEGER, CameraID INTEGER, StreamIDIndex INTEGER, StreamIDName TEXT, "
      "StreamID TEXT);"
      // The plug-in's indexes on the table: each row written updates them too.
      "CREATE INDEX IF NOT EXISTS IX_TranscoderStreamIDInfo_TranscoderDeviceID ON "
      "TranscoderStreamIDInfo (TranscoderDeviceID);"
      "CREATE INDEX IF NOT EXISTS IX_TranscoderStreamIDInfo_CameraID ON TranscoderStreamIDInfo "
      "(CameraID);"
      "CREATE UNIQUE INDEX IF NOT EXISTS UX_TranscoderStreamIDInfo_DeviceStreamID ON "
      "TranscoderStreamIDInfo (TranscoderDeviceID, StreamID);";
  if (sqlite3_exec(m_pDB, szSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_close(m_pDB);
    m_pDB = nullptr;
  }
}

CBareRows::~CBareRows() { sqlite3_close(m_pDB); }

// The statement is prepared once and then bound, stepped and reset for each ID inside one
// transaction. For {"a", "b"} this stores (1, 1, 10000, 1, "Cam-0", "a") and (2, 1, 10001, 1,
// "Cam-1", "b"). Since ID is the primary key and starts at 1, a second Insert without Clear
// between them fails.
bool CBareRows::Insert(const std::vector<std::string>& vecIDs) {
  sqlite3_stmt* pInsert = nullptr;
  if (sqlite3_exec(m_pDB, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(m_pDB,
                         "INSERT INTO TranscoderStreamIDInfo (ID, TranscoderDeviceID, CameraID, "
                         "StreamIDIndex, StreamIDName, StreamID) VALUES (?, 1, ?, 1, ?, ?)",
                         -1, &pInsert, nullptr) != SQLITE_OK) {
    return false;
  }
  bool bOk = true;
  for (size_t i = 0; i < vecIDs.size() && bOk; ++i) {
    const std::string strName = "Cam-" + std::to_string(i);
    sqlite3_bind_int(pInsert, 1, static_cast<int>(i + 1));
    sqlite3_bind_int(pInsert, 2, static_cast<int>(10000 + i));
    // The name is bound as SQLITE_TRANSIENT because strName is destroyed at the end of each pass.
    // The ID uses SQLITE_STATIC because vecIDs[i] outlives the step.
    sqlite3_bind_text(pInsert, 3, strName.data(), static_cast<int>(strName.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(pInsert, 4, vecIDs[i].data(), static_cast<int>(vecIDs[i].size()),
                      SQLITE_STATIC);
    bOk = sqlite3_step(pInsert) == SQLITE_DONE;
    // Reset lets the same statement be stepped again; the next pass replaces all four bindings.
    sqlite3_reset(pInsert);
  }
  sqlite3_finalize(pInsert);
  // Commits after every row succeeded and rolls back otherwise. The result is true only when every
  // row and the commit succeeded.
  return sqlite3_exec(m_pDB, bOk ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK &&
         bOk;
}

// Runs in its own implicit transaction, outside any Insert, and empties the table so the next
// Insert can reuse IDs from 1.
bool CBareRows::Clear() {
  return sqlite3_exec(m_pDB, "DELETE FROM TranscoderStreamIDInfo", nullptr, nullptr, nullptr) ==
         SQLITE_OK;
}

// All lines are built in memory first, with 72 bytes reserved per line as an estimate, then
// appended with a single fwrite.
bool AppendLogLines(const std::string& strFile, size_t nLines) {
  std::string strLines;
  strLines.reserve(nLines * 72);
  for (size_t i = 0; i < nLines; ++i) {
    strLines += "2026-12-13T18:00:00\t2204\tSave stream ID Cam-";
    strLines += std::to_string(i);
    strLines += "_1 of transcoder Bench\n";
  }
  FILE* pFile = std::fopen(strFile.c_str(), "ab");
  if (pFile == nullptr) {
    return false;
  }
  // fclose is checked too, because buffered bytes are flushed there and a flush error only shows
  // up at close.
  const bool bWritten = std::fwrite(strLines.data(), 1, strLines.size(), pFile) == strLines.size();
  return std::fclose(pFile) == 0 && bWritten;
}

// Writes to strFile + ".tmp" with mode 0600, syncs it, then renames it over strFile. The folder is
// synced afterwards so the rename itself is durable. If the rename never happens, the .tmp file
// stays behind.
bool WriteFileWhole(const std::string& strFile, const std::string& strBytes) {
  const std::string strTemp = strFile + ".tmp";
  const int iFile = ::open(strTemp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (iFile < 0) {
    return false;
  }
  bool bOk =
      ::write(iFile, strBytes.data(), strBytes.size()) == static_cast<ssize_t>(strBytes.size()) &&
      ::fsync(iFile) == 0;
  // close always runs, so the descriptor is released even after a failed write. The rename happens
  // only when the close and every earlier step succeeded.
  bOk = ::close(iFile) == 0 && bOk && ::rename(strTemp.c_str(), strFile.c_str()) == 0;
  // For example, "out/a.json" gives "out/" and "a.json" gives "", which opens ".". The folder is
  // synced even after a failure, but bOk stays false.
  const std::string strFolder = strFile.substr(0, strFile.find_last_of('/') + 1);
  const int iFolder = ::open(strFolder.empty() ? "." : strFolder.c_str(), O_RDONLY | O_CLOEXEC);
  if (iFolder >= 0) {
    bOk = ::fsync(iFolder) == 0 && bOk;
    ::close(iFolder);
  }
  return bOk;
}

// A file that cannot be opened leaves the stream failed, so its iterator equals the end iterator
// and the result is empty.
std::string ReadFileBytes(const std::string& strFile) {
  std::ifstream file(strFile, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Derives one key with the default ScryptCost and a fixed salt. The memory cap passed is
// kMaxMemoryBytes plus 1 MiB; EVP_PBE_scrypt fails if the cost needs more memory than that cap.
bool BareDeriveKey(const std::string& strPassphrase) {
  const ScryptCost cost;
  const unsigned char bySalt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  unsigned char byKey[CCredentialCipher::kKeySize];
  return EVP_PBE_scrypt(strPassphrase.data(), strPassphrase.size(), bySalt, sizeof(bySalt),
                        cost.ullN, cost.dwR, cost.dwP,
                        CCredentialCipher::kMaxMemoryBytes + (1u << 20), byKey, sizeof(byKey)) == 1;
}

}  // namespace benchsupport
