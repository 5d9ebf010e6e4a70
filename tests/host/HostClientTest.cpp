// vorlan-client, started as the user starts it (offscreen platform, a fresh data directory,
// the demo data), closes itself after start-up and stops the plug-in in the host's order;
// its configuration-dialog and restore-preview screenshots drive the dialog against
// transcoder-sim, and its fleet health is read as scripts read it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "PluginHarness.h"
#include "SimulatorProcess.h"

namespace {

struct ClientRun {
  bool bFinished = false;
  int iExitCode = -1;
  QProcess::ExitStatus eExitStatus = QProcess::CrashExit;
  QStringList lstLines;
  QString strOutput;
};

// Starts |strProgram| on the data directory |strHome| (offscreen), output and errors merged.
void StartProgram(QProcess& process, const QString& strProgram, const QString& strHome,
                  const QStringList& lstArguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("VORLAN_HOME"), strHome);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // The lines read here are the English ones, whatever the language of the machine.
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  environment.remove(QStringLiteral("LANGUAGE"));
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(strProgram, lstArguments);
}

// Runs |strProgram| on the data directory |strHome| (offscreen) until it ends.
ClientRun RunProgram(const QString& strProgram, const QString& strHome,
                     const QStringList& lstArguments) {
  QProcess process;
  StartProgram(process, strProgram, strHome, lstArguments);
  ClientRun run;
  run.bFinished = process.waitForFinished(60000);
  if (!run.bFinished) {
    process.kill();
    process.waitForFinished(5000);
  }
  run.iExitCode = process.exitCode();
  run.eExitStatus = process.exitStatus();
  run.strOutput = QString::fromUtf8(process.readAll());  // the program runs in C.UTF-8
  run.lstLines = run.strOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return run;
}

ClientRun RunClient(const QString& strHome, const QStringList& lstArguments) {
  return RunProgram(QStringLiteral(VORLAN_CLIENT_PATH), strHome, lstArguments);
}

int IndexOfLineStartingWith(const QStringList& lstLines, const QString& strStart) {
  for (int i = 0; i < lstLines.size(); ++i) {
    if (lstLines[i].startsWith(strStart)) {
      return i;
    }
  }
  return -1;
}

QStringList DemoArguments() {
  return {QStringLiteral("--data"), QStringLiteral(VORLAN_DEMO_DATA),
          QStringLiteral("--quit-after-ms"), QStringLiteral("1500")};
}

TEST(HostClientTest, StartsThePluginAndStopsItInOrder) {
  QTemporaryDir dirHome;
  ASSERT_TRUE(dirHome.isValid());
  const ClientRun run = RunClient(dirHome.path(), DemoArguments());
  ASSERT_TRUE(run.bFinished) << run.strOutput.toStdString();
  EXPECT_EQ(run.eExitStatus, QProcess::NormalExit) << run.strOutput.toStdString();
  EXPECT_EQ(run.iExitCode, 0) << run.strOutput.toStdString();

  const int iData = IndexOfLineStartingWith(run.lstLines, QStringLiteral("data: "));
  const int iPlugin = IndexOfLineStartingWith(run.lstLines, QStringLiteral("plug-in: "));
  const int iName = IndexOfLineStartingWith(run.lstLines, QStringLiteral("plug-in name: "));
  const int iInit = run.lstLines.indexOf(QStringLiteral("Init: true"));
  const int iDataDir = IndexOfLineStartingWith(run.lstLines, QStringLiteral("data directory: "));
  const int iInitUI = IndexOfLineStartingWith(run.lstLines, QStringLiteral("InitUI: done"));
  const int iUninitUI = run.lstLines.indexOf(QStringLiteral("UninitUI: done"));
  const int iUninit = run.lstLines.indexOf(QStringLiteral("Uninit: done"));
  const std::string strOutput = run.strOutput.toStdString();

  ASSERT_GE(iData, 0) << strOutput;
  EXPECT_TRUE(
      run.lstLines[iData].contains(QStringLiteral("4 areas, 11 cameras, 2 stream media "
                                                  "servers")))
      << strOutput;
  ASSERT_GE(iPlugin, 0) << strOutput;
  EXPECT_TRUE(QFileInfo(run.lstLines[iPlugin].mid(9)).isFile()) << strOutput;
  ASSERT_GE(iName, 0) << strOutput;
  EXPECT_EQ(run.lstLines[iName], QStringLiteral("plug-in name: TranscoderDevicePlugin"));
  ASSERT_GE(iInit, 0) << strOutput;
  ASSERT_GE(iDataDir, 0) << strOutput;
  EXPECT_EQ(QFileInfo(run.lstLines[iDataDir].mid(16)).canonicalFilePath(),
            QFileInfo(dirHome.path()).canonicalFilePath())
      << strOutput;
  ASSERT_GE(iInitUI, 0) << strOutput;
  ASSERT_GE(iUninitUI, 0) << strOutput;
  ASSERT_GE(iUninit, 0) << strOutput;
  EXPECT_LT(iPlugin, iInit);
  EXPECT_LT(iInit, iInitUI);
  EXPECT_LT(iInitUI, iUninitUI);
  EXPECT_LT(iUninitUI, iUninit);
  // The plug-in's start created its database in the data directory.
  EXPECT_TRUE(QFileInfo(dirHome.filePath(QStringLiteral("TranscoderDevice"))).isFile());
}

