#pragma once
// Error records of the table sessions: logger "kvt", the message formatted into a
// 1024-byte buffer, and the source file, full function signature and line.

#include <log4cxx/spi/location/locationinfo.h>

namespace TranscoderDevicePlugin {
namespace details {

void LogSessionError(const log4cxx::spi::LocationInfo& location, const char* pszFormat, ...)
    __attribute__((format(printf, 2, 3)));

}  // namespace details
}  // namespace TranscoderDevicePlugin

#define SESSION_LOG_ERROR(...)                                                                \
  ::TranscoderDevicePlugin::details::LogSessionError(                                         \
      ::log4cxx::spi::LocationInfo(__FILE__,                                                  \
                                   ::log4cxx::spi::LocationInfo::calcShortFileName(__FILE__), \
                                   __PRETTY_FUNCTION__, __LINE__),                            \
      __VA_ARGS__)
