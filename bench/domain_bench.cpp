// The domain model's start-up and change notification:
//   BM_BareSqliteLoad/N          the SELECTs of a device-manager load through the SQLite C API,
//                                each statement prepared once per load and bound per ID
//   BM_BareSqliteLoadPerQuery/N  the same, with the ID formatted into the text and a statement
//                                prepared per query, as the table sessions do it
//   BM_ManagerLoad/N             CTranscoderDeviceManager::Load() of N stored devices (only
//                                Load is timed; Shutdown runs with the timing paused)
//   BM_ManagerLoadAndFree/S      what a command of vorlan-transcoder-config pays around its
//                                work: 64 stored devices of S stream IDs each (1024, 4096)
//                                loaded, then shut down until every entity is freed; linear
//                                in the stream IDs (the growth from 1024 to 4096 is printed)
//   BM_NotifyThroughput          change records through the notify loop to one observer
// Every device has 4096 stream IDs (BM_ManagerLoadAndFree: as given) and 16 alarm inputs (each with
// its event row), its 11 event rows and its guard row, written by the plug-in's own sessions in a
// temporary VORLAN_HOME. The last lines give Load against the bare loop and Load(64) against
// Load(16), in wall time (the goals) and in the CPU time of all the process's threads (Load reads
// on one thread and makes the stream-ID entities on a second: the CPU line shows the work of both).
//   domain_bench
//   domain_bench --benchmark_filter=Load --benchmark_repetitions=3

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <vorlan/IAbstractTranscoderDeviceManagerObserver.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BenchTempFolder.h"
#include "DatabaseSession/AlarmInputEventSession.h"
#include "DatabaseSession/AlarmInputSession.h"
#include "DatabaseSession/DBCheckImpl.h"
#include "DatabaseSession/DBConnection.h"
#include "DatabaseSession/SessionSQL.h"
#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/AlarmInput.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace {

using namespace TranscoderDevicePlugin;
using Clock = std::chrono::steady_clock;

constexpr int kStreamIDsPerDevice = 4096;
constexpr int kAlarmInputsPerDevice = 16;
constexpr int kNotifyRecords = 100000;

// Seconds per iteration of each load benchmark, by "<name>/<devices>" (wall) and
// "<name>/<devices>/cpu" (process CPU): the totals of every run of it (the runs that find the
// iteration count, and repetitions, included) over their iterations.
struct Totals {
  double dSeconds = 0;
  double dIterations = 0;
};
std::map<std::string, Totals>& LoadTotals() {
  static std::map<std::string, Totals> s_map;
  return s_map;
}
double LoadSeconds(const std::string& strKey) {
  const auto it = LoadTotals().find(strKey);
  return it != LoadTotals().end() && it->second.dIterations > 0
             ? it->second.dSeconds / it->second.dIterations
             : 0.0;
}

