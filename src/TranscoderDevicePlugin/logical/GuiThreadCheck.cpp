#include "GuiThreadCheck.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace TranscoderDevicePlugin {
namespace {

// Set while the library is loaded, which the host does on its GUI thread.
const std::thread::id g_idLoadingThread = std::this_thread::get_id();

}  // namespace

bool IsGuiThread() {
  if (const QCoreApplication* pApplication = QCoreApplication::instance()) {
    return QThread::currentThread() == pApplication->thread();
  }
  return std::this_thread::get_id() == g_idLoadingThread;
}

namespace details {

void OnNotGuiThread(const char* pszFunction, const char* pszFile, int iLine) {
  // stderr, not the log: the process ends here, before a logger could flush.
  std::fprintf(stderr, "%s:%d: %s runs on the GUI thread only, called from another thread\n",
               pszFile, iLine, pszFunction);
  std::fflush(stderr);
  std::abort();
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
