#pragma once
// Records as transcoder-sim's control port takes them (set-stream ... source HEX), for tests
// that put stream IDs on a simulated device as someone else would.

#include <QByteArray>
#include <string>

namespace simtest {

// A 304-byte source taken directly from the camera device at 127.0.0.1:8000, channel 1,
// enabled, without credentials: lower-case hex.
inline std::string DirectSourceHex() {
  QByteArray baSource(304, '\0');
  baSource[0] = static_cast<char>(304 & 0xFF);
  baSource[1] = static_cast<char>(304 >> 8);
  baSource[8] = 1;                          // enabled
  baSource.replace(124, 9, "127.0.0.1");    // address
  baSource[268] = static_cast<char>(0x40);  // port 8000
  baSource[269] = static_cast<char>(0x1F);
  baSource[272] = 1;  // channel
  return baSource.toHex().toStdString();
}

}  // namespace simtest
