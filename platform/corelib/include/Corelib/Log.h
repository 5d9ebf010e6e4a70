#pragma once
// Logging (over Apache log4cxx, which stays inside Corelib). Reached as
// CSingleton<details::CLog>::Instance(). Records go to the log file "vorlan.log" of the data
// directory. Never throws. Thread-safe.

#include <Corelib/CorelibExport.h>

#include <string>

namespace Corelib {
namespace details {

// Where a record was written from. The texts are not copied: they must outlive the call
// (string literals, as CORELIB_LOG_LOCATION gives).
struct LogLocation {
  const char* pszFileName;
  const char* pszShortFileName;
  const char* pszFunction;
  int iLine;
};

// The part of |pszPath| after its last '/'.
constexpr const char* ShortFileName(const char* pszPath) {
  const char* pszShort = pszPath;
  for (const char* pszChar = pszPath; *pszChar != '\0'; ++pszChar) {
    if (*pszChar == '/') {
      pszShort = pszChar + 1;
    }
  }
  return pszShort;
}

class CORELIB_EXPORT CLog {
 public:
  CLog();
  ~CLog();
  CLog(const CLog&) = delete;
  CLog& operator=(const CLog&) = delete;

  // Something an operator should know that is no fault (a device back after an outage).
  void Info(const std::string& strLogger, const std::string& strMessage,
            const LogLocation& location);
  void Error(const std::string& strLogger, const std::string& strMessage,
             const LogLocation& location);
  void Fatal(const std::string& strLogger, const std::string& strMessage,
             const LogLocation& location);

  // Path of the log file the records are written to.
  std::string GetLogFilePath() const;
};

}  // namespace details
}  // namespace Corelib

// The location of the line that writes it: file, short file name, full function signature.
#define CORELIB_LOG_LOCATION                                                              \
  (::Corelib::details::LogLocation{__FILE__, ::Corelib::details::ShortFileName(__FILE__), \
                                   __PRETTY_FUNCTION__, __LINE__})
