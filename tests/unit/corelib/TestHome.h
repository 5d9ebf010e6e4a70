#pragma once
// A fresh temporary data directory for one test: VORLAN_HOME points to it while the object
// lives; the previous value comes back and the directory is removed afterwards.

#include <string>

class CTestHome {
 public:
  CTestHome();
  ~CTestHome();
  CTestHome(const CTestHome&) = delete;
  CTestHome& operator=(const CTestHome&) = delete;

  // The directory, ending with '/'.
  const std::string& Dir() const { return m_strDir; }
  // Points VORLAN_HOME at this directory again (after a test changed it).
  void Activate() const;

 private:
  std::string m_strDir;
  std::string m_strOldHome;
  bool m_bHadOldHome = false;
};

std::string ReadWholeFile(const std::string& strPath);
