#pragma once

#include <exception>
#include <string>

namespace Sqlite3DO {

// A failure reported by SQLite: the result code and its message. Constructing one writes
// a line to the debugger output, so every SQLite failure leaves a trace even when a
// caller swallows the exception.
class CSQlite3Error : public std::exception {
 public:
  CSQlite3Error(int iCode, const std::string& strMessage);

  int GetCode() const { return m_iCode; }
  const char* what() const noexcept override { return m_strMessage.c_str(); }

 private:
  int m_iCode;
  std::string m_strMessage;
};

}  // namespace Sqlite3DO