TEST(HostClientTest, StartsAgainOnTheSameDataDirectory) {
  QTemporaryDir dirHome;
  ASSERT_TRUE(dirHome.isValid());
  const ClientRun first = RunClient(dirHome.path(), DemoArguments());
  ASSERT_EQ(first.iExitCode, 0) << first.strOutput.toStdString();
  const ClientRun second = RunClient(dirHome.path(), DemoArguments());
  EXPECT_EQ(second.iExitCode, 0) << second.strOutput.toStdString();
  EXPECT_TRUE(second.lstLines.contains(QStringLiteral("Init: true")))
      << second.strOutput.toStdString();
  EXPECT_TRUE(second.lstLines.contains(QStringLiteral("Uninit: done")))
      << second.strOutput.toStdString();
}

// One program uses a data directory at a time: while the client runs, a second client and
// the command-line tool each say which process holds it and end with their documented exit
// codes; once the client has ended, the tool gets past the lock.
TEST(HostClientTest, SecondProgramOnTheSameDataDirectorySaysWhoHoldsItAndEnds) {
  QTemporaryDir dirHome;
  ASSERT_TRUE(dirHome.isValid());
  QProcess client;
  StartProgram(client, QStringLiteral(VORLAN_CLIENT_PATH), dirHome.path(),
               {QStringLiteral("--quit-after-ms"), QStringLiteral("60000")});
  QString strClientOutput;
  while (!strClientOutput.contains(QStringLiteral("InitUI: done")) &&
         client.waitForReadyRead(30000)) {
    strClientOutput += QString::fromLocal8Bit(client.readAll());
  }
  ASSERT_TRUE(strClientOutput.contains(QStringLiteral("InitUI: done")))
      << strClientOutput.toStdString();
  const QString strHolder = QStringLiteral("in use by process %1").arg(client.processId());

  const ClientRun second = RunClient(dirHome.path(), DemoArguments());
  EXPECT_EQ(second.iExitCode, 4) << second.strOutput.toStdString();
  EXPECT_TRUE(second.strOutput.contains(strHolder)) << second.strOutput.toStdString();
  EXPECT_EQ(IndexOfLineStartingWith(second.lstLines, QStringLiteral("Init: ")), -1);
  const QStringList lstToolArguments = {QStringLiteral("backup"),
                                        QStringLiteral("--data-dir"),
                                        dirHome.path(),
                                        QStringLiteral("--device"),
                                        QStringLiteral("Nobody"),
                                        QStringLiteral("--file"),
                                        dirHome.filePath(QStringLiteral("backup.json"))};
  ClientRun tool =
      RunProgram(QStringLiteral(VORLAN_CONFIG_TOOL_PATH), dirHome.path(), lstToolArguments);
  EXPECT_EQ(tool.iExitCode, 7) << tool.strOutput.toStdString();
  EXPECT_TRUE(tool.strOutput.contains(strHolder)) << tool.strOutput.toStdString();

  client.terminate();  // closes the window, stops the plug-in
  ASSERT_TRUE(client.waitForFinished(30000));
  EXPECT_EQ(client.exitCode(), 0);
  tool = RunProgram(QStringLiteral(VORLAN_CONFIG_TOOL_PATH), dirHome.path(), lstToolArguments);
  EXPECT_EQ(tool.iExitCode, 3) << tool.strOutput.toStdString();  // no device of that name
}

