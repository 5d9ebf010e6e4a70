// vorlan-transcoder-config's reading commands on a data directory whose disk is full (a small
// tmpfs, filled): they answer from what is stored, as on any disk, and leave nothing behind.
// Mounting needs root; without it the test is skipped.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "ToolProcess.h"

namespace {

using testsupport::ToolRun;

class FullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_source.isValid() && m_mount.isValid());
    // A stored transcoder, as the demo stores one, then the plug-in stopped.
    const ToolRun seed = testsupport::RunTool(
        QStringLiteral(VORLAN_DEMO_DEVICES_PATH),
        {"--plugin-dir", QStringLiteral(PLUGIN_DIR), "--device", "Box,127.0.0.1,9", "--user",
         "admin", "--password-env", "FULL_DISK_PASSWORD"},
        {{"VORLAN_HOME", m_source.path()}, {"FULL_DISK_PASSWORD", "full-disk-7"}});
    ASSERT_EQ(seed.iExitCode, 0) << seed.strError.toStdString();
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=1m", "tmpfs", m_mount.path()}) !=
        0) {
      GTEST_SKIP() << "no tmpfs can be mounted here (not root)";
    }
    m_bMounted = true;
    for (const QString& strName : QDir(m_source.path()).entryList(QDir::Files)) {
      ASSERT_TRUE(QFile::copy(m_source.filePath(strName), m_mount.filePath(strName)))
          << strName.toStdString();
    }
    // Every byte taken.
    QFile filler(m_mount.filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray baBlock(4096, 'x');
    while (filler.write(baBlock) == baBlock.size() && filler.flush()) {
    }
    filler.close();
    m_listBefore = QDir(m_mount.path()).entryList(QDir::Files);
  }

  void TearDown() override {
    if (m_bMounted) {
      QProcess::execute("umount", {m_mount.path()});
    }
  }

  ToolRun Tool(QStringList listArgs) {
    listArgs << "--data-dir" << m_mount.path() << "--plugin-dir" << QStringLiteral(PLUGIN_DIR);
    return testsupport::RunTool(QStringLiteral(VORLAN_CONFIG_TOOL_PATH), listArgs);
  }

  QTemporaryDir m_source;
  QTemporaryDir m_mount;
  bool m_bMounted = false;
  QStringList m_listBefore;
};

TEST_F(FullDiskTest, ReadingCommandsAnswerAsOnAnyDisk) {
  // Never logged in: versions and diff say so (3), status logs in itself and finds it
  // unreachable (8); none fails to start (2) or to lock the directory (7).
  const std::vector<std::pair<QStringList, int>> vecCases = {
      {{"versions", "--device", "Box"}, 3},
      {{"diff", "--device", "Box", "--login-timeout-ms", "500"}, 3},
      {{"status", "--login-timeout-ms", "500"}, 8},
  };
  for (const auto& [listArgs, iExitCode] : vecCases) {
    SCOPED_TRACE(listArgs.join(' ').toStdString());
    const ToolRun run = Tool(listArgs);
    EXPECT_EQ(run.iExitCode, iExitCode) << run.strError.toStdString();
  }
  // Nothing left behind but what SQLite may keep beside its file.
  QStringList listAfter = QDir(m_mount.path()).entryList(QDir::Files);
  listAfter.removeAll("vorlan.log");
  EXPECT_EQ(listAfter, m_listBefore);
}

}  // namespace
