#pragma once
// Helpers of the domain tests: a temporary data directory with the plug-in's database, a
// gate to hold threads, tasks for the notify loop and recording observers.

#include <Corelib/Task.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PluginDatabaseHome.h"
#include "logical/FunctionTask.h"

namespace DomainTest {

// A one-way gate: Wait() blocks until Open().
class CGate {
 public:
  void Open();
  // false when |iTimeoutMs| passed first.
  bool Wait(int iTimeoutMs = 10000);
  bool IsOpen() const;

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_bOpen = false;
};

using TranscoderDevicePlugin::CFunctionTask;

// Posts |fn| to the notify loop; fails the test when the loop refuses.
void PostToNotifyLoop(std::function<void()> fn);
// Waits until the notify loop has run everything posted so far.
void WaitNotifyIdle();
// The id of the notify loop's thread.
std::thread::id NotifyLoopThreadID();

// Thread-safe list of the records an observer received.
template <class Param>
class CRecordLog {
 public:
  void Add(const Param& struParam) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecRecords.push_back(struParam);
  }
  std::vector<Param> Records() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecRecords;
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<Param> m_vecRecords;
};

// A data directory (VORLAN_HOME) with the database made by the host's check and the shared
// connection opened on it.
class CDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Column 0 of every row of |strSQL|, as integers (read through a connection of its own).
  std::vector<int> QueryInts(const std::string& strSQL) const;
  std::vector<std::string> QueryTexts(const std::string& strSQL) const;

 private:
  std::unique_ptr<testsupport::CPluginDatabaseHome> m_pHome;
};

}  // namespace DomainTest