TEST(HostClientTest, RefusesABadDataFile) {
  QTemporaryDir dirHome;
  ASSERT_TRUE(dirHome.isValid());
  const QString strMissing = dirHome.filePath(QStringLiteral("missing.json"));
  const ClientRun run =
      RunClient(dirHome.path(), {QStringLiteral("--data"), strMissing,
                                 QStringLiteral("--quit-after-ms"), QStringLiteral("100")});
  ASSERT_TRUE(run.bFinished);
  EXPECT_EQ(run.iExitCode, 1) << run.strOutput.toStdString();
  EXPECT_EQ(IndexOfLineStartingWith(run.lstLines, QStringLiteral("Init: ")), -1)
      << run.strOutput.toStdString();
}

TEST(HostClientTest, ReportsAMissingPlugin) {
  QTemporaryDir dirHome;
  ASSERT_TRUE(dirHome.isValid());
  const ClientRun run =
      RunClient(dirHome.path(), {QStringLiteral("--plugin-dir"), dirHome.path(),
                                 QStringLiteral("--quit-after-ms"), QStringLiteral("100")});
  ASSERT_TRUE(run.bFinished);
  EXPECT_EQ(run.iExitCode, 2) << run.strOutput.toStdString();
  EXPECT_GE(IndexOfLineStartingWith(run.lstLines, QStringLiteral("no transcoder device plug-in")),
            0)
      << run.strOutput.toStdString();
}

TEST(HostClientTest, PrintsItsHelpWithoutADisplay) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // No platform plug-in that could open a window: the help must not need one.
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QStringLiteral(VORLAN_CLIENT_PATH), {QStringLiteral("--help")});
  ASSERT_TRUE(process.waitForFinished(30000));
  const QString strOutput = QString::fromLocal8Bit(process.readAll());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << strOutput.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << strOutput.toStdString();
  EXPECT_TRUE(strOutput.contains(QStringLiteral("--plugin-dir"))) << strOutput.toStdString();
}

// The window opens at the size it had when it was last closed; --window-size wins over it.
TEST(HostClientTest, OpensAtTheSizeItWasClosedAt) {
  QTemporaryDir dirHome;
  ASSERT_TRUE(dirHome.isValid());
  // Each run pictures its window and closes; the first at a size of its own.
  const auto PictureSize = [&dirHome](const QStringList& lstArguments) {
    const QString strPicture = dirHome.filePath(QStringLiteral("window.png"));
    QFile::remove(strPicture);
    const ClientRun run = RunClient(
        dirHome.path(), QStringList{QStringLiteral("--screenshot"), strPicture,
                                    QStringLiteral("--screenshot-delay-ms"), QStringLiteral("0")} +
                            lstArguments);
    EXPECT_TRUE(run.bFinished);
    EXPECT_EQ(run.iExitCode, 0) << run.strOutput.toStdString();
    return QImageReader(strPicture).size();
  };
  const QSize sizeSet = PictureSize({QStringLiteral("--window-size"), QStringLiteral("1100x700")});
  ASSERT_TRUE(sizeSet.isValid());
  EXPECT_NE(sizeSet, QSize(1280, 760));
  EXPECT_EQ(PictureSize({}), sizeSet);
  EXPECT_EQ(PictureSize({QStringLiteral("--window-size"), QStringLiteral("1280x760")}),
            QSize(1280, 760));
}

