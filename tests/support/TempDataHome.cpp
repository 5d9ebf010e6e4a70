/*
 * Makes a unique directory under the system temporary directory with mkdtemp and points
 * VORLAN_HOME at it; the destructor puts back the earlier VORLAN_HOME, or unsets it when there was
 * none, then removes the directory.
 */
#include "TempDataHome.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

namespace testsupport {

CTempDataHome::CTempDataHome() {
  // Copied, since the pointer getenv returns may no longer be valid after setenv.
  if (const char* pszOld = std::getenv("VORLAN_HOME")) {
    m_bHadOldHome = true;
    m_strOldHome = pszOld;
  }
  std::string strTemplate =
      (std::filesystem::temp_directory_path() / "vorlan-test-XXXXXX").string();
  // mkdtemp replaces the six X in place, so the template must be a writable buffer, which data()
  // of a non-const string gives.
  const char* pszDir = mkdtemp(strTemplate.data());
  m_bValid = pszDir != nullptr;
  if (!m_bValid) {
    ADD_FAILURE() << "no temporary data directory";
    // A directory that does not exist: nothing is written next to the test program.
    m_strDir = (std::filesystem::temp_directory_path() / "vorlan-test-none/").string();
  } else {
    m_strDir = std::string(pszDir) + "/";
  }
  Activate();
}

CTempDataHome::~CTempDataHome() {
  if (m_bHadOldHome) {
    setenv("VORLAN_HOME", m_strOldHome.c_str(), 1);
  } else {
    unsetenv("VORLAN_HOME");
  }
  if (m_bValid) {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor; only a
    // directory mkdtemp made is removed, never the "none" path.
    std::filesystem::remove_all(m_strDir, error);
  }
}

void CTempDataHome::Activate() const { setenv("VORLAN_HOME", m_strDir.c_str(), 1); }

}  // namespace testsupport
