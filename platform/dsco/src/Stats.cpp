/*
 * Keeps six process-wide 64-bit counters that the Count functions increment atomically from any
 * thread and that ReadStats copies into a DSCO_STATS.
 */
#include "Stats.h"

#include <atomic>

namespace Dsco {
namespace {
std::atomic<uint64_t> g_qwSent{0};
std::atomic<uint64_t> g_qwReceived{0};
std::atomic<uint64_t> g_qwDropped{0};
std::atomic<uint64_t> g_qwReports{0};
std::atomic<uint64_t> g_qwHeldBack{0};
std::atomic<uint64_t> g_qwMovesConfirmed{0};
}  // namespace

void CountSent() { ++g_qwSent; }
void CountReceived() { ++g_qwReceived; }
void CountDropped() { ++g_qwDropped; }
void CountReport() { ++g_qwReports; }
void CountHeldBack() { ++g_qwHeldBack; }
void CountMoveConfirmed() { ++g_qwMovesConfirmed; }

// Each counter is loaded separately, so the copied values need not come from one single instant.
void ReadStats(DSCO_STATS& struOut) {
  struOut.qwSent = g_qwSent.load();
  struOut.qwReceived = g_qwReceived.load();
  struOut.qwDropped = g_qwDropped.load();
  struOut.qwReports = g_qwReports.load();
  struOut.qwHeldBack = g_qwHeldBack.load();
  struOut.qwMovesConfirmed = g_qwMovesConfirmed.load();
}

}  // namespace Dsco
