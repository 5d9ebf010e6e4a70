/*
 * Formats a table session's error message and hands it to the shared Corelib logger, under the
 * plug-in's logger name and with the caller's source location.
 */
#include "SessionLog.h"

#include <Corelib/Log.h>
#include <Corelib/Singleton.h>

#include <cstdarg>
#include <cstdio>

namespace TranscoderDevicePlugin {
namespace details {

namespace {

const size_t kMessageBufferBytes = 1024;

}  // namespace

void LogSessionError(const Corelib::details::LogLocation& location, const char* pszFormat, ...) {
  char szMessage[kMessageBufferBytes] = {};
  va_list args;
  va_start(args, pszFormat);
  // vsnprintf cuts a longer message to 1023 bytes and always terminates it.
  std::vsnprintf(szMessage, sizeof(szMessage), pszFormat, args);
  va_end(args);
  Corelib::CSingleton<Corelib::details::CLog>::Instance()->Error(kPluginLoggerName, szMessage,
                                                                 location);
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
