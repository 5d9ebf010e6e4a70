#include "BenchTempFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

namespace benchsupport {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "vorlan-bench-";
// Held locked (flock) by the running program; free once it has ended, however it ended.
constexpr const char* kOwnerLock = ".owner";
// A folder without its lock yet is being made: left alone this long.
constexpr auto kMakingGrace = std::chrono::minutes(1);

std::string g_strFolder;
int g_arrSignalPipe[2] = {-1, -1};

void RemoveOwnFolder() {
  if (!g_strFolder.empty()) {
    std::error_code error;
    fs::remove_all(g_strFolder, error);
  }
}

// Only what a signal handler may do: one write. The folder is removed on a thread of its own.
extern "C" void OnEndingSignal(int iSignal) {
  const auto bySignal = static_cast<unsigned char>(iSignal);
  const int iSavedErrno = errno;
  [[maybe_unused]] const ssize_t nWritten = ::write(g_arrSignalPipe[1], &bySignal, 1);
  errno = iSavedErrno;
}

// Waits for an ending signal, removes the folder and ends the program as the signal would.
void RemoveOnEndingSignal() {
  unsigned char bySignal = 0;
  ssize_t nRead = 0;
  do {
    nRead = ::read(g_arrSignalPipe[0], &bySignal, 1);
  } while (nRead < 0 && errno == EINTR);
  if (nRead != 1) {
    return;
  }
  RemoveOwnFolder();
  std::signal(bySignal, SIG_DFL);
  std::raise(bySignal);
}

// Whether the folder's owner has ended: its lock can be taken (or, without a lock, the folder
// is old enough not to be in the making).
bool IsAbandoned(const fs::path& pathFolder) {
  const std::string strLock = (pathFolder / kOwnerLock).string();
  const int iLock = ::open(strLock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (iLock < 0) {
    const bool bNoLock = errno == ENOENT;
    std::error_code error;
    const auto tChanged = fs::last_write_time(pathFolder, error);
    return bNoLock && !error && fs::file_time_type::clock::now() - tChanged > kMakingGrace;
  }
  const bool bFree = ::flock(iLock, LOCK_EX | LOCK_NB) == 0;
  ::close(iLock);
  return bFree;
}

void RemoveAbandonedFolders(const fs::path& pathBase) {
  std::error_code error;
  for (fs::directory_iterator it(pathBase, fs::directory_options::skip_permission_denied, error);
       !error && it != fs::directory_iterator(); it.increment(error)) {
    const fs::path& pathEntry = it->path();
    std::error_code statusError;
    if (pathEntry.filename().string().rfind(kPrefix, 0) != 0 ||
        !fs::is_directory(it->symlink_status(statusError)) || !IsAbandoned(pathEntry)) {
      continue;
    }
    std::error_code removeError;
    fs::remove_all(pathEntry, removeError);
  }
}

// The lock is taken under a name of its own and then renamed, so that no other program finds
// it free in between.
bool TakeOwnerLock(const std::string& strFolder) {
  const std::string strTaking = strFolder + "/.owner-taking";
  const int iLock =
      ::open(strTaking.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (iLock < 0) {
    return false;
  }
  if (::flock(iLock, LOCK_EX | LOCK_NB) != 0 ||
      ::rename(strTaking.c_str(), (strFolder + "/" + kOwnerLock).c_str()) != 0) {
    ::close(iLock);
    return false;
  }
  return true;  // held open, and so locked, until the process ends
}

void RemoveOnSignals() {
  if (::pipe2(g_arrSignalPipe, O_CLOEXEC) != 0) {
    return;
  }
  std::thread(RemoveOnEndingSignal).detach();
  struct sigaction struAction {};
  struAction.sa_handler = OnEndingSignal;
  sigemptyset(&struAction.sa_mask);
  struAction.sa_flags = SA_RESTART;
  for (int iSignal : {SIGINT, SIGTERM, SIGHUP}) {
    sigaction(iSignal, &struAction, nullptr);
  }
}

}  // namespace

std::string UseOwnTempFolder(const char* szProgram) {
  if (!g_strFolder.empty()) {
    return g_strFolder;
  }
  std::error_code error;
  const fs::path pathBase = fs::temp_directory_path(error);
  if (error) {
    return std::string();
  }
  RemoveAbandonedFolders(pathBase);
  const std::string strProgram =
      szProgram != nullptr ? fs::path(szProgram).filename().string() : "bench";
  std::string strTemplate = (pathBase / (kPrefix + strProgram + "-XXXXXX")).string();
  if (::mkdtemp(strTemplate.data()) == nullptr) {
    return std::string();
  }
  if (!TakeOwnerLock(strTemplate)) {
    fs::remove_all(strTemplate, error);
    return std::string();
  }
  g_strFolder = strTemplate;
  std::atexit(RemoveOwnFolder);
  RemoveOnSignals();
  ::setenv("TMPDIR", g_strFolder.c_str(), 1);
  return g_strFolder;
}

}  // namespace benchsupport
