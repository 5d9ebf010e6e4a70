#pragma once
// The operation log's file: one handle kept open between batches, appended to with one write
// per batch. Not thread-safe: its owner serialises the calls.

#include <cstddef>
#include <string>

namespace PanelModel {
namespace details {

class COperationLogFile {
 public:
  COperationLogFile() = default;
  ~COperationLogFile();
  COperationLogFile(const COperationLogFile&) = delete;
  COperationLogFile& operator=(const COperationLogFile&) = delete;

  // Appends |nSize| bytes to the file at |strPath|, created when missing. The handle is
  // opened afresh when the path changed or no longer names the open file (removed, rotated).
  // False with |iError| (an errno value) when the file could not be opened or written; the
  // next call tries again.
  bool Append(const std::string& strPath, const char* pData, size_t nSize, int& iError);

 private:
  bool EnsureOpen(const std::string& strPath);
  bool PathNamesOpenFile() const;
  void Close();

  std::string m_strPath;
  int m_iFd = -1;
};

}  // namespace details
}  // namespace PanelModel
