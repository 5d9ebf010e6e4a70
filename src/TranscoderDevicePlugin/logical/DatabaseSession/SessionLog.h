#pragma once
// Error records of the table sessions: logger kPluginLoggerName, the message formatted into a
// 1024-byte buffer, and the source file, full function signature and line.

#include <Corelib/Log.h>

namespace TranscoderDevicePlugin {

// The logger of every record the plug-in writes.
constexpr char kPluginLoggerName[] = "kvt";

namespace details {

void LogSessionError(const Corelib::details::LogLocation& location, const char* pszFormat, ...)
    __attribute__((format(printf, 2, 3)));

}  // namespace details
}  // namespace TranscoderDevicePlugin

#define SESSION_LOG_ERROR(...) \
  ::TranscoderDevicePlugin::details::LogSessionError(CORELIB_LOG_LOCATION, __VA_ARGS__)
