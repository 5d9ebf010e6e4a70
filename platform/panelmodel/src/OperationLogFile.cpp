#include "OperationLogFile.h"

#include <Corelib/FileUtil.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace PanelModel {
namespace details {

COperationLogFile::~COperationLogFile() { Close(); }

bool COperationLogFile::Append(const std::string& strPath, const char* pData, size_t nSize,
                               int& iError) {
  iError = 0;
  if (!EnsureOpen(strPath)) {
    iError = errno;
    return false;
  }
  if (!Corelib::FileUtil::WriteAll(m_iFd, pData, nSize, &iError)) {
    Close();  // opened afresh by the next batch
    return false;
  }
  return true;
}

bool COperationLogFile::EnsureOpen(const std::string& strPath) {
  if (m_iFd >= 0 && m_strPath == strPath && PathNamesOpenFile()) {
    return true;
  }
  Close();
  // Never through a symbolic link: the log is only ever a file of the data directory.
  m_iFd = open(strPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
  m_strPath = strPath;
  return m_iFd >= 0;
}

// Two status calls per batch instead of an existence check per line: a removed file is made
// again, and after a rotation (renamed, a new file in its place) the new file is written.
bool COperationLogFile::PathNamesOpenFile() const {
  struct stat struPath {};
  struct stat struOpen {};
  return lstat(m_strPath.c_str(), &struPath) == 0 && fstat(m_iFd, &struOpen) == 0 &&
         struPath.st_dev == struOpen.st_dev && struPath.st_ino == struOpen.st_ino;
}

void COperationLogFile::Close() {
  if (m_iFd >= 0) {
    close(m_iFd);
    m_iFd = -1;
  }
}

}  // namespace details
}  // namespace PanelModel
