#pragma once
// One alarm channel: a connection of its own, proven with the login's session key, and a
// reader thread that turns the device's pushed alarm-input states into callbacks.

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "Connection.h"
#include "LoginSession.h"

namespace DevNetKit {

class CAlarmChannel : public std::enable_shared_from_this<CAlarmChannel> {
 public:
  CAlarmChannel() = default;
  ~CAlarmChannel();
  CAlarmChannel(const CAlarmChannel&) = delete;
  CAlarmChannel& operator=(const CAlarmChannel&) = delete;

  // Connects and sets the channel up on the calling thread.
  uint32_t Open(const SAlarmCredentials& struCredentials, const void* pSetupRecord);
  // Starts delivering alarm messages under the given handle.
  void Start(int32_t lAlarmHandle);
  // Stops delivery; when it returns on another thread than the reader, no callback of
  // this channel runs any more. Safe to call from within the callback.
  void Close();

 private:
  // Delivers alarm messages until the connection ends; an end its owner did not ask for is
  // reported as DNK_EXCEPTION_ALARM_LOST.
  void ReadLoop();
  void ReadUntilEnd();

  CConnection m_connection;
  uint32_t m_dwSession = 0;
  int32_t m_lAlarmHandle = -1;
  std::mutex m_mutex;  // guards m_thread and m_bClosed
  std::thread m_thread;
  bool m_bClosed = false;
};

}  // namespace DevNetKit