// --lang chooses the language of the client's texts, its command-line help among them; a
// language without a translation is refused before anything starts.
TEST(HostClientTest, SpeaksTheLanguageAskedFor) {
  QTemporaryDir dirHome;
  ASSERT_TRUE(dirHome.isValid());
  const struct {
    const char* pszLanguage;
    const char* pszExpected;  // a text of the help in that language
  } aCases[] = {{"en", "Folder with the plug-in"},
                {"de", "Ordner mit dem Plug-in"},
                {"pseudo", "[Ƒöĺđéŕ ŵîţĥ ţĥé þĺûĝ-îñ"}};
  for (const auto& languageCase : aCases) {
    const QString strLanguage = QString::fromUtf8(languageCase.pszLanguage);
    const ClientRun run = RunClient(
        dirHome.path(), {QStringLiteral("--lang"), strLanguage, QStringLiteral("--help")});
    ASSERT_TRUE(run.bFinished);
    EXPECT_EQ(run.iExitCode, 0) << run.strOutput.toStdString();
    EXPECT_TRUE(run.strOutput.contains(QString::fromUtf8(languageCase.pszExpected)))
        << strLanguage.toStdString() << ":\n"
        << run.strOutput.toStdString();
  }
  const ClientRun run = RunClient(dirHome.path(), {QStringLiteral("--lang=xx")});
  ASSERT_TRUE(run.bFinished);
  EXPECT_EQ(run.iExitCode, 1) << run.strOutput.toStdString();
  EXPECT_TRUE(run.strOutput.contains(QStringLiteral("\"xx\""))) << run.strOutput.toStdString();
  EXPECT_EQ(IndexOfLineStartingWith(run.lstLines, QStringLiteral("Init: ")), -1)
      << run.strOutput.toStdString();
}

// vorlan-demo-devices adds through the plug-in: a second run on the same data directory finds
// both devices among those the plug-in loaded at its start and leaves them alone.
TEST(HostClientTest, DemoDevicesAreStoredOnceAndLoadedByThePlugin) {
  QTemporaryDir dirHome;
  ASSERT_TRUE(dirHome.isValid());
  setenv("HOST_CLIENT_DEMO_PASSWORD", "Demo-Pass-7", 1);
  const QStringList lstArguments = {
      QStringLiteral("--password-env"),     QStringLiteral("HOST_CLIENT_DEMO_PASSWORD"),
      QStringLiteral("--device"),           QStringLiteral("Demo-1,127.0.0.1,8001"),
      QStringLiteral("--ip-server-device"), QStringLiteral("Remote-1,127.0.0.1,7071,SN-42")};
  const QStringList lstWhere = {QStringLiteral("Demo-1 (127.0.0.1:8001)"),
                                QStringLiteral("Remote-1 (SN-42 through the IP server "
                                               "127.0.0.1:7071)")};
  for (const QString& strOutcome :
       {QStringLiteral("stored: "), QStringLiteral("already stored: ")}) {
    const ClientRun run =
        RunProgram(QStringLiteral(VORLAN_DEMO_DEVICES_PATH), dirHome.path(), lstArguments);
    const std::string strOutput = run.strOutput.toStdString();
    ASSERT_TRUE(run.bFinished) << strOutput;
    EXPECT_EQ(run.iExitCode, 0) << strOutput;
    for (const QString& strWhere : lstWhere) {
      EXPECT_TRUE(run.lstLines.contains(strOutcome + strWhere)) << strOutput;
    }
    EXPECT_TRUE(run.lstLines.contains(QStringLiteral("Uninit: done"))) << strOutput;
  }
}

