#pragma once
// Logging over Apache log4cxx. Reached as CSingleton<details::CLog>::Instance().
// Records go to the log file "vorlan.log" of the data directory. Never throws.
// Thread-safe.

#include <Corelib/CorelibExport.h>

#include <string>

namespace log4cxx {
namespace spi {
class LocationInfo;
}
}  // namespace log4cxx

namespace Corelib {
namespace details {

class CORELIB_EXPORT CLog {
 public:
  CLog();
  ~CLog();
  CLog(const CLog&) = delete;
  CLog& operator=(const CLog&) = delete;

  void Error(const std::string& strLogger, const std::string& strMessage,
             const log4cxx::spi::LocationInfo& location);
  void Fatal(const std::string& strLogger, const std::string& strMessage,
             const log4cxx::spi::LocationInfo& location);

  // Path of the log file the records are written to.
  std::string GetLogFilePath() const;
};

}  // namespace details
}  // namespace Corelib
