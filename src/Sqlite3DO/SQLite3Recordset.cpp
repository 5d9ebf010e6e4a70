/*
 * Wraps one prepared SQLite statement as a forward-only cursor over its rows. Attach takes the
 * statement, caches its column count and steps once; MoveNext steps again, and MoveFirst resets
 * the statement and runs the query from its start. Step turns any result other than a row or the
 * end into a thrown CSQlite3Error. Index getters check the index against the cached column count,
 * so a set with no statement throws from each of them, and name getters find the column by a
 * linear search. Finalize either finalizes the statement or resets it and hands it back through
 * the give-back callback.
 */
#include <Sqlite3DO/SQLite3Error.h>
#include <Sqlite3DO/SQLite3Recordset.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace Sqlite3DO {

// Times are 64-bit so that dates after 2038 convert as on the Windows host (_mktime64).
static_assert(sizeof(time_t) == 8, "a 64-bit time_t is required");

namespace {

const char kIndexOutOfRange[] = "CSQLite3Recordset, iIndex out of range";
const char kInvalidFieldName[] = "Invalid filed name";
// 19 is the 14 digits of the date and time plus 5 separators.
const int kDateTimeBytes = 19;
// 8 is six digits and two colons.
const int kTimeBytes = 8;

}  // namespace

CSQLite3Recordset::CSQLite3Recordset() = default;

CSQLite3Recordset::~CSQLite3Recordset() { Finalize(); }

bool CSQLite3Recordset::Attach(sqlite3* pDB, sqlite3_stmt* pStmt) {
  if (pDB == nullptr || pStmt == nullptr) {
    return false;
  }
  // A statement held before is released first, and handed back if it was lent.
  Finalize();
  m_pDB = pDB;
  m_pStmt = pStmt;
  m_iColumnCount = sqlite3_column_count(m_pStmt);
  // Step may throw; the statement is still held then, and Finalize or the destructor releases it.
  Step();
  return true;
}

bool CSQLite3Recordset::AttachLent(sqlite3* pDB, sqlite3_stmt* pStmt,
                                   std::function<void(sqlite3_stmt*)> fnGiveBack) {
  if (!Attach(pDB, pStmt)) {
    return false;
  }
  // Set only after Attach, because Attach's Finalize clears m_fnGiveBack.
  m_fnGiveBack = std::move(fnGiveBack);
  return true;
}

void CSQLite3Recordset::Finalize() {
  if (m_pDB != nullptr && m_pStmt != nullptr) {
    if (m_fnGiveBack) {
      // The reset and the cleared bindings let the next user start from the first row with every
      // parameter NULL.
      sqlite3_reset(m_pStmt);
      sqlite3_clear_bindings(m_pStmt);
      m_fnGiveBack(m_pStmt);
    } else {
      sqlite3_finalize(m_pStmt);
    }
  }
  // The fields are cleared in every case, so a second call releases nothing more and the set reads
  // as ended.
  m_fnGiveBack = nullptr;
  m_pDB = nullptr;
  m_pStmt = nullptr;
  m_iColumnCount = 0;
  m_bEOF = true;
  m_iStepResult = 0;
}

bool CSQLite3Recordset::IsValid() const { return m_pDB != nullptr && m_pStmt != nullptr; }

bool CSQLite3Recordset::IsEOF() const { return m_bEOF; }

bool CSQLite3Recordset::IsValidIndex(int iIndex) const {
  return iIndex >= 0 && iIndex < m_iColumnCount;
}

bool CSQLite3Recordset::MoveFirst() {
  if (!IsValid()) {
    return false;
  }
  // The reset keeps the bound parameters and runs the query again from its first row.
  sqlite3_reset(m_pStmt);
  Step();
  return !m_bEOF;
}

bool CSQLite3Recordset::MoveNext() {
  if (!IsValid()) {
    return false;
  }
  Step();
  return !m_bEOF;
}

bool CSQLite3Recordset::GetColumnNames(std::vector<std::string>& vecNames) const {
  if (!IsValid()) {
    return false;
  }
  // The vector is resized, not appended to, and a null name becomes an empty string.
  vecNames.resize(static_cast<size_t>(m_iColumnCount));
  for (int i = 0; i < m_iColumnCount; ++i) {
    const char* pszName = sqlite3_column_name(m_pStmt, i);
    vecNames[static_cast<size_t>(i)] = pszName != nullptr ? pszName : "";
  }
  return true;
}

std::string CSQLite3Recordset::GetColumnName(int iIndex) const {
  CheckIndex(iIndex);
  const char* pszName = sqlite3_column_name(m_pStmt, iIndex);
  return pszName != nullptr ? pszName : "";
}

int CSQLite3Recordset::GetFieldIndex(const std::string& strName) const {
  if (!IsValid() || strName.empty() || m_iColumnCount == 0) {
    return -1;
  }
  // Names compare exactly, with letter case counting; when several columns share a name, the first
  // one wins.
  for (int i = 0; i < m_iColumnCount; ++i) {
    const char* pszName = sqlite3_column_name(m_pStmt, i);
    if (pszName != nullptr && strName == pszName) {
      return i;
    }
  }
  return -1;
}

int CSQLite3Recordset::GetColumnType(int iIndex) const {
  CheckIndex(iIndex);
  return sqlite3_column_type(m_pStmt, iIndex);
}

