#pragma once
// Keeps the state file in step with the devices without writing it after every change: a
// change marks the state unsaved, and the file is written once the changes have stopped for
// a quiet time, or at the latest a bound after the first unsaved change (a client that never
// pauses), and always when the simulator ends (quit, SIGINT, SIGTERM). A restore of thousands
// of stream IDs, dozens of batches in a row, writes the file once instead of once a batch.
// Thread rules: the simulator's I/O thread only.

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace transim {

class CDeviceModel;

class CStateSaver {
 public:
  using Duration = std::chrono::steady_clock::duration;
  static constexpr std::chrono::milliseconds kQuietTime{200};
  static constexpr std::chrono::milliseconds kLongestDelay{2000};

  CStateSaver(boost::asio::io_context& io, std::string strPath,
              std::vector<CDeviceModel*> vecDevices, Duration quietTime = kQuietTime,
              Duration longestDelay = kLongestDelay);
  CStateSaver(const CStateSaver&) = delete;
  CStateSaver& operator=(const CStateSaver&) = delete;

  // A device's stream IDs or work mode changed.
  void OnChanged();
  // Writes the file now, whatever waits (the end of the run); a failure goes to stderr.
  void SaveNow();
  uint64_t Saves() const { return m_ullSaves; }
  bool IsUnsaved() const { return m_bUnsaved; }

 private:
  using TimePoint = std::chrono::steady_clock::time_point;
  // When the waiting changes are due: the quiet time after the last, at the latest the bound
  // after the first.
  TimePoint DueTime() const;
  void Wait(TimePoint tDue);
  void OnTimer();

  boost::asio::steady_timer m_timer;
  std::string m_strPath;
  std::vector<CDeviceModel*> m_vecDevices;
  Duration m_quietTime;
  Duration m_longestDelay;
  bool m_bUnsaved = false;
  bool m_bWaiting = false;
  uint64_t m_ullWait = 0;  // counts the waits: a cancelled one's end is told apart
  TimePoint m_tFirstUnsaved;
  TimePoint m_tLastChange;
  uint64_t m_ullSaves = 0;
};

}  // namespace transim
