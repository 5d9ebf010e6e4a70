#include "DatabaseSession/SessionLog.h"

#include <Corelib/Log.h>
#include <Corelib/Singleton.h>

#include <cstdarg>
#include <cstdio>

namespace TranscoderDevicePlugin {
namespace details {

namespace {

const char kLoggerName[] = "kvt";
const size_t kMessageBufferBytes = 1024;

}  // namespace

void LogSessionError(const log4cxx::spi::LocationInfo& location, const char* pszFormat, ...) {
  char szMessage[kMessageBufferBytes] = {};
  va_list args;
  va_start(args, pszFormat);
  std::vsnprintf(szMessage, sizeof(szMessage), pszFormat, args);
  va_end(args);
  Corelib::CSingleton<Corelib::details::CLog>::Instance()->Error(kLoggerName, szMessage, location);
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
