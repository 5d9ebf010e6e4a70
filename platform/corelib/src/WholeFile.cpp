// Whole-file writes that never leave a cut file in place of a good one, and reads of regular
// files with a bound.

#include <Corelib/FileUtil.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace Corelib {
namespace FileUtil {

namespace {

bool Fail(FileFailure& failure, FileFailure::EStep eStep, int iErrno) {
  failure.eStep = eStep;
  failure.iErrno = iErrno;
  return false;
}

std::string FolderOf(const std::string& strPath) {
  const size_t iSlash = strPath.rfind('/');
  if (iSlash == std::string::npos) {
    return ".";
  }
  return iSlash == 0 ? "/" : strPath.substr(0, iSlash);
}

std::string NameOf(const std::string& strPath) {
  const size_t iSlash = strPath.rfind('/');
  return iSlash == std::string::npos ? strPath : strPath.substr(iSlash + 1);
}

// What may be replaced: nothing yet, or a regular file. A link is refused, not followed.
bool CheckTarget(const std::string& strPath, FileFailure& failure) {
  struct stat info {};
  if (lstat(strPath.c_str(), &info) != 0) {
    return errno == ENOENT || Fail(failure, FileFailure::kOpen, errno);
  }
  if (S_ISLNK(info.st_mode)) {
    return Fail(failure, FileFailure::kIsLink, 0);
  }
  return S_ISREG(info.st_mode) || Fail(failure, FileFailure::kNotRegularFile, 0);
}

// The rename is on disk only once the folder's entry is.
bool SyncFolder(const std::string& strFolder, FileFailure& failure) {
  const int iFolder = open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (iFolder < 0) {
    return Fail(failure, FileFailure::kSyncFolder, errno);
  }
  // Some file systems cannot sync a folder at all (EINVAL); nothing more can be done there.
  const bool bSynced = fsync(iFolder) == 0 || errno == EINVAL;
  const int iErrno = errno;
  close(iFolder);
  return bSynced || Fail(failure, FileFailure::kSyncFolder, iErrno);
}

bool ReadBounded(int iFd, size_t nMaxBytes, std::string& strContent, FileFailure& failure) {
  std::vector<char> vecChunk(64 * 1024);
  for (;;) {
    const ssize_t iRead = read(iFd, vecChunk.data(), vecChunk.size());
    if (iRead < 0 && errno == EINTR) {
      continue;
    }
    if (iRead < 0) {
      return Fail(failure, FileFailure::kRead, errno);
    }
    if (iRead == 0) {
      return true;
    }
    strContent.append(vecChunk.data(), static_cast<size_t>(iRead));
    if (strContent.size() > nMaxBytes) {
      strContent.clear();  // the file grew while it was read
      return Fail(failure, FileFailure::kTooLarge, 0);
    }
  }
}

}  // namespace

bool WriteAll(int iFd, const void* pData, size_t nSize, int* pErrno) {
  const char* pNext = static_cast<const char*>(pData);
  while (nSize > 0) {
    const ssize_t iWritten = write(iFd, pNext, nSize);
    if (iWritten < 0 && errno == EINTR) {
      continue;
    }
    if (iWritten <= 0) {
      if (pErrno != nullptr) {
        *pErrno = iWritten < 0 ? errno : ENOSPC;
      }
      return false;
    }
    pNext += iWritten;
    nSize -= static_cast<size_t>(iWritten);
  }
  return true;
}

bool ReplaceFileWhole(const std::string& strPath, const std::string& strContent, unsigned uMode,
                      FileFailure& failure) {
  return ReplaceFileWhole(strPath, strContent.data(), strContent.size(), uMode, failure);
}

bool ReplaceFileWhole(const std::string& strPath, const char* pData, size_t nSize, unsigned uMode,
                      FileFailure& failure) {
  failure = FileFailure();
  if (!CheckTarget(strPath, failure)) {
    return false;
  }
  const std::string strFolder = FolderOf(strPath);
  std::string strTemplate = strFolder + "/." + NameOf(strPath) + ".XXXXXX";
  const int iFd = mkostemp(&strTemplate[0], O_CLOEXEC);  // mode 0600, a name of its own
  if (iFd < 0) {
    return Fail(failure, FileFailure::kCreateTemporary, errno);
  }
  FileFailure::EStep eFailed = FileFailure::kNone;
  int iErrno = 0;
  struct stat info {};
  if (fchmod(iFd, uMode) != 0) {
    eFailed = FileFailure::kCreateTemporary;
    iErrno = errno;
  } else if (!WriteAll(iFd, pData, nSize, &iErrno)) {
    eFailed = FileFailure::kWrite;
  } else if (fsync(iFd) != 0) {
    eFailed = FileFailure::kSync;
    iErrno = errno;
  } else if (fstat(iFd, &info) != 0) {
    eFailed = FileFailure::kSizeCheck;
    iErrno = errno;
  } else if (static_cast<uint64_t>(info.st_size) != nSize) {
    eFailed = FileFailure::kSizeCheck;
  }
  // A file system may report a failed write only when the file is closed.
  if (close(iFd) != 0 && eFailed == FileFailure::kNone) {
    eFailed = FileFailure::kWrite;
    iErrno = errno;
  }
  if (eFailed == FileFailure::kNone && rename(strTemplate.c_str(), strPath.c_str()) != 0) {
    eFailed = FileFailure::kRename;
    iErrno = errno;
  }
  if (eFailed != FileFailure::kNone) {
    unlink(strTemplate.c_str());
    return Fail(failure, eFailed, iErrno);
  }
  return SyncFolder(strFolder, failure);
}

bool AppendWhole(const std::string& strPath, const std::string& strContent, unsigned uMode,
                 FileFailure& failure) {
  failure = FileFailure();
  if (!CheckTarget(strPath, failure)) {
    return false;
  }
  // O_NOFOLLOW: a link put in place after the check is refused as well.
  const int iFd = open(strPath.c_str(),
                       O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, uMode);
  if (iFd < 0) {
    return Fail(failure, errno == ELOOP ? FileFailure::kIsLink : FileFailure::kOpen, errno);
  }
  FileFailure::EStep eFailed = FileFailure::kNone;
  int iErrno = 0;
  struct stat info {};
  if (fstat(iFd, &info) != 0 || !S_ISREG(info.st_mode)) {
    eFailed = FileFailure::kNotRegularFile;
  } else if (!WriteAll(iFd, strContent.data(), strContent.size(), &iErrno)) {
    eFailed = FileFailure::kWrite;
  } else if (fsync(iFd) != 0) {
    eFailed = FileFailure::kSync;
    iErrno = errno;
  }
  if (close(iFd) != 0 && eFailed == FileFailure::kNone) {
    eFailed = FileFailure::kWrite;
    iErrno = errno;
  }
  return eFailed == FileFailure::kNone || Fail(failure, eFailed, iErrno);
}

namespace {

bool ReadRegular(const std::string& strPath, size_t nMaxBytes, bool bFollowLinks,
                 std::string& strContent, FileFailure& failure) {
  failure = FileFailure();
  strContent.clear();
  // Looked at before it is opened: opening a FIFO for reading would wait for a writer.
  struct stat info {};
  if ((bFollowLinks ? stat(strPath.c_str(), &info) : lstat(strPath.c_str(), &info)) != 0) {
    return Fail(failure, FileFailure::kOpen, errno);
  }
  if (S_ISLNK(info.st_mode)) {
    return Fail(failure, FileFailure::kIsLink, 0);
  }
  if (!S_ISREG(info.st_mode)) {
    return Fail(failure, FileFailure::kNotRegularFile, 0);
  }
  // Non-blocking, and checked again on the open file, in case the path changed meanwhile
  // (O_NOFOLLOW: a link put in place after the check is refused as well).
  const int iFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (bFollowLinks ? 0 : O_NOFOLLOW);
  const int iFd = open(strPath.c_str(), iFlags);
  if (iFd < 0) {
    return Fail(failure,
                errno == ELOOP && !bFollowLinks ? FileFailure::kIsLink : FileFailure::kOpen, errno);
  }
  bool bOk = false;
  if (fstat(iFd, &info) != 0) {
    Fail(failure, FileFailure::kRead, errno);
  } else if (!S_ISREG(info.st_mode)) {
    Fail(failure, FileFailure::kNotRegularFile, 0);
  } else if (static_cast<uint64_t>(info.st_size) > nMaxBytes) {
    Fail(failure, FileFailure::kTooLarge, 0);
  } else {
    strContent.reserve(static_cast<size_t>(info.st_size));
    bOk = ReadBounded(iFd, nMaxBytes, strContent, failure);
  }
  close(iFd);
  return bOk;
}

}  // namespace

bool ReadRegularFile(const std::string& strPath, size_t nMaxBytes, std::string& strContent,
                     FileFailure& failure) {
  return ReadRegular(strPath, nMaxBytes, true, strContent, failure);
}

bool ReadOwnRegularFile(const std::string& strPath, size_t nMaxBytes, std::string& strContent,
                        FileFailure& failure) {
  return ReadRegular(strPath, nMaxBytes, false, strContent, failure);
}

}  // namespace FileUtil
}  // namespace Corelib