// One simulated transcoder, stored in a fresh data directory as "Sim-1".
class HostClientSimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    constexpr const char* kPasswordVariable = "HOST_CLIENT_SIM_PASSWORD";
    setenv(kPasswordVariable, "Host-Client-Pass-9", 1);
    ASSERT_TRUE(m_dirHome.isValid());
    std::vector<std::string> vecArguments = SimulatorArguments();
    vecArguments.insert(vecArguments.end(), {"--password-env", kPasswordVariable});
    ASSERT_TRUE(m_sim.Start(vecArguments)) << m_sim.StartOutput();
    const ClientRun seed =
        RunProgram(QStringLiteral(VORLAN_DEMO_DEVICES_PATH), m_dirHome.path(),
                   {QStringLiteral("--password-env"), QString::fromLatin1(kPasswordVariable),
                    QStringLiteral("--device"),
                    QStringLiteral("Sim-1,127.0.0.1,%1").arg(m_sim.DevicePort(0))});
    ASSERT_EQ(seed.iExitCode, 0) << seed.strOutput.toStdString();
  }

  // The simulator's devices: one, without stream IDs.
  virtual std::vector<std::string> SimulatorArguments() { return {"--devices", "1"}; }

  // The client on the demo data with the dialog of Sim-1 and |lstArguments|.
  ClientRun RunOnSim(QStringList lstArguments) {
    lstArguments << QStringLiteral("--data") << QStringLiteral(VORLAN_DEMO_DATA)
                 << QStringLiteral("--config-device") << QStringLiteral("Sim-1")
                 << QStringLiteral("--screenshot-delay-ms") << QStringLiteral("100");
    return RunClient(m_dirHome.path(), lstArguments);
  }

  simtest::CSimulatorProcess m_sim;
  QTemporaryDir m_dirHome;
};

// The configuration dialog's picture: the client clicks through to the dialog of a stored,
// simulated device and imports the first encode group (North Building: four cameras and a
// channel-zero one, which a group import leaves out) for real.
TEST_F(HostClientSimTest, PicturesTheConfigurationDialogAfterAGroupImport) {
  const QString strPicture = m_dirHome.filePath(QStringLiteral("config.png"));
  const ClientRun run = RunOnSim({QStringLiteral("--screenshot-config"), strPicture});
  const std::string strOutput = run.strOutput.toStdString();
  ASSERT_TRUE(run.bFinished) << strOutput;
  EXPECT_EQ(run.iExitCode, 0) << strOutput;
  EXPECT_TRUE(
      run.lstLines.contains(QStringLiteral("config screenshot: 4 stream IDs, selecting the first")))
      << strOutput;
  // The dialog opens at the size its panes and columns need (no longer a fixed one).
  const QSize sizePicture = QImageReader(strPicture).size();
  EXPECT_GE(sizePicture.width(), 1000) << strOutput;
  EXPECT_GE(sizePicture.height(), 500) << strOutput;
  EXPECT_EQ(m_sim.DeviceStats(0).value(QStringLiteral("streamIds")).toInt(), 4);
}

// The Health tab's picture, taken once the device is online, with the row of the device.
TEST_F(HostClientSimTest, PicturesTheHealthTab) {
  const QString strPicture = m_dirHome.filePath(QStringLiteral("health.png"));
  const ClientRun run =
      RunClient(m_dirHome.path(), {QStringLiteral("--data"), QStringLiteral(VORLAN_DEMO_DATA),
                                   QStringLiteral("--screenshot-health"), strPicture,
                                   QStringLiteral("--screenshot-delay-ms"), QStringLiteral("100")});
  const std::string strOutput = run.strOutput.toStdString();
  ASSERT_TRUE(run.bFinished) << strOutput;
  EXPECT_EQ(run.iExitCode, 0) << strOutput;
  EXPECT_TRUE(run.strOutput.contains(QStringLiteral("health screenshot: ") + strPicture))
      << strOutput;
  EXPECT_FALSE(QImageReader(strPicture).read().isNull()) << strOutput;
}

// The restore preview's picture after the import: a backup through the dialog, one stream ID
// changed and one removed since, then the preview of the restore, which is cancelled.
TEST_F(HostClientSimTest, PicturesTheRestorePreviewWithoutRestoring) {
  const QString strConfig = m_dirHome.filePath(QStringLiteral("config.png"));
  const QString strPreview = m_dirHome.filePath(QStringLiteral("restore.png"));
  const ClientRun run = RunOnSim({QStringLiteral("--screenshot-config"), strConfig,
                                  QStringLiteral("--screenshot-restore-preview"), strPreview});
  const std::string strOutput = run.strOutput.toStdString();
  ASSERT_TRUE(run.bFinished) << strOutput;
  EXPECT_EQ(run.iExitCode, 0) << strOutput;
  EXPECT_TRUE(run.strOutput.contains(
      QStringLiteral("1 stream ID will be created, 1 changed, 2 left alone")))
      << strOutput;
  EXPECT_FALSE(QImageReader(strPreview).read().isNull()) << strOutput;
  // The removed stream ID stays removed: the preview was cancelled.
  EXPECT_EQ(m_sim.DeviceStats(0).value(QStringLiteral("streamIds")).toInt(), 3);
}

