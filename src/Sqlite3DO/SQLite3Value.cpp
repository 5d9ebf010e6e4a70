/*
 * Each constructor tags the value with its kind; an int widens into the 64-bit field, and a null C
 * string becomes an empty text.
 */
#include <Sqlite3DO/SQLite3Value.h>

namespace Sqlite3DO {

CSQLite3Value::CSQLite3Value(int64_t iValue) : m_eKind(EKind::Integer), m_iValue(iValue) {}

CSQLite3Value::CSQLite3Value(int iValue) : m_eKind(EKind::Integer), m_iValue(iValue) {}

CSQLite3Value::CSQLite3Value(const std::string& strValue)
    : m_eKind(EKind::Text), m_strValue(strValue) {}

CSQLite3Value::CSQLite3Value(const char* pszValue)
    : m_eKind(EKind::Text), m_strValue(pszValue != nullptr ? pszValue : "") {}

}  // namespace Sqlite3DO
