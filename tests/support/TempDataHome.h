#pragma once
// A fresh temporary data directory: VORLAN_HOME points to it while the object lives; the
// previous value comes back and the directory is removed afterwards.

#include <string>

namespace testsupport {

class CTempDataHome {
 public:
  CTempDataHome();
  ~CTempDataHome();
  CTempDataHome(const CTempDataHome&) = delete;
  CTempDataHome& operator=(const CTempDataHome&) = delete;

  // False when no directory could be made (the test has then failed).
  bool IsValid() const { return m_bValid; }
  // The directory, ending with '/'.
  const std::string& Dir() const { return m_strDir; }
  std::string FilePath(const std::string& strName) const { return m_strDir + strName; }
  // Points VORLAN_HOME at this directory again (after a test changed it).
  void Activate() const;

 private:
  std::string m_strDir;
  std::string m_strOldHome;
  bool m_bHadOldHome = false;
  bool m_bValid = false;
};

}  // namespace testsupport
