#pragma once
// A fresh data directory per test (VORLAN_HOME points to it) and small file helpers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CPersistenceHome {
 public:
  CPersistenceHome();
  ~CPersistenceHome();
  CPersistenceHome(const CPersistenceHome&) = delete;
  CPersistenceHome& operator=(const CPersistenceHome&) = delete;

  // The directory, ending with '/'.
  const std::string& Dir() const { return m_strDir; }
  std::string DatabasePath() const { return m_strDir + "TranscoderDevice"; }

 private:
  std::string m_strDir;
};

std::string ReadWholeFile(const std::string& strPath);
void WriteWholeFile(const std::string& strPath, const std::string& strContent);
bool FileExists(const std::string& strPath);

// Runs |strSQL| on its own connection to |strPath|; fails the test on an error.
void ExecOnFile(const std::string& strPath, const std::string& strSQL);
// Column 0 of every row of |strSQL| on its own connection to |strPath|, as text.
std::vector<std::string> QueryOnFile(const std::string& strPath, const std::string& strSQL);

// The "detail" texts of EXPLAIN QUERY PLAN |strSQL| on |strPath|, joined with ';'.
std::string QueryPlanOnFile(const std::string& strPath, const std::string& strSQL);

// A data directory with the plug-in's database created by the host's check and the
// shared connection re-opened on it.
class CDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::vector<std::string> Query(const std::string& strSQL) const {
    return QueryOnFile(m_pHome->DatabasePath(), strSQL);
  }

  std::unique_ptr<CPersistenceHome> m_pHome;
};
