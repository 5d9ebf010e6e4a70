/*
 * Puts the disk behind IHealthFileSystem: appends and whole replacements go to Corelib::FileUtil,
 * sizes come from lstat and renames from std::rename, and a failed rename is reported in a
 * FileFailure with its step and errno. Append notes the regular file's size before writing, so
 * that a failure at the write or sync step can cut the file back to it.
 */
#include "HealthFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace TranscoderDevicePlugin {

namespace {

using Corelib::FileUtil::FileFailure;

// Cuts the regular file at |strPath| back to |llSize| bytes when it holds more; never through
// a link.
void CutBack(const std::string& strPath, off_t llSize) {
  // O_NOFOLLOW makes open fail on a symbolic link, so no link target is ever cut, and O_NONBLOCK
  // keeps open from waiting on a FIFO; when open fails, nothing is cut.
  const int iFd = open(strPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (iFd < 0) {
    return;
  }
  struct stat info {};
  // Only a regular file that has grown past the old size is cut; fsync carries the cut to the disk
  // before the descriptor is closed.
  if (fstat(iFd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > llSize &&
      ftruncate(iFd, llSize) == 0) {
    fsync(iFd);
  }
  close(iFd);
}

}  // namespace

bool CHealthDiskFileSystem::Append(const std::string& strPath, const std::string& strData,
                                   unsigned uMode, FileFailure& failure) {
  struct stat info {};
  // lstat rather than stat, so a link, a missing file or anything else that is not a regular file
  // counts as 0 bytes; for example, a file first made by this append and then failing is cut back
  // to empty.
  const off_t llBefore =
      lstat(strPath.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? info.st_size : 0;
  if (Corelib::FileUtil::AppendWhole(strPath, strData, uMode, failure)) {
    return true;
  }
  // Only failures at the write and sync steps lead to a cut.
  if (failure.eStep == FileFailure::kWrite || failure.eStep == FileFailure::kSync) {
    CutBack(strPath, llBefore);
  }
  return false;
}

bool CHealthDiskFileSystem::Replace(const std::string& strPath, const std::string& strData,
                                    unsigned uMode, FileFailure& failure) {
  return Corelib::FileUtil::ReplaceFileWhole(strPath, strData, uMode, failure);
}

qint64 CHealthDiskFileSystem::SizeOf(const std::string& strPath) {
  struct stat info {};
  if (lstat(strPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return -1;
  }
  return static_cast<qint64>(info.st_size);
}

bool CHealthDiskFileSystem::Rename(const std::string& strFrom, const std::string& strTo,
                                   FileFailure& failure) {
  failure = FileFailure();
  if (std::rename(strFrom.c_str(), strTo.c_str()) != 0) {
    failure.eStep = FileFailure::kRename;
    failure.iErrno = errno;
    return false;
  }
  return true;
}

}  // namespace TranscoderDevicePlugin
