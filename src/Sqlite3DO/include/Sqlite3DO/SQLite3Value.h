#pragma once

#include <cstdint>
#include <string>

namespace Sqlite3DO {

// One value bound to a '?' placeholder: a 64-bit integer or a text. Text values always
// go through binding, so what a user typed never becomes part of the statement.
class CSQLite3Value {
 public:
  enum class EKind { Integer, Text };

  // Implicit on purpose: a value list reads {iID, strName}.
  CSQLite3Value(int64_t iValue);
  CSQLite3Value(int iValue);
  CSQLite3Value(const std::string& strValue);
  CSQLite3Value(const char* pszValue);

  EKind GetKind() const { return m_eKind; }
  int64_t GetInt64() const { return m_iValue; }
  const std::string& GetText() const { return m_strValue; }

 private:
  EKind m_eKind;
  int64_t m_iValue = 0;
  std::string m_strValue;
};

}  // namespace Sqlite3DO