std::string Key(const char* pszName, int64_t nDevices) {
  return std::string(pszName) + "/" + std::to_string(nDevices);
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// CPU seconds of every thread of the process: Load reads on a second thread, and other
// processes on the machine do not count.
double ProcessCpuSeconds() {
  timespec struNow{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &struNow);
  return static_cast<double>(struNow.tv_sec) + static_cast<double>(struNow.tv_nsec) * 1e-9;
}

// Wall and process-CPU seconds of the timed parts of one benchmark run.
struct CTimedParts {
  Clock::duration wall{};
  double dCpu = 0;

  template <class Fn>
  auto Time(Fn fn) {
    const Clock::time_point start = Clock::now();
    const double dCpuStart = ProcessCpuSeconds();
    auto result = fn();
    dCpu += ProcessCpuSeconds() - dCpuStart;
    wall += Clock::now() - start;
    return result;
  }
  // Adds this run's figures to the totals under |strKey|.
  void Store(const std::string& strKey, int64_t nIterations) const {
    const auto dIterations = static_cast<double>(nIterations);
    Totals& wallTotals = LoadTotals()[strKey];
    wallTotals.dSeconds += Seconds(wall);
    wallTotals.dIterations += dIterations;
    Totals& cpuTotals = LoadTotals()[strKey + "/cpu"];
    cpuTotals.dSeconds += dCpu;
    cpuTotals.dIterations += dIterations;
  }
};

// ---- Data directories -------------------------------------------------------------------

std::vector<std::string>& HomeDirs() {
  static std::vector<std::string> s_vec;
  return s_vec;
}

// Points VORLAN_HOME and the plug-in's shared connection at |strDir|.
bool UseHome(const std::string& strDir) {
  setenv("VORLAN_HOME", strDir.c_str(), 1);
  return ReopenDBConnection();
}

// A new data directory with the checked (empty) database.
std::string MakeHome() {
  std::string strTemplate =
      (std::filesystem::temp_directory_path() / "vorlan-domain-bench-XXXXXX").string();
  if (mkdtemp(strTemplate.data()) == nullptr) {
    return std::string();
  }
  const std::string strDir = strTemplate + "/";
  HomeDirs().push_back(strDir);
  setenv("VORLAN_HOME", strDir.c_str(), 1);
  CDBCheckImpl check;
  if (!check.CheckDB() || !ReopenDBConnection()) {
    return std::string();
  }
  return strDir;
}

// Stores |nDevices| devices through the manager, each with |nStreamIDs| stream IDs and its
// alarm inputs.
bool Populate(int nDevices, int nStreamIDs) {
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  pManager->Shutdown();
  pManager->Load();
  bool bOk = true;
  for (int i = 0; i < nDevices && bOk; ++i) {
    TranscoderDeviceLoginInfo struLogin;
    struLogin.LoginAddress = "127.0.0.1";
    struLogin.LoginPort = static_cast<uint32_t>(20000 + i);
    struLogin.UserName = "admin";
    struLogin.UserPwd = "Bench-Pass-1";
    CTranscoderDeviceManager::DeviceRef srDevice;
    if (!pManager->CreateDevice(srDevice, "Transcoder-" + std::to_string(i + 1), struLogin)) {
      bOk = false;
      break;
    }
    // One transaction per device spares a sync per row; the rows are the sessions' own.
    CSessionTransaction transaction;
    int32_t iStreamID = TranscoderStreamIDInfoSession::GetMaxID();
    for (int j = 0; j < nStreamIDs; ++j) {
      CTranscoderDevice::StreamIDRef srStreamID;
      const int32_t iCameraID = i * 1000 + j + 1;
      srDevice->AddStreamIDInfo(srStreamID, static_cast<vorlan::ID>(++iStreamID), iCameraID,
                                "Camera " + std::to_string(iCameraID),
                                "stream-" + std::to_string(i + 1) + "-" + std::to_string(j + 1));
    }
    for (int k = 0; k < kAlarmInputsPerDevice; ++k) {
      CreateAlarmInput(static_cast<vorlan::ID>(AlarmInputSession::GetMaxID() + 1), srDevice.get(),
                       "A" + std::to_string(k + 1), k, 0, -1,
                       AlarmInputEventSession::GetMaxID() + 1);
    }
    bOk = transaction.Commit();
  }
  pManager->Shutdown();
  return bOk;
}

// The data directory with |nDevices| stored devices of |nStreamIDs| stream IDs each, made on
// first use; the shared connection is pointed at it.
const std::string* PreparedHome(int nDevices, int nStreamIDs = kStreamIDsPerDevice) {
  static std::map<std::pair<int, int>, std::string> s_mapHomes;
  const auto it = s_mapHomes.find({nDevices, nStreamIDs});
  if (it != s_mapHomes.end()) {
    return UseHome(it->second) ? &it->second : nullptr;
  }
  const std::string strDir = MakeHome();
  if (strDir.empty() || !Populate(nDevices, nStreamIDs)) {
    return nullptr;
  }
  return &(s_mapHomes[{nDevices, nStreamIDs}] = strDir);
}

void RemoveHomes() {
  Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(10000);
  unsetenv("VORLAN_HOME");
  for (const std::string& strDir : HomeDirs()) {
    std::error_code error;
    std::filesystem::remove_all(strDir, error);
  }
}

// ---- Manager load ------------------------------------------------------------------------

void SetRatioCounters(benchmark::State& state) {
  const auto find = [](const std::string& strKey) { return LoadSeconds(strKey); };
  const double dLoadCpu = find(Key("load", state.range(0)) + "/cpu");
  const double dBareCpu = find(Key("bare", state.range(0)) + "/cpu");
  const double dPerQueryCpu = find(Key("bare-per-query", state.range(0)) + "/cpu");
  const double dLoad16Cpu = find(Key("load", 16) + "/cpu");
  if (dLoadCpu > 0 && dBareCpu > 0) {
    state.counters["x_bare_cpu"] = dLoadCpu / dBareCpu;
  }
  if (dLoadCpu > 0 && dPerQueryCpu > 0) {
    state.counters["x_per_query_cpu"] = dLoadCpu / dPerQueryCpu;
  }
  if (state.range(0) != 16 && dLoadCpu > 0 && dLoad16Cpu > 0) {
    state.counters["x_load16_cpu"] = dLoadCpu / dLoad16Cpu;
  }
}

void BM_ManagerLoad(benchmark::State& state) {
  const int nDevices = static_cast<int>(state.range(0));
  if (PreparedHome(nDevices) == nullptr) {
    state.SkipWithError("cannot prepare the database");
    return;
  }
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  pManager->Shutdown();

  // What a load must find.
  pManager->Load();
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  pManager->GetDevices(vecDevices);
  std::vector<CTranscoderDevice::StreamIDRef> vecStreamIDs;
  std::vector<CTranscoderDevice::AlarmInputRef> vecAlarmInputs;
  if (!vecDevices.empty()) {
    vecDevices.back()->GetStreamIDInfos(vecStreamIDs);
    vecDevices.back()->GetAlarmInputs(vecAlarmInputs);
  }
  const bool bComplete = static_cast<int>(vecDevices.size()) == nDevices &&
                         vecStreamIDs.size() == kStreamIDsPerDevice &&
                         vecAlarmInputs.size() == kAlarmInputsPerDevice;
  vecStreamIDs.clear();
  vecAlarmInputs.clear();
  vecDevices.clear();
  pManager->Shutdown();
  if (!bComplete) {
    state.SkipWithError("the load did not find every stored row");
    return;
  }

  CTimedParts timed;
  for (auto _ : state) {
    timed.Time([pManager] {
      pManager->Load();
      return true;
    });
    state.PauseTiming();
    pManager->Shutdown();
    // Shutdown freed every entity; glibc consolidates those free chunks at the next large
    // allocation, which would bill Shutdown's work to the next Load. A client loads once, on
    // a fresh heap: the heap is trimmed here, untimed.
    malloc_trim(0);
    state.ResumeTiming();
  }
  timed.Store(Key("load", nDevices), state.iterations());
  state.counters["devices"] = nDevices;
  state.counters["entities"] = nDevices * (1 + kStreamIDsPerDevice + kAlarmInputsPerDevice);
  SetRatioCounters(state);
}

// ---- Load and free, as a command of the command line does ---------------------------------

constexpr int kFreeDevices = 64;

// Load, then Shutdown and the notify loop idle: every entity freed (the loop destroys what was
// handed to it). Rounds of it, each timed whole.
void BM_ManagerLoadAndFree(benchmark::State& state) {
  const int nStreamIDs = static_cast<int>(state.range(0));
  if (PreparedHome(kFreeDevices, nStreamIDs) == nullptr) {
    state.SkipWithError("cannot prepare the database");
    return;
  }
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  auto* pLoop = Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance();
  pManager->Shutdown();
  pLoop->WaitIdle(10000);
  bool bComplete = true;
  Clock::duration load{};
  Clock::duration free{};
  for (auto _ : state) {
    const Clock::time_point tStart = Clock::now();
    bComplete = pManager->Load() && pManager->GetDeviceCount() == kFreeDevices;
    const Clock::time_point tLoaded = Clock::now();
    pManager->Shutdown();
    pLoop->WaitIdle(10000);
    const Clock::time_point tFreed = Clock::now();
    load += tLoaded - tStart;
    free += tFreed - tLoaded;
    if (!bComplete) {
      break;
    }
  }
  if (!bComplete) {
    state.SkipWithError("the load did not find every stored device");
    return;
  }
  const auto dIterations = static_cast<double>(state.iterations());
  state.counters["load_ms"] = 1000 * Seconds(load) / dIterations;
  state.counters["free_ms"] = 1000 * Seconds(free) / dIterations;
  Totals& totals = LoadTotals()[Key("load-and-free", nStreamIDs)];
  totals.dSeconds += Seconds(load + free);
  totals.dIterations += dIterations;
}
BENCHMARK(BM_ManagerLoadAndFree)
    ->Arg(1024)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// ---- The same SELECTs through the C API --------------------------------------------------

class CStatement {
 public:
  CStatement(sqlite3* pDB, const char* pszSQL) {
    if (sqlite3_prepare_v2(pDB, pszSQL, -1, &m_pStmt, nullptr) != SQLITE_OK) {
      m_pStmt = nullptr;
    }
  }
  ~CStatement() { sqlite3_finalize(m_pStmt); }
  CStatement(const CStatement&) = delete;
  CStatement& operator=(const CStatement&) = delete;

  bool IsValid() const { return m_pStmt != nullptr; }
  // Resets the statement and binds |iValue| to its one parameter.
  void Bind(int iValue) {
    sqlite3_reset(m_pStmt);
    sqlite3_bind_int(m_pStmt, 1, iValue);
  }
  bool Step() { return m_pStmt != nullptr && sqlite3_step(m_pStmt) == SQLITE_ROW; }
  int Int(int iColumn) const { return sqlite3_column_int(m_pStmt, iColumn); }
  std::string Text(int iColumn) const {
    const unsigned char* pText = sqlite3_column_text(m_pStmt, iColumn);
    return pText != nullptr ? std::string(reinterpret_cast<const char*>(pText)) : std::string();
  }

 private:
  sqlite3_stmt* m_pStmt = nullptr;
};

// The per-ID queries of a load, as Load words them ("%d") and with a bound parameter.
enum EQuery { kDeviceEvents, kGuard, kStreamIDs, kAlarmInputs, kAlarmInputEvents, kQueryCount };
struct QueryText {
  const char* pszFormatted;
  const char* pszBound;
};
constexpr QueryText kQueries[kQueryCount] = {
    {"SELECT * FROM DeviceEvent WHERE DeviceID = %d ORDER BY EventType ASC",
     "SELECT * FROM DeviceEvent WHERE DeviceID = ? ORDER BY EventType ASC"},
    {"SELECT * FROM DeviceGuard WHERE DeviceID = %d",
     "SELECT * FROM DeviceGuard WHERE DeviceID = ?"},
    {"SELECT * FROM TranscoderStreamIDInfo WHERE TranscoderDeviceID = %d",
     "SELECT * FROM TranscoderStreamIDInfo WHERE TranscoderDeviceID = ?"},
    {"SELECT * FROM AlarmInput WHERE TranscoderDeviceID = %d",
     "SELECT * FROM AlarmInput WHERE TranscoderDeviceID = ?"},
    {"SELECT e.* FROM AlarmInputEvent e JOIN AlarmInput a ON e.AlarmInputID = a.ID WHERE "
     "a.TranscoderDeviceID = %d ORDER BY e.AlarmInputID ASC, e.EventType ASC",
     "SELECT e.* FROM AlarmInputEvent e JOIN AlarmInput a ON e.AlarmInputID = a.ID WHERE "
     "a.TranscoderDeviceID = ? ORDER BY e.AlarmInputID ASC, e.EventType ASC"},
};

// Runs the queries of a load either on statements prepared once per load, reset and bound
// per ID (the bare loop), or on the ID formatted into the text and a statement prepared per
// query (as the table sessions do).
class CBareQueries {
 public:
  CBareQueries(sqlite3* pDB, bool bPerQuery) : m_pDB(pDB), m_bPerQuery(bPerQuery) {
    if (!bPerQuery) {
      for (const QueryText& struText : kQueries) {
        m_vecStatements.push_back(std::make_unique<CStatement>(pDB, struText.pszBound));
        m_bValid = m_bValid && m_vecStatements.back()->IsValid();
      }
    }
  }
  bool IsValid() const { return m_bValid; }

  template <class Fn>
  void Run(EQuery eQuery, int iValue, Fn fnRow) {
    if (m_bPerQuery) {
      char szStatement[500] = {};
      std::snprintf(szStatement, sizeof(szStatement), kQueries[eQuery].pszFormatted, iValue);
      CStatement statement(m_pDB, szStatement);
      m_bValid = m_bValid && statement.IsValid();
      while (statement.Step()) {
        fnRow(statement);
      }
      return;
    }
    CStatement& statement = *m_vecStatements[eQuery];
    statement.Bind(iValue);
    while (statement.Step()) {
      fnRow(statement);
    }
  }

 private:
  sqlite3* m_pDB;
  bool m_bPerQuery;
  bool m_bValid = true;
  std::vector<std::unique_ptr<CStatement>> m_vecStatements;
};

struct BareDevice {
  int iID;
  std::string strName;
  int iLoginMode;
  std::string strAddress;
  int iPort;
  std::string strUserName;
  std::string strUserPwd;
  std::string strServerID;
  std::string strSerialNo;
};

struct BareEvent {
  int iID;
  int iOwnerID;
  int iEventType;
  int arrValues[6];
};

struct BareStreamID {
  int iID;
  int iDeviceID;
  int iCameraID;
  int iIndex;
  std::string strName;
  std::string strStreamID;
};

struct BareAlarmInput {
  int iID;
  int iDeviceID;
  std::string strName;
  int iType;
  int iNumber;
  int iRelatedChanNo;
};

BareEvent EventOf(const CStatement& row) {
  return BareEvent{row.Int(0),
                   row.Int(1),
                   row.Int(2),
                   {row.Int(3), row.Int(4), row.Int(5), row.Int(6), row.Int(7), row.Int(8)}};
}

// Reads what Load reads, in its order: the devices, then per device its event rows, its guard
// row, its stream-ID rows, its alarm-input rows and per alarm input its event rows. Answers
// the number of rows, 0 when a statement did not prepare.
size_t BareLoad(sqlite3* pDB, bool bPerQuery) {
  CStatement devices(pDB, "SELECT * FROM TranscoderDevice ");
  CBareQueries queries(pDB, bPerQuery);
  if (!devices.IsValid() || !queries.IsValid()) {
    return 0;
  }
  std::vector<BareDevice> vecDevices;
  while (devices.Step()) {
    vecDevices.push_back(BareDevice{devices.Int(0), devices.Text(1), devices.Int(2),
                                    devices.Text(3), devices.Int(4), devices.Text(5),
                                    devices.Text(6), devices.Text(7), devices.Text(8)});
  }
  size_t nRows = vecDevices.size();
  for (const BareDevice& struDevice : vecDevices) {
    std::vector<BareEvent> vecEvents;
    queries.Run(kDeviceEvents, struDevice.iID,
                [&](const CStatement& row) { vecEvents.push_back(EventOf(row)); });
    int iGuard = 0;
    queries.Run(kGuard, struDevice.iID, [&](const CStatement& row) {
      iGuard = row.Int(1);
      ++nRows;
    });
    benchmark::DoNotOptimize(iGuard);
    std::vector<BareStreamID> vecStreamIDs;
    queries.Run(kStreamIDs, struDevice.iID, [&](const CStatement& row) {
      vecStreamIDs.push_back(
          BareStreamID{row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Text(4), row.Text(5)});
    });
    std::vector<BareAlarmInput> vecAlarmInputs;
    queries.Run(kAlarmInputs, struDevice.iID, [&](const CStatement& row) {
      vecAlarmInputs.push_back(
          BareAlarmInput{row.Int(0), row.Int(1), row.Text(2), row.Int(3), row.Int(4), row.Int(5)});
    });
    // the events of all the device's alarm inputs in one query, as the device loads them
    queries.Run(kAlarmInputEvents, struDevice.iID,
                [&](const CStatement& row) { vecEvents.push_back(EventOf(row)); });
    nRows += vecEvents.size() + vecStreamIDs.size() + vecAlarmInputs.size();
    benchmark::DoNotOptimize(vecEvents.data());
    benchmark::DoNotOptimize(vecStreamIDs.data());
    benchmark::DoNotOptimize(vecAlarmInputs.data());
  }
  return queries.IsValid() ? nRows : 0;
}

void RunBareLoad(benchmark::State& state, bool bPerQuery) {
  const int nDevices = static_cast<int>(state.range(0));
  const std::string* pHome = PreparedHome(nDevices);
  if (pHome == nullptr) {
    state.SkipWithError("cannot prepare the database");
    return;
  }
  sqlite3* pDB = nullptr;
  const std::string strPath = *pHome + "TranscoderDevice";
  if (sqlite3_open_v2(strPath.c_str(), &pDB, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(pDB);
    state.SkipWithError("cannot open the database");
    return;
  }
  // devices, their 11 event rows and guard row, stream IDs, alarm inputs and their events
  const size_t nExpected = static_cast<size_t>(nDevices) *
                           (1 + 11 + 1 + kStreamIDsPerDevice + 2 * kAlarmInputsPerDevice);
  size_t nRows = 0;
  CTimedParts timed;
  for (auto _ : state) {
    nRows = timed.Time([pDB, bPerQuery] { return BareLoad(pDB, bPerQuery); });
  }
  sqlite3_close(pDB);
  if (nRows != nExpected) {
    state.SkipWithError("the bare load did not read every stored row");
    return;
  }
  timed.Store(Key(bPerQuery ? "bare-per-query" : "bare", nDevices), state.iterations());
  state.counters["rows"] = static_cast<double>(nRows);
}

// Statements prepared once per load, one bound ID per query.
void BM_BareSqliteLoad(benchmark::State& state) { RunBareLoad(state, false); }
// The ID formatted into the text and the statement prepared per query, as the sessions do.
void BM_BareSqliteLoadPerQuery(benchmark::State& state) { RunBareLoad(state, true); }

// The bare loops run first so that the load can report its ratios to them.
BENCHMARK(BM_BareSqliteLoad)
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);
BENCHMARK(BM_BareSqliteLoadPerQuery)
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);
BENCHMARK(BM_ManagerLoad)
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

