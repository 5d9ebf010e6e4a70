#pragma once
// Optional log file of the library (off until DSCO_SetLogToFile). Callers never pass a
// password, security code, nonce or proof to it.

#include <string>

namespace Dsco {

enum ELogLevel { kLogError = 1, kLogWarning = 2, kLogInfo = 3 };

// Opens <directory>/dsco.log (empty directory: the data directory) or closes the log.
bool ConfigureLog(int iLevel, const std::string& strDirectory, bool bEnable);
void Log(int iLevel, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

}  // namespace Dsco
