/*
 * Checks that the public client controller keeps each operation-log write in memory, with its
 * type, text and a valid time, and also appends one line per write to operation.log in the data
 * directory that CTempDataHome provides for this test.
 */
#include <PanelModel/PublicClientController.h>
#include <gtest/gtest.h>

#include <QFile>

#include "TempDataHome.h"

namespace {

using PanelModel::CPublicClientController;

TEST(OperationLog, EntriesAreKeptAndAppendedToTheFile) {
  testsupport::CTempDataHome home;
  CPublicClientController* pController = CPublicClientController::Instance();
  // The controller is a process-wide instance that earlier tests may have filled, so the count
  // taken first lets the test look only at its own two entries, at iBefore and iBefore + 1.
  const int iBefore = pController->GetOperationLog().size();

  pController->WriteTranscoderDeviceManageLog(38, "Lobby transcoder");
  pController->WriteTranscoderConfigLog(2203, "Lobby transcoder", 8, "Gate_2", 30);

  const QVector<PanelModel::OperationLogEntry> vecLog = pController->GetOperationLog();
  ASSERT_EQ(vecLog.size(), iBefore + 2);
  EXPECT_EQ(vecLog[iBefore].Type, 38);
  EXPECT_TRUE(vecLog[iBefore].Text.contains(QStringLiteral("Lobby transcoder")));
  EXPECT_TRUE(vecLog[iBefore].Time.isValid());
  EXPECT_EQ(vecLog[iBefore + 1].Type, 2203);
  EXPECT_TRUE(vecLog[iBefore + 1].Text.contains(QStringLiteral("Gate_2")));

  QFile file(QString::fromStdString(home.FilePath("operation.log")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList listLines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  // The in-memory log may hold older entries, but the file is expected to hold only this test's
  // two writes, one per line in write order, each line containing the text of its entry.
  ASSERT_EQ(listLines.size(), 2);
  EXPECT_TRUE(listLines[0].contains(vecLog[iBefore].Text));
  EXPECT_TRUE(listLines[1].contains(vecLog[iBefore + 1].Text));
}

}  // namespace
