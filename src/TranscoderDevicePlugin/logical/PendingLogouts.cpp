/*
 * Keeps the logouts that could not run in a list guarded by a mutex. On request it runs them
 * together with the caller's logouts on parallel threads, and joins every thread before returning.
 * Each logout clears its stream sources first, because that step needs the login to still be open.
 */
#include "PendingLogouts.h"

#include <DevNetKit/DevNetKit.h>

#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "StreamConfigExchange.h"

namespace TranscoderDevicePlugin {
namespace details {
namespace {

std::mutex g_mutex;
std::vector<PendingLogout> g_vecKept;

}  // namespace

void RunLogout(const PendingLogout& struLogout) {
  if (!struLogout.vecReleaseStreamIDs.empty()) {
    std::vector<int32_t> vecStatus;
    ClearStreamSources(struLogout.lUserID, struLogout.vecReleaseStreamIDs, vecStatus);
  }
  DNK_Logout(struLogout.lUserID);
}

void KeepPendingLogout(PendingLogout struLogout) {
  if (struLogout.lUserID == -1) {
    return;
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  g_vecKept.push_back(std::move(struLogout));
}

void RunPendingLogouts(std::vector<PendingLogout> vecLogouts) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (PendingLogout& struKept : g_vecKept) {
      vecLogouts.push_back(std::move(struKept));
    }
    g_vecKept.clear();
  }
  std::vector<std::thread> vecThreads;
  for (const PendingLogout& struLogout : vecLogouts) {
    if (struLogout.lUserID == -1) {
      continue;
    }
    try {
      // The lambda holds a reference into vecLogouts, which is not resized once this loop starts,
      // so the reference stays valid until the joins below.
      vecThreads.emplace_back([&struLogout] { RunLogout(struLogout); });
    } catch (const std::system_error&) {
      RunLogout(struLogout);  // no thread to spare: this one waits its turn
    }
  }
  for (std::thread& thread : vecThreads) {
    thread.join();
  }
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
