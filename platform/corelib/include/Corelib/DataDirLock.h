#pragma once
// One program writes a data directory at a time: an advisory lock (flock) on the file
// "vorlan.lock" in the directory, which names the process that holds it. The lock belongs to
// the process: every CDataDirLock of one process on one directory shares it, and it ends with
// the last of them or with the process (a crashed holder leaves no stale lock). Thread-safe.

#include <Corelib/CorelibExport.h>

#include <cstdint>
#include <string>

namespace Corelib {

class CORELIB_EXPORT CDataDirLock {
 public:
  enum class EResult {
    kTaken,          // this process holds the lock
    kHeldElsewhere,  // another process holds it
    kFailed,         // the lock file could not be opened or locked
  };

  CDataDirLock() = default;
  ~CDataDirLock();
  CDataDirLock(const CDataDirLock&) = delete;
  CDataDirLock& operator=(const CDataDirLock&) = delete;

  // Takes the lock of the directory |strDir| for this object (again kTaken when it holds
  // it already). On kHeldElsewhere |iHolderPid| is the holder's process id (0 when its file
  // does not tell); on kFailed |strProblem| says why.
  EResult Acquire(const std::string& strDir, int64_t& iHolderPid, std::string& strProblem);
  // Gives this object's share of the lock back; the lock ends with the process's last share.
  void Release();
  bool IsHeld() const { return !m_strKey.empty(); }

  // The name of the lock file in a data directory.
  static const char* FileName();

 private:
  std::string m_strKey;  // the directory's real path while held
};

}  // namespace Corelib
