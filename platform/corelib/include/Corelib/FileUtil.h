#pragma once

#include <Corelib/CorelibExport.h>

#include <cstddef>
#include <string>

namespace Corelib {
namespace FileUtil {

// The data directory, UTF-8, always ending with '/': the value of the environment
// variable VORLAN_HOME when it is set and not empty, else the directory of the running
// executable. Callers append file names directly.
CORELIB_EXPORT std::string GetCurExeDirUtf8();

// The step at which a whole-file write or read failed, with the OS error (errno; 0 for a
// step that is no system call). Callers turn it into their own text.
struct FileFailure {
  enum EStep {
    kNone,
    kIsLink,          // the path is a symbolic link (also a dangling one)
    kNotRegularFile,  // a directory, FIFO, device or socket
    kCreateTemporary,
    kWrite,
    kSync,
    kSizeCheck,  // the written file does not hold every byte
    kRename,
    kSyncFolder,
    kOpen,
    kTooLarge,
    kRead,
  };
  EStep eStep = kNone;
  int iErrno = 0;
};

// Replaces the file at |strPath| with |strContent|, whole or not at all: the bytes go to a
// new temporary file in the same folder (mode |uMode|), every write is checked, the file is
// synced and its size checked, then it is renamed over |strPath| and the folder is synced.
// Until the rename the old file stays as it was; on any failure the temporary file is
// removed. A symbolic link at |strPath| is refused (its target is never touched), as is
// anything but a regular file.
// Writes all |nSize| bytes to |iFd|, again after an interrupted write. A write that takes no
// byte (a full disk) or fails ends in false, never in a short file taken for a whole one; the
// reason (errno; ENOSPC for a write that took nothing) goes to |pErrno| when given.
CORELIB_EXPORT bool WriteAll(int iFd, const void* pData, size_t nSize, int* pErrno = nullptr);

CORELIB_EXPORT bool ReplaceFileWhole(const std::string& strPath, const std::string& strContent,
                                     unsigned uMode, FileFailure& failure);
// The same for the |nSize| bytes at |pData|: a large content needs no copy of its own.
CORELIB_EXPORT bool ReplaceFileWhole(const std::string& strPath, const char* pData, size_t nSize,
                                     unsigned uMode, FileFailure& failure);

// Appends |strContent| to the file at |strPath| (made with mode |uMode| when missing) in one
// checked write, then syncs it, so that a reader never sees part of it. A symbolic link at
// |strPath| is refused (never written through), as is anything but a regular file.
CORELIB_EXPORT bool AppendWhole(const std::string& strPath, const std::string& strContent,
                                unsigned uMode, FileFailure& failure);

// Reads the regular file at |strPath| when it holds at most |nMaxBytes| bytes. A FIFO,
// device or directory is refused without blocking and without reading from it; no more
// than |nMaxBytes| + 1 bytes are ever read.
CORELIB_EXPORT bool ReadRegularFile(const std::string& strPath, size_t nMaxBytes,
                                    std::string& strContent, FileFailure& failure);
// The same for a file the program wrote itself (ReplaceFileWhole never writes through a
// link): a symbolic link at |strPath| is refused (kIsLink, also a dangling one), never
// followed, as the writer refuses it.
CORELIB_EXPORT bool ReadOwnRegularFile(const std::string& strPath, size_t nMaxBytes,
                                       std::string& strContent, FileFailure& failure);

}  // namespace FileUtil
}  // namespace Corelib
