#pragma once
// The timing of one benchmark round whose iterations each run the floor and the operation:
// the operation's time is the iteration's (manual time), the floor's a counter, and the
// round goes to the floor report.
// Thread rules: the benchmark thread only.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "FloorReport.h"

namespace benchsupport {

class CFloorTimer {
 public:
  CFloorTimer(benchmark::State& state, std::string strOperation)
      : m_state(state), m_strOperation(std::move(strOperation)) {}
  CFloorTimer(const CFloorTimer&) = delete;
  CFloorTimer& operator=(const CFloorTimer&) = delete;

  // Times |fn|, a run of the floor; false when it failed.
  template <class Fn>
  bool Floor(Fn&& fn) {
    const auto tStart = std::chrono::steady_clock::now();
    const bool bOk = fn();
    m_dFloorSeconds += Seconds(tStart);
    return bOk;
  }

  // Times |fn|, a run of the operation, as the iteration's time; false when it failed.
  template <class Fn>
  bool Operation(Fn&& fn) {
    const auto tStart = std::chrono::steady_clock::now();
    const bool bOk = fn();
    const double dSeconds = Seconds(tStart);
    m_dOperationSeconds += dSeconds;
    m_state.SetIterationTime(dSeconds);
    return bOk;
  }

  // The round's counters (floor_ms, x_floor) and its entry in the floor report.
  void Finish(int64_t nSize) {
    const auto nIterations = static_cast<double>(m_state.iterations());
    if (nIterations == 0 || m_dFloorSeconds == 0) {
      return;
    }
    m_state.counters["floor_ms"] = 1000 * m_dFloorSeconds / nIterations;
    m_state.counters["x_floor"] = m_dOperationSeconds / m_dFloorSeconds;
    RecordRound(m_strOperation, nSize, 1000 * m_dOperationSeconds / nIterations,
                1000 * m_dFloorSeconds / nIterations);
  }

 private:
  static double Seconds(std::chrono::steady_clock::time_point tStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count();
  }

  benchmark::State& m_state;
  std::string m_strOperation;
  double m_dFloorSeconds = 0;
  double m_dOperationSeconds = 0;
};

}  // namespace benchsupport
