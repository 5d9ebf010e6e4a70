/*
 * Collects benchmark rounds in a map keyed by operation and size. RecordRound appends one round's
 * times and their ratio, and PrintFloorReport prints one summary line per key. Because the map
 * orders keys by operation and then by size, the first entry of each operation is its smallest
 * size, which serves as the baseline for growth.
 */
#include "FloorReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace benchsupport {
namespace {

struct Rounds {
  std::vector<double> vecOperationMs;
  std::vector<double> vecFloorMs;
  std::vector<double> vecRatio;
};

// The function-local static is created on first use and holds every round until the program ends.
std::map<std::pair<std::string, int64_t>, Rounds>& AllRounds() {
  static std::map<std::pair<std::string, int64_t>, Rounds> s_mapRounds;
  return s_mapRounds;
}

// The values are taken by copy, so sorting leaves the recorded rounds in order. {3, 1, 2} gives 2
// and {4, 1, 3, 2} gives 2.5. Callers pass only non-empty vectors.
double Median(std::vector<double> vecValues) {
  std::sort(vecValues.begin(), vecValues.end());
  const size_t n = vecValues.size();
  return n % 2 == 1 ? vecValues[n / 2] : (vecValues[n / 2 - 1] + vecValues[n / 2]) / 2;
}

}  // namespace

void RecordRound(const std::string& strOperation, int64_t nSize, double dOperationMs,
                 double dFloorMs) {
  Rounds& rounds = AllRounds()[{strOperation, nSize}];
  rounds.vecOperationMs.push_back(dOperationMs);
  rounds.vecFloorMs.push_back(dFloorMs);
  // A round whose floor took no time gets a ratio of 0 instead of a division by zero.
  rounds.vecRatio.push_back(dFloorMs > 0 ? dOperationMs / dFloorMs : 0);
}

void PrintFloorReport() {
  std::printf("\n%-28s %6s %8s %17s %8s %7s %14s %8s\n", "operation", "size", "median",
              "spread (min-max)", "floor", "ratio", "ratio spread", "growth");
  std::map<std::string, double> mapSmallest;
  for (const auto& entry : AllRounds()) {
    const Rounds& rounds = entry.second;
    if (rounds.vecOperationMs.empty()) {
      continue;
    }
    const double dMedian = Median(rounds.vecOperationMs);
    const auto pairSpread =
        std::minmax_element(rounds.vecOperationMs.begin(), rounds.vecOperationMs.end());
    const auto pairRatio = std::minmax_element(rounds.vecRatio.begin(), rounds.vecRatio.end());
    char szGrowth[16] = "";
    // The first, smallest size of an operation leaves growth blank. Later sizes divide their
    // median by its median; for example, 30 ms against 12 ms prints "2.50x".
    const auto itSmallest = mapSmallest.find(entry.first.first);
    if (itSmallest == mapSmallest.end()) {
      mapSmallest[entry.first.first] = dMedian;
    } else {
      std::snprintf(szGrowth, sizeof(szGrowth), "%.2fx", dMedian / itSmallest->second);
    }
    std::printf("%-28s %6lld %6.1fms %7.1f-%7.1fms %6.1fms %6.2fx %6.2f-%5.2fx %8s\n",
                entry.first.first.c_str(), static_cast<long long>(entry.first.second), dMedian,
                *pairSpread.first, *pairSpread.second, Median(rounds.vecFloorMs),
                Median(rounds.vecRatio), *pairRatio.first, *pairRatio.second, szGrowth);
  }
}

}  // namespace benchsupport