// Apply Profile's picture: every device checked, the data directory's profile previewed; the
// window closes without applying.
TEST_F(HostClientSimTest, PicturesTheProfilePreviewWithoutApplying) {
  ASSERT_TRUE(QDir(m_dirHome.path()).mkpath(QStringLiteral("profiles")));
  QFile fileProfile(m_dirHome.filePath(QStringLiteral("profiles/Night.json")));
  ASSERT_TRUE(fileProfile.open(QIODevice::WriteOnly));
  fileProfile.write(R"({"format": "vorlan-transcoder-profile", "version": 1, "name": "Night",
                       "params": {"iFrameInterval": 77}, "clamp": []})");
  fileProfile.close();
  const QString strPicture = m_dirHome.filePath(QStringLiteral("fleet.png"));
  const ClientRun run =
      RunClient(m_dirHome.path(), {QStringLiteral("--data"), QStringLiteral(VORLAN_DEMO_DATA),
                                   QStringLiteral("--screenshot-fleet"), strPicture,
                                   QStringLiteral("--screenshot-delay-ms"), QStringLiteral("100")});
  const std::string strOutput = run.strOutput.toStdString();
  ASSERT_TRUE(run.bFinished) << strOutput;
  EXPECT_EQ(run.iExitCode, 0) << strOutput;
  EXPECT_TRUE(run.lstLines.contains(QStringLiteral("fleet screenshot: previewing Night")))
      << strOutput;
  EXPECT_TRUE(
      run.lstLines.contains(QStringLiteral("fleet screenshot: Preview: nothing has been written.")))
      << strOutput;
  EXPECT_FALSE(QImageReader(strPicture).read().isNull()) << strOutput;
  EXPECT_EQ(m_sim.DeviceStats(0).value(QStringLiteral("setConfig")).toObject(), QJsonObject())
      << strOutput;
}

// SIGTERM while a dialog of the plug-in is open (the host's stop runs inside the dialog's
// event loop): the dialog closes, the plug-in stops in order and the device sees every
// login ended.
TEST_F(HostClientSimTest, StopsInOrderWhenTerminatedWithADialogOpen) {
  for (const char* pszDialog : {"config", "modify"}) {
    SCOPED_TRACE(pszDialog);
    const QJsonObject statsBefore = m_sim.DeviceStats(0);
    QProcess process;
    StartProgram(process, QStringLiteral(VORLAN_CLIENT_PATH), m_dirHome.path(),
                 {QStringLiteral("--data"), QStringLiteral(VORLAN_DEMO_DATA),
                  QStringLiteral("--config-device"), QStringLiteral("Sim-1"),
                  QStringLiteral("--open-dialog"), QString::fromLatin1(pszDialog)});
    ASSERT_TRUE(process.waitForStarted(10000));
    QString strOutput;
    const QString strOpen = QStringLiteral("dialog open: ") + QString::fromLatin1(pszDialog);
    QElapsedTimer clock;
    clock.start();
    while (!strOutput.contains(strOpen) && process.state() == QProcess::Running &&
           clock.elapsed() < 30000) {
      process.waitForReadyRead(100);
      strOutput += QString::fromLocal8Bit(process.readAll());
    }
    ASSERT_TRUE(strOutput.contains(strOpen)) << strOutput.toStdString();
    process.terminate();  // SIGTERM
    const bool bFinished = process.waitForFinished(30000);
    strOutput += QString::fromLocal8Bit(process.readAll());
    if (!bFinished) {
      process.kill();
      process.waitForFinished(5000);
    }
    ASSERT_TRUE(bFinished) << strOutput.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << strOutput.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << strOutput.toStdString();
    EXPECT_TRUE(strOutput.contains(QStringLiteral("Uninit: done"))) << strOutput.toStdString();
    const QJsonObject statsAfter = m_sim.DeviceStats(0);
    const int iLogins = statsAfter.value(QStringLiteral("loginsOk")).toInt() -
                        statsBefore.value(QStringLiteral("loginsOk")).toInt();
    EXPECT_GE(iLogins, 1);
    EXPECT_EQ(statsAfter.value(QStringLiteral("logouts")).toInt() -
                  statsBefore.value(QStringLiteral("logouts")).toInt(),
              iLogins)
        << strOutput.toStdString();
  }
}

