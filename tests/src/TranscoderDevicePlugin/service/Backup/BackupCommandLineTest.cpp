// vorlan-transcoder-config against transcoder-sim: the tool loads the plug-in on this test's
// data directory, backs up and restores the simulated devices, and answers with its
// documented exit codes and one line per stream ID on standard output.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <cstdlib>

#include "BackupTestSupport.h"
#include "ToolProcess.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace pagetest {
namespace {

constexpr const char* kPassphraseVariable = "BACKUP_TOOL_PASSPHRASE";

class BackupCommandLineTest : public CBackupTest {
 protected:
  using Run = testsupport::ToolRun;

  Run Tool(const QStringList& listArgs, const QString& strPassphrase = "pass phrase 11") {
    return testsupport::RunTool(QStringLiteral(CONFIG_TOOL_PATH), listArgs,
                                {{kPassphraseVariable, strPassphrase}});
  }
  QStringList Args(const char* szCommand, int iDevice, const QString& strFile,
                   bool bPassphrase = true) {
    QStringList listArgs = {szCommand,
                            "--data-dir",
                            qEnvironmentVariable("VORLAN_HOME"),
                            "--device",
                            QStringLiteral("Backup-%1").arg(iDevice),
                            "--file",
                            strFile};
    if (bPassphrase) {
      listArgs << "--passphrase-env" << kPassphraseVariable;
    }
    return listArgs;
  }
  static QStringList Words(const Run& run) {
    QStringList listWords;
    for (const QString& strLine : run.listLines) {
      listWords << strLine.section('\t', 0, 0);
    }
    return listWords;
  }
};

TEST_F(BackupCommandLineTest, BacksUpRestoresAndAnswersWithItsExitCodes) {
  FillDeviceA();
  const QString strFile = Path("tool.json");

  Run run = Tool(Args("backup", 0, strFile));
  ASSERT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(Words(run), QStringList({"backed-up", "backed-up", "backed-up"}));
  EXPECT_EQ(run.listLines.size(), 3);

  run = Tool(Args("restore", 1, strFile) << "--dry-run");
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(Words(run), QStringList({"created", "created", "created"}));
  EXPECT_TRUE(StreamIDs(1).empty());

  run = Tool(Args("restore", 1, strFile));
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(Words(run), QStringList({"created", "created", "created"}));
  EXPECT_EQ(Held(1), Held(0));

  run = Tool(Args("restore", 1, strFile));
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(Words(run), QStringList({"unchanged", "unchanged", "unchanged"}));

  // Refusals: the refused stream ID is listed, the others restored.
  const std::string strRefused = StreamIDs(0).front();
  ASSERT_EQ(m_sim.Control("refuse-entry 2 " + strRefused + " 204").rfind("ok", 0), 0u);
  run = Tool(Args("restore", 2, strFile));
  EXPECT_EQ(run.iExitCode, 6) << run.strError.toStdString();
  ASSERT_EQ(Words(run).count("refused"), 1);
  const QStringList listRefused = run.listLines.filter(QRegularExpression("^refused\t"));
  ASSERT_EQ(listRefused.size(), 1);
  EXPECT_EQ(listRefused[0].section('\t', 1, 1).toStdString(), strRefused);
  EXPECT_FALSE(listRefused[0].section('\t', 3, 3).isEmpty());  // the device's reason
  EXPECT_EQ(StreamIDs(2).size(), 2u);

  struct Case {
    const char* szName;
    QStringList listArgs;
    QString strPassphrase;
    int iExitCode;
    const char* szError;
  };
  const QString strHome = qEnvironmentVariable("VORLAN_HOME");
  const std::vector<Case> vecCases = {
      {"no command",
       {"--data-dir", strHome},
       "x",
       1,
       "backup, restore, status, versions, diff, accept or profile"},
      {"dry run of a backup", Args("backup", 0, strFile) << "--dry-run", "x", 1, "--dry-run"},
      {"empty passphrase variable", Args("restore", 1, strFile), "", 1, kPassphraseVariable},
      {"no database there",
       {"backup", "--data-dir", Path("nowhere"), "--device", "Backup-0", "--file", strFile},
       "x",
       2,
       "no transcoder database"},
      {"unknown device",
       {"backup", "--data-dir", strHome, "--device", "Nobody", "--file", strFile},
       "x",
       3,
       "Nobody"},
      {"wrong passphrase", Args("restore", 1, strFile), "another phrase", 4, "wrong passphrase"},
      {"not a backup", Args("restore", 1, Path("missing.json")), "pass phrase 11", 4,
       "cannot read"},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    run = Tool(c.listArgs, c.strPassphrase);
    EXPECT_EQ(run.iExitCode, c.iExitCode) << run.strError.toStdString();
    EXPECT_TRUE(run.strError.contains(QLatin1String(c.szError))) << run.strError.toStdString();
    EXPECT_TRUE(run.listLines.isEmpty());
  }

  // The device cannot list its stream IDs: the call fails as a whole.
  ASSERT_EQ(m_sim.Control("refuse-batch 1 9105 0 23").rfind("ok", 0), 0u);
  run = Tool(Args("restore", 1, strFile));
  EXPECT_EQ(run.iExitCode, 5) << run.strError.toStdString();
}

// The tool's restore writes one operation-log line per stream ID it wrote, as a restore, the
// stream ID without an entity (no name in the backup) named by its stream ID; a dry run and a
// restore that changes nothing write none.
TEST_F(BackupCommandLineTest, ARestoreLogsEveryStreamIDItWrote) {
  FillDeviceA();
  AddStreamWithoutEntity(0, "Unnamed4");
  const QString strFile = Path("four.json");
  ASSERT_EQ(Tool(Args("backup", 0, strFile)).iExitCode, 0);
  const QString strLog = qEnvironmentVariable("VORLAN_HOME") + "/operation.log";
  const auto RestoreLines = [&] {
    QFile file(strLog);
    QStringList listLines;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      listLines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return listLines.filter(QRegularExpression("\t2206\t.* to transcoder Backup-1$"));
  };

  ASSERT_EQ(Tool(Args("restore", 1, strFile) << "--dry-run").iExitCode, 0);
  EXPECT_TRUE(RestoreLines().isEmpty());
  const Run run = Tool(Args("restore", 1, strFile));
  ASSERT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  ASSERT_EQ(Words(run), QStringList({"created", "created", "created", "created"}));
  const QStringList listLogged = RestoreLines();
  ASSERT_EQ(listLogged.size(), 4) << listLogged.join('\n').toStdString();
  EXPECT_EQ(listLogged.filter("\tRestore stream ID Unnamed4 to transcoder Backup-1").size(), 1);
  EXPECT_EQ(listLogged.filter("\tRestore stream ID Hall entrance, 'left'_").size(), 1);

  ASSERT_EQ(Tool(Args("restore", 1, strFile)).iExitCode, 0);  // unchanged
  EXPECT_EQ(RestoreLines().size(), 4);
}

// The exit code and the lines tell what the device holds: a record the device would not let
// the restore read stops it before any write (5), a value the device does not offer too (4,
// the field named), and after a lost answer the stream IDs are reported as the device holds
// them (6: one created without its parameters and removed again).
TEST_F(BackupCommandLineTest, ExitCodesTellWhatTheDeviceHolds) {
  FillDeviceA();
  const QString strFile = Path("tool.json");
  ASSERT_EQ(Tool(Args("backup", 0, strFile)).iExitCode, 0);
  ASSERT_EQ(Tool(Args("restore", 1, strFile)).iExitCode, 0);
  // The same backup with a frame rate the device does not offer.
  QFile file(strFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QJsonObject objRoot = QJsonDocument::fromJson(file.readAll()).object();
  QJsonArray arrStreams = objRoot["streams"].toArray();
  QJsonObject objStream = arrStreams[0].toObject();
  QJsonObject objParams = objStream["params"].toObject();
  objParams["frameRate"] = 16;
  objStream["params"] = objParams;
  arrStreams[0] = objStream;
  objRoot["streams"] = arrStreams;
  QFile fileBad(Path("badrate.json"));
  ASSERT_TRUE(fileBad.open(QIODevice::WriteOnly));
  fileBad.write(QJsonDocument(objRoot).toJson());
  fileBad.close();
  struct Case {
    const char* szName;
    int iDevice;
    QString strFile;
    std::string strFault;  // empty: none
    int iExitCode;
    const char* szError;
    QStringList listWords;  // sorted
    size_t nHeld;
  };
  const std::vector<Case> vecCases = {
      {"records unreadable", 1, strFile, "refuse-batch 1 6017 1 17", 5, "", {}, 3},
      {"value not offered", 2, Path("badrate.json"), "", 4, "streams[0].params.frameRate", {}, 0},
      {"answer lost",
       2,
       strFile,
       "reply-fault 2 drop-payload set-device-config",
       6,
       "",
       {"created", "created", "refused"},
       2},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    const std::map<std::string, std::string> mapBefore = Held(c.iDevice);
    ASSERT_TRUE(c.strFault.empty() || m_sim.Control(c.strFault) == "ok");
    const Run run = Tool(Args("restore", c.iDevice, c.strFile));
    EXPECT_EQ(run.iExitCode, c.iExitCode) << run.strError.toStdString();
    EXPECT_TRUE(run.strError.contains(QLatin1String(c.szError))) << run.strError.toStdString();
    QStringList listWords = Words(run);
    listWords.sort();
    EXPECT_EQ(listWords, c.listWords);
    const std::map<std::string, std::string> mapHeld = Held(c.iDevice);
    EXPECT_EQ(mapHeld.size(), c.nHeld);
    if (c.listWords.isEmpty()) {
      EXPECT_EQ(mapHeld, mapBefore);  // nothing written, the credentials kept
    }
  }
}

// A backup that cannot be written leaves no "backed-up" line and exits 4 with the reason; a
// restore reads only a regular file; a name is never printed with its control characters.
TEST_F(BackupCommandLineTest, FilesThatCannotBeWrittenOrReadAndNamesThatSteerTheTerminal) {
  FillDeviceA();
  std::vector<TranscoderDevicePlugin::CTranscoderDevice::StreamIDRef> vecStreams;
  m_vecDevices[0]->GetStreamIDInfos(vecStreams);
  ASSERT_FALSE(vecStreams.empty());
  vecStreams[0]->SetStreamIDName("Gate\x1b[2J\xe2\x80\xae");  // ESC, then U+202E
  const QString strTarget = Path("target.json");
  ASSERT_EQ(symlink(Path("elsewhere.json").toLocal8Bit().constData(),
                    Path("link.json").toLocal8Bit().constData()),
            0);
  ASSERT_EQ(mkfifo(Path("fifo.json").toLocal8Bit().constData(), 0600), 0);
  struct Case {
    const char* szName;
    QStringList listArgs;
    const char* szError;
  };
  const std::vector<Case> vecCases = {
      {"backup through a dangling link", Args("backup", 0, Path("link.json")), "symbolic link"},
      {"backup into a missing folder", Args("backup", 0, Path("missing/b.json")),
       "No such file or directory"},
      {"restore from a FIFO", Args("restore", 1, Path("fifo.json")), "not a regular file"},
      {"restore from a device", Args("restore", 1, "/dev/zero"), "not a regular file"},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    const Run run = Tool(c.listArgs);
    EXPECT_EQ(run.iExitCode, 4) << run.strError.toStdString();
    EXPECT_TRUE(run.strError.contains(QLatin1String(c.szError))) << run.strError.toStdString();
    EXPECT_TRUE(run.listLines.isEmpty()) << run.listLines.join('|').toStdString();
  }
  EXPECT_FALSE(QFile::exists(Path("elsewhere.json")));

  const Run run = Tool(Args("backup", 0, strTarget));
  ASSERT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(run.listLines.filter("Gate\\u001b[2J\\u202e").size(), 1)
      << run.listLines.join('|').toStdString();
  for (const QString& strLine : run.listLines) {
    EXPECT_EQ(strLine.count('\t'), 2);
    EXPECT_FALSE(strLine.contains(QChar(0x1b)) || strLine.contains(QChar(0x202E)));
  }
}

}  // namespace
}  // namespace pagetest

namespace pagetest {
namespace {

// The passphrase leaves the tool's environment as soon as it is read: while the tool waits
// for a slow device, /proc/PID/environ (and a dump of the process) no longer holds it.
TEST_F(BackupCommandLineTest, PassphraseLeavesTheEnvironmentOnceRead) {
  const QString strPassphrase = QStringLiteral("env-secret-5c1e");
  ASSERT_EQ(m_sim.Control("delay 0 1500").rfind("ok", 0), 0u);
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kPassphraseVariable, strPassphrase);
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(CONFIG_TOOL_PATH), Args("backup", 0, Path("slow.json")));
  ASSERT_TRUE(process.waitForStarted());
  // Long enough for the tool to have read its options and to be waiting on the device.
  QThread::msleep(1000);
  QFile environ(QStringLiteral("/proc/%1/environ").arg(process.processId()));
  const bool bOpened = environ.open(QIODevice::ReadOnly);
  const QByteArray baEnviron = bOpened ? environ.readAll() : QByteArray();
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_TRUE(bOpened) << environ.errorString().toStdString();
  EXPECT_FALSE(baEnviron.contains(strPassphrase.toLatin1()));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace pagetest
