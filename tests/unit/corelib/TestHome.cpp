/*
 * Gives each CTestHome a unique directory under the system temporary path and points VORLAN_HOME
 * at it. On destruction the previous value is put back, or the variable is unset if there was
 * none, and the directory is removed. ReadWholeFile returns a file's bytes, or an empty string if
 * it cannot be opened.
 */
#include "TestHome.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

CTestHome::CTestHome() {
  if (const char* pszOld = std::getenv("VORLAN_HOME")) {
    m_bHadOldHome = true;
    m_strOldHome = pszOld;
  }
  // mkdtemp replaces the trailing XXXXXX in place, so the path is copied into a writable,
  // NUL-terminated buffer first.
  std::string strTemplate = (std::filesystem::temp_directory_path() / "corelib-test-XXXXXX");
  std::vector<char> buffer(strTemplate.begin(), strTemplate.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  m_strDir = std::string(buffer.data()) + "/";
  Activate();
}

CTestHome::~CTestHome() {
  if (m_bHadOldHome) {
    setenv("VORLAN_HOME", m_strOldHome.c_str(), 1);
  } else {
    unsetenv("VORLAN_HOME");
  }
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(m_strDir, error);
}

void CTestHome::Activate() const { setenv("VORLAN_HOME", m_strDir.c_str(), 1); }

std::string ReadWholeFile(const std::string& strPath) {
  std::ifstream file(strPath, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}