// ---- Notify throughput -------------------------------------------------------------------

// Counts records on the notify loop and wakes the poster once it has seen the target.
class CCountingObserver : public vorlan::IAbstractTranscoderDeviceManagerObserver {
 public:
  // Sets the number of records to wait for; call only while no record is on its way.
  void Arm(uint64_t nTarget) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bDone = false;
    m_nSeen = 0;
    m_nTarget = nTarget;
  }
  bool WaitAll(int iTimeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cvDone.wait_for(lock, std::chrono::milliseconds(iTimeoutMs),
                             [this] { return m_bDone; });
  }
  uint64_t Sum() const { return m_nSum; }

  // Only the notify loop's thread runs this; the lock is taken for the last record only.
  void UpdateTranscoderDeviceMgrState(const Param& struParam) override {
    m_nSum += struParam.DeviceID;
    if (++m_nSeen == m_nTarget) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_bDone = true;
      m_cvDone.notify_all();
    }
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cvDone;
  bool m_bDone = false;
  uint64_t m_nSeen = 0;  // the notify loop's; Arm writes it before the loop gets records
  uint64_t m_nTarget = 0;
  uint64_t m_nSum = 0;
};

void BM_NotifyThroughput(benchmark::State& state) {
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  auto* pLoop = Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance();
  pLoop->WaitIdle(10000);
  CCountingObserver observer;
  pManager->AddObserver(&observer);
  const int64_t nRecords = state.range(0);
  bool bAllSeen = true;
  for (auto _ : state) {
    state.PauseTiming();
    observer.Arm(static_cast<uint64_t>(nRecords));
    state.ResumeTiming();
    vorlan::IAbstractTranscoderDeviceManagerObserver::Param struParam;
    for (int64_t i = 0; i < nRecords; ++i) {
      struParam.Type = static_cast<int32_t>(i & 1);
      struParam.DeviceID = static_cast<vorlan::ID>(i & 63);
      pManager->PostNotify(struParam);
    }
    if (!observer.WaitAll(60000)) {
      bAllSeen = false;
      break;
    }
  }
  pManager->RemoveObserverSync(&observer);
  pLoop->WaitIdle(10000);
  if (!bAllSeen) {
    state.SkipWithError("the observer did not see every record");
    return;
  }
  benchmark::DoNotOptimize(observer.Sum());
  state.SetItemsProcessed(state.iterations() * nRecords);
}
BENCHMARK(BM_NotifyThroughput)
    ->Arg(kNotifyRecords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

void PrintRatios() {
  const auto find = [](const std::string& strKey) { return LoadSeconds(strKey); };
  const double dFree1024 = find("load-and-free/1024");
  const double dFree4096 = find("load-and-free/4096");
  if (dFree1024 > 0 && dFree4096 > 0) {
    std::printf(
        "load and free of 64 devices: 1024 stream IDs each %.1f ms, 4096 %.1f ms, growth "
        "%.2fx (linear: 4x)\n",
        1000 * dFree1024, 1000 * dFree4096, dFree4096 / dFree1024);
  }
  for (const char* pszClock : {"", "/cpu"}) {
    const double dLoad16 = find(std::string("load/16") + pszClock);
    const double dLoad64 = find(std::string("load/64") + pszClock);
    const double dBare16 = find(std::string("bare/16") + pszClock);
    const double dBare64 = find(std::string("bare/64") + pszClock);
    if (dLoad16 <= 0 || dLoad64 <= 0 || dBare16 <= 0 || dBare64 <= 0) {
      return;  // a filter left one of them out
    }
    const bool bWall = *pszClock == '\0';
    std::printf("%s: Load/bare 16 devices %.2fx, 64 devices %.2fx%s; Load(64)/Load(16) %.2fx%s\n",
                bWall ? "wall time" : "CPU time of all threads", dLoad16 / dBare16,
                dLoad64 / dBare64, bWall ? " (target <= 1.1x)" : "", dLoad64 / dLoad16,
                bWall ? " (target <= 4.5x)" : "");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchsupport::UseOwnTempFolder(argv[0]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatios();
  RemoveHomes();
  return 0;
}