// One simulated transcoder holding 4096 stream IDs, which the data directory stores too.
class HostClientFleetHealthTest : public HostClientSimTest {
 protected:
  static constexpr int kStreamIDs = 4096;

  std::vector<std::string> SimulatorArguments() override {
    const QString strConfig = m_dirHome.filePath(QStringLiteral("sim.json"));
    QFile config(strConfig);
    if (!config.open(QIODevice::WriteOnly)) {
      return {};
    }
    QJsonArray arrStreamIDs;
    for (int i = 0; i < kStreamIDs; ++i) {
      m_vecStreamIDs.push_back("Stream" + std::to_string(i));
      arrStreamIDs.append(QString::fromStdString(m_vecStreamIDs.back()));
    }
    config.write(QJsonDocument(QJsonObject{{"devices", 1}, {"streamIds", arrStreamIDs}}).toJson());
    return {"--config", strConfig.toStdString()};
  }

  std::vector<std::string> m_vecStreamIDs;
};

// The fleet health of the running client, read as scripts read it (health.json, metrics.prom,
// events.jsonl and the status command), with a grace time of 1 s and a hold time of 2 s: the
// device, with 4096 stream IDs stored, stopped is shown not online with its reason within 2 s and
// announced once; stopped and started five times in 10 s it is still one outage; back for good, it
// is online again within 15 s and announced up once after the hold time.
TEST_F(HostClientFleetHealthTest, ShowsAFlappingDeviceAsOneOutageToScripts) {
  const QString strHealth = m_dirHome.filePath(QStringLiteral("health.json"));
  const QString strMetrics = m_dirHome.filePath(QStringLiteral("metrics.prom"));
  const QString strEvents = m_dirHome.filePath(QStringLiteral("events.jsonl"));
  const auto readFile = [](const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const auto device = [&] {
    const QJsonArray arrDevices =
        QJsonDocument::fromJson(readFile(strHealth)).object()[QStringLiteral("devices")].toArray();
    return arrDevices.isEmpty() ? QJsonObject() : arrDevices[0].toObject();
  };
  const auto kindsOfEvents = [&] {
    QStringList lstKinds;
    for (const QByteArray& baLine : readFile(strEvents).split('\n')) {
      if (!baLine.isEmpty()) {
        lstKinds << QJsonDocument::fromJson(baLine).object()[QStringLiteral("kind")].toString();
      }
    }
    return lstKinds;
  };
  // Waits up to |iWithinMs| for |isTrue|; true as soon as it holds.
  const auto waitFor = [](const std::function<bool()>& isTrue, int iWithinMs) {
    QElapsedTimer clock;
    clock.start();
    while (!isTrue()) {
      if (clock.elapsed() > iWithinMs) {
        return false;
      }
      QThread::msleep(50);
    }
    return true;
  };
  const auto status = [&] {
    return RunProgram(QStringLiteral(VORLAN_CONFIG_TOOL_PATH), m_dirHome.path(),
                      {QStringLiteral("status"), QStringLiteral("--data-dir"), m_dirHome.path()});
  };

  ASSERT_TRUE(simtest::StoreStreamIDs(
      m_dirHome.filePath(QStringLiteral("TranscoderDevice")).toStdString(), m_sim, m_vecStreamIDs));
  setenv("VORLAN_HEALTH_GRACE_S", "1", 1);
  setenv("VORLAN_HEALTH_HOLD_S", "2", 1);
  QProcess client;
  client.setStandardOutputFile(QProcess::nullDevice());  // nobody reads it here
  StartProgram(client, QStringLiteral(VORLAN_CLIENT_PATH), m_dirHome.path(),
               {QStringLiteral("--data"), QStringLiteral(VORLAN_DEMO_DATA)});
  unsetenv("VORLAN_HEALTH_GRACE_S");
  unsetenv("VORLAN_HEALTH_HOLD_S");
  ASSERT_TRUE(client.waitForStarted(10000));
  const auto stopClient = qScopeGuard([&] {
    client.terminate();
    if (!client.waitForFinished(30000)) {
      client.kill();
      client.waitForFinished(5000);
    }
  });

  ASSERT_TRUE(waitFor([&] { return device()[QStringLiteral("state")] == "online"; }, 30000))
      << readFile(strHealth).toStdString();
  EXPECT_EQ(device()[QStringLiteral("streamIds")].toInt(), kStreamIDs);
  ClientRun run = status();
  EXPECT_EQ(run.iExitCode, 0) << run.strOutput.toStdString();

  const QByteArray baDown = "vorlan_transcoder_device_up{device=\"Sim-1\",serial=\"" +
                            QByteArray::fromStdString(m_sim.DeviceSerial(0)) + "\"} 0\n";
  ASSERT_EQ(m_sim.Control("stop-device 0"), "ok");
  EXPECT_TRUE(waitFor(
      [&] {
        const QJsonObject obj = device();
        return obj[QStringLiteral("state")] != "online" &&
               !obj[QStringLiteral("reason")].toString().isEmpty() &&
               readFile(strMetrics).contains(baDown);
      },
      2000))
      << readFile(strHealth).toStdString() << readFile(strMetrics).toStdString();
  EXPECT_TRUE(waitFor([&] { return kindsOfEvents() == QStringList{"down"}; }, 20000))
      << readFile(strEvents).toStdString();
  run = status();
  EXPECT_EQ(run.iExitCode, 8) << run.strOutput.toStdString();
  EXPECT_TRUE(run.strOutput.contains(QStringLiteral("Sim-1"))) << run.strOutput.toStdString();

  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(m_sim.Control("start-device 0").rfind("ok", 0), 0u);
    QThread::msleep(1000);
    ASSERT_EQ(m_sim.Control("stop-device 0"), "ok");
    QThread::msleep(1000);
  }
  ASSERT_EQ(m_sim.Control("start-device 0").rfind("ok", 0), 0u);
  EXPECT_TRUE(waitFor([&] { return device()[QStringLiteral("state")] == "online"; }, 15000))
      << readFile(strHealth).toStdString();
  EXPECT_TRUE(waitFor([&] { return kindsOfEvents().size() >= 2; }, 20000));
  EXPECT_EQ(kindsOfEvents(), (QStringList{"down", "up"})) << readFile(strEvents).toStdString();
  run = status();
  EXPECT_EQ(run.iExitCode, 0) << run.strOutput.toStdString();
}

TEST(HostClientTest, WritesNoConfigurationPictureOfAnUnknownDevice) {
  QTemporaryDir dirHome;
  ASSERT_TRUE(dirHome.isValid());
  const QString strPicture = dirHome.filePath(QStringLiteral("config.png"));
  const ClientRun run =
      RunClient(dirHome.path(), {QStringLiteral("--screenshot-config"), strPicture,
                                 QStringLiteral("--config-device"), QStringLiteral("Nowhere"),
                                 QStringLiteral("--screenshot-delay-ms"), QStringLiteral("0")});
  ASSERT_TRUE(run.bFinished);
  EXPECT_EQ(run.iExitCode, 3) << run.strOutput.toStdString();
  EXPECT_TRUE(run.lstLines.contains(
      QStringLiteral("config screenshot: no device named Nowhere in the page's list")))
      << run.strOutput.toStdString();
  EXPECT_FALSE(QFileInfo::exists(strPicture));
  // The picture needs its device, and the device its picture.
  EXPECT_EQ(
      RunClient(dirHome.path(), {QStringLiteral("--screenshot-config"), strPicture}).iExitCode, 1);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