std::string CSQLite3Recordset::GetString(int iIndex) const {
  CheckIndex(iIndex);
  // A NULL column gives a null pointer and so an empty string; the text is fetched before its byte
  // count, so the count is that of the text form.
  const unsigned char* pText = sqlite3_column_text(m_pStmt, iIndex);
  if (pText == nullptr) {
    return std::string();
  }
  // The byte count keeps a text with an embedded NUL whole.
  return std::string(reinterpret_cast<const char*>(pText),
                     static_cast<size_t>(sqlite3_column_bytes(m_pStmt, iIndex)));
}

std::string CSQLite3Recordset::GetString(const std::string& strName) const {
  return GetString(IndexOfName(strName));
}

int CSQLite3Recordset::GetInt(int iIndex) const {
  CheckIndex(iIndex);
  // SQLite converts other storage classes, and NULL reads as 0.
  return sqlite3_column_int(m_pStmt, iIndex);
}

int CSQLite3Recordset::GetInt(const std::string& strName) const {
  return GetInt(IndexOfName(strName));
}

int64_t CSQLite3Recordset::GetInt64(int iIndex) const {
  CheckIndex(iIndex);
  return sqlite3_column_int64(m_pStmt, iIndex);
}

int64_t CSQLite3Recordset::GetInt64(const std::string& strName) const {
  return GetInt64(IndexOfName(strName));
}

double CSQLite3Recordset::GetDouble(int iIndex) const {
  CheckIndex(iIndex);
  return sqlite3_column_double(m_pStmt, iIndex);
}

double CSQLite3Recordset::GetDouble(const std::string& strName) const {
  return GetDouble(IndexOfName(strName));
}

int64_t CSQLite3Recordset::GetDateTime(int iIndex) const {
  CheckIndex(iIndex);
  // The length is measured before the text is fetched; a NULL column has 0 bytes and so returns 0.
  if (sqlite3_column_bytes(m_pStmt, iIndex) != kDateTimeBytes) {
    return 0;
  }
  const char* pszText = reinterpret_cast<const char*>(sqlite3_column_text(m_pStmt, iIndex));
  struct tm struTime = {};
  const int iRead =
      std::sscanf(pszText, "%d-%d-%d %d:%d:%d", &struTime.tm_year, &struTime.tm_mon,
                  &struTime.tm_mday, &struTime.tm_hour, &struTime.tm_min, &struTime.tm_sec);
  // The result is -1 only when sscanf reads no field at all.
  if (iRead <= 0) {
    return -1;
  }
  // struct tm counts years from 1900 and months from 0, so a month read as 3 is stored as 2.
  struTime.tm_year -= 1900;
  struTime.tm_mon -= 1;
  // The value -1 lets mktime decide on daylight saving; mktime reads the fields as local time and
  // returns -1 for a time it cannot represent.
  struTime.tm_isdst = -1;
  return static_cast<int64_t>(mktime(&struTime));
}

int64_t CSQLite3Recordset::GetDateTime(const std::string& strName) const {
  return GetDateTime(IndexOfName(strName));
}

int64_t CSQLite3Recordset::GetTime(int iIndex) const {
  CheckIndex(iIndex);
  if (sqlite3_column_bytes(m_pStmt, iIndex) != kTimeBytes) {
    return 0;
  }
  const char* pszText = reinterpret_cast<const char*>(sqlite3_column_text(m_pStmt, iIndex));
  struct tm struTime = {};
  const int iRead =
      std::sscanf(pszText, "%02d:%02d:%02d", &struTime.tm_hour, &struTime.tm_min, &struTime.tm_sec);
  if (iRead <= 0) {
    return -1;
  }
  struTime.tm_year = 70;
  struTime.tm_mon = 0;
  struTime.tm_mday = 4;
  struTime.tm_isdst = -1;
  return static_cast<int64_t>(mktime(&struTime));
}

int64_t CSQLite3Recordset::GetTime(const std::string& strName) const {
  return GetTime(IndexOfName(strName));
}

void CSQLite3Recordset::CheckIndex(int iIndex) const {
  if (!IsValidIndex(iIndex)) {
    throw std::out_of_range(kIndexOutOfRange);
  }
}

int CSQLite3Recordset::IndexOfName(const std::string& strName) const {
  const int iIndex = GetFieldIndex(strName);
  // Name getters throw here, before any index check, so an unknown name never reaches CheckIndex.
  if (iIndex == -1) {
    throw std::invalid_argument(kInvalidFieldName);
  }
  return iIndex;
}

void CSQLite3Recordset::Step() {
  m_iStepResult = sqlite3_step(m_pStmt);
  // Errors also mark the end, so IsEOF is true after a throw.
  m_bEOF = (m_iStepResult != SQLITE_ROW);
  if (m_iStepResult != SQLITE_ROW && m_iStepResult != SQLITE_DONE) {
    if (m_iStepResult == SQLITE_ERROR) {
      // A statement of the legacy sqlite3_prepare gives the specific error only on reset.
      m_iStepResult = sqlite3_reset(m_pStmt);
    }
    // The message is read after the reset, so it matches the code that is thrown.
    const char* pszMessage = sqlite3_errmsg(m_pDB);
    throw CSQlite3Error(m_iStepResult, pszMessage != nullptr ? pszMessage : "");
  }
}

}  // namespace Sqlite3DO
