#pragma once
// The persistence tests' view of the shared test support: a fresh data directory per test
// (with the plug-in's database path), whole-file and raw SQLite access, and the fixture
// with the checked database and the shared connection open on it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FileContent.h"
#include "PluginDatabaseHome.h"
#include "SqliteFile.h"

using CPersistenceHome = testsupport::CPluginDatabaseHome;
using testsupport::ExecOnFile;
using testsupport::FileExists;
using testsupport::QueryOnFile;
using testsupport::QueryPlanOnFile;
using testsupport::ReadWholeFile;
using testsupport::WriteWholeFile;

class CDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pHome = std::make_unique<CPersistenceHome>();
    ASSERT_TRUE(m_pHome->Open());
  }
  void TearDown() override { m_pHome.reset(); }

  std::vector<std::string> Query(const std::string& strSQL) const {
    return QueryOnFile(m_pHome->DatabasePath(), strSQL);
  }

  std::unique_ptr<CPersistenceHome> m_pHome;
};
