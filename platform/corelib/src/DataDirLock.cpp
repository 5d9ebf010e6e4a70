#include <Corelib/DataDirLock.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace Corelib {

namespace {

struct HeldLock {
  int iFd = -1;
  int nShares = 0;
  pid_t pid = 0;  // a child made by fork() finds its parent's entries: not its own lock
};

// The locks of this process by directory: a second flock on a new descriptor would conflict
// with the process's own first one.
std::mutex& RegistryMutex() {
  static std::mutex s_mutex;
  return s_mutex;
}

std::map<std::string, HeldLock>& Registry() {
  static std::map<std::string, HeldLock> s_mapHeld;
  return s_mapHeld;
}

std::string ErrnoText(const char* pszWhat) {
  return std::string(pszWhat) + ": " + std::strerror(errno);
}

// The process id in the lock file's text, 0 when it holds none.
int64_t ReadHolderPid(int iFd) {
  char szText[32] = {0};
  const ssize_t nRead = pread(iFd, szText, sizeof(szText) - 1, 0);
  if (nRead <= 0) {
    return 0;
  }
  char* pszEnd = nullptr;
  const long long llPid = std::strtoll(szText, &pszEnd, 10);
  return pszEnd != szText && llPid > 0 ? static_cast<int64_t>(llPid) : 0;
}

// The holder's id in the file. The file is the lock itself (others lock this inode), so it
// is written in place, not replaced; its text is only the holder's name.
bool WritePid(int iFd) {
  const std::string strPid = std::to_string(static_cast<long long>(getpid())) + "\n";
  return ftruncate(iFd, 0) == 0 &&
         pwrite(iFd, strPid.data(), strPid.size(), 0) == static_cast<ssize_t>(strPid.size());
}

}  // namespace

const char* CDataDirLock::FileName() { return "vorlan.lock"; }

CDataDirLock::~CDataDirLock() { Release(); }

CDataDirLock::EResult CDataDirLock::Acquire(const std::string& strDir, int64_t& iHolderPid,
                                            std::string& strProblem) {
  iHolderPid = 0;
  if (IsHeld()) {
    return EResult::kTaken;
  }
  char szReal[PATH_MAX] = {0};
  if (realpath(strDir.c_str(), szReal) == nullptr) {
    strProblem = ErrnoText(strDir.c_str());
    return EResult::kFailed;
  }
  const std::string strKey(szReal);
  std::lock_guard<std::mutex> guard(RegistryMutex());
  HeldLock& held = Registry()[strKey];
  if (held.nShares > 0 && held.pid != getpid()) {
    held = HeldLock();  // the descriptor stays the parent's
  }
  if (held.nShares == 0) {
    const std::string strPath = strKey + "/" + FileName();
    // Never through a symbolic link; not handed to programs this one starts.
    const int iFd = open(strPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (iFd < 0) {
      strProblem = ErrnoText(strPath.c_str());
      Registry().erase(strKey);
      return EResult::kFailed;
    }
    if (flock(iFd, LOCK_EX | LOCK_NB) != 0) {
      const int iError = errno;
      iHolderPid = ReadHolderPid(iFd);
      close(iFd);
      Registry().erase(strKey);
      if (iError == EWOULDBLOCK) {
        return EResult::kHeldElsewhere;
      }
      errno = iError;
      strProblem = ErrnoText(strPath.c_str());
      return EResult::kFailed;
    }
    // The lock is the flock, held now; the holder's name is only a courtesy to whoever finds
    // the directory taken. A full disk that cannot take it leaves the name out (others read
    // "unknown"), and the program that only reads the directory still runs.
    static_cast<void>(WritePid(iFd));
    held.iFd = iFd;
    held.pid = getpid();
  }
  ++held.nShares;
  m_strKey = strKey;
  return EResult::kTaken;
}

void CDataDirLock::Release() {
  if (!IsHeld()) {
    return;
  }
  std::lock_guard<std::mutex> guard(RegistryMutex());
  const auto it = Registry().find(m_strKey);
  m_strKey.clear();
  if (it == Registry().end() || --it->second.nShares > 0) {
    return;
  }
  // The file stays: removing it could let two programs lock two different files.
  // A failed truncation leaves only the holder's name behind; the lock ends all the same.
  const int iTruncated = ftruncate(it->second.iFd, 0);
  static_cast<void>(iTruncated);
  close(it->second.iFd);
  Registry().erase(it);
}

}  // namespace Corelib
