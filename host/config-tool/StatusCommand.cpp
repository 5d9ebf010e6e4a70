/*
 * Answers "status" in one of two ways, chosen by trying to lock the data directory. If another
 * process holds the lock, the health file that process writes is read and checked against the
 * holder's pid and against its own staleness limit. If the lock is taken here, the plug-in is
 * started and every device is logged in by CStatusLoginRound; the lock object stays in scope for
 * that whole round. Both paths fill a StatusReport for PrintStatusReport, so stdout carries only
 * the report and every note goes to stderr.
 */
#include "StatusCommand.h"

#include <Corelib/DataDirLock.h>
#include <PanelModel/GroupManager.h>
#include <PanelModel/HostInterface5.h>
#include <signal.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>

#include "ConfigToolExitCodes.h"
#include "HealthFileReader.h"
#include "PluginHost.h"
#include "StatusLoginRound.h"
#include "StatusReport.h"

namespace VorlanClient {

using TranscoderDevicePlugin::CHealthFileReader;
using TranscoderDevicePlugin::HealthFileContent;

namespace {

// Each note carries the tool's name and goes to stderr in the local 8-bit encoding, which keeps
// stdout for the report alone.
void PrintNote(const QString& strText) {
  std::fprintf(stderr, "vorlan-transcoder-config: %s\n", strText.toLocal8Bit().constData());
}

// Signal 0 sends nothing and only tests that the process exists; EPERM means it exists under
// another user, so it still counts as alive. Pids of 0 or below are refused first, because kill
// treats them as process groups.
bool IsAlive(qint64 iPid) {
  return iPid > 0 && (kill(static_cast<pid_t>(iPid), 0) == 0 || errno == EPERM);
}

// An empty device list counts as all online, so it exits as done.
int ExitCodeOf(const StatusReport& report) {
  return report.AllOnline() ? kExitDone : kExitNotAllOnline;
}

}  // namespace

int CStatusCommand::Run(const ConfigToolOptions& struOptions) {
  // An absolute path, so the lock and every note name the same directory whatever the working
  // directory is.
  const QString strDataDir = QDir(struOptions.strDataDir).absolutePath();
  // Only a free directory is taken: a running client's file is read without its lock.
  Corelib::CDataDirLock dataDirLock;
  // Stays 0 unless Acquire names a holder; ReportRunningClient prints 0 as unknown.
  int64_t iHolderPid = 0;
  std::string strProblem;
  switch (
      dataDirLock.Acquire(QFile::encodeName(strDataDir).toStdString(), iHolderPid, strProblem)) {
    case Corelib::CDataDirLock::EResult::kHeldElsewhere:
      return ReportRunningClient(struOptions, strDataDir, iHolderPid);
    case Corelib::CDataDirLock::EResult::kTaken:
      return ReportLoginRound(struOptions);
    // A directory whose lock could not even be tried ends as a start failure, after the note
    // below.
    case Corelib::CDataDirLock::EResult::kFailed:
      break;
  }
  PrintNote(tr("the data directory %1 could not be locked: %2")
                .arg(strDataDir, QString::fromLocal8Bit(strProblem.c_str())));
  return kExitStart;
}

int CStatusCommand::ReportRunningClient(const ConfigToolOptions& struOptions,
                                        const QString& strDataDir, qint64 iHolderPid) {
  const QString strHolder = iHolderPid > 0 ? QString::number(iHolderPid) : tr("unknown");
  const QString strPath = QDir(strDataDir).filePath(CHealthFileReader::FileName());
  HealthFileContent content;
  QString strError;
  bool bMissing = false;
  // Read fails in two ways: bMissing means the holder has written no file, which reports the
  // directory as in use; any other failure is an unusable file and exits as a bad file.
  if (!CHealthFileReader::Read(strPath, content, strError, bMissing)) {
    if (bMissing) {
      PrintNote(tr("the data directory %1 is in use by process %2, which has written no %3")
                    .arg(strDataDir, strHolder, CHealthFileReader::FileName()));
      return kExitDataDirInUse;
    }
    PrintNote(strError);
    return kExitBadFile;
  }
  // A file left by an earlier client says nothing of the program that holds the directory now.
  if (content.iPid != iHolderPid || !IsAlive(content.iPid)) {
    PrintNote(tr("the data directory %1 is in use by process %2, but %3 was written by process "
                 "%4: the program that holds the directory writes none")
                  .arg(strDataDir, strHolder, CHealthFileReader::FileName())
                  .arg(content.iPid));
    return kExitDataDirInUse;
  }
  StatusReport report;
  report.eSource = StatusReport::ESource::kClient;
  report.iPid = content.iPid;
  report.dtWritten = content.dtWritten;
  // Seconds from the writer's UTC timestamp to now; negative when the file is dated later than
  // this clock.
  report.iAgeSeconds = content.dtWritten.secsTo(QDateTime::currentDateTimeUtc());
  // The writer knows how often it writes: a file older than it says missed a write (a full
  // disk, a client that hangs), and its states may be long gone. A file from the future is
  // as unreliable as an old one.
  report.iStaleAfterSeconds =
      content.iStaleAfterSeconds > 0 ? content.iStaleAfterSeconds : kStaleAfterSecondsUnsaid;
  report.bStale = qAbs(report.iAgeSeconds) > report.iStaleAfterSeconds;
  report.vecDevices = std::move(content.vecDevices);
  if (report.bStale) {
    PrintNote(tr("%1 of the running client (process %2) was written at %3, not within the last "
                 "%4 s: the client is not keeping it up to date; the states below are as it last "
                 "wrote them")
                  .arg(CHealthFileReader::FileName())
                  .arg(report.iPid)
                  .arg(report.dtWritten.toString(Qt::ISODate))
                  .arg(report.iStaleAfterSeconds));
  } else {
    PrintNote(tr("health of the running client (process %1), as of %2 s ago")
                  .arg(report.iPid)
                  .arg(qMax<qint64>(report.iAgeSeconds, 0)));
  }
  PrintStatusReport(report, struOptions.bJson);
  // A stale report is still printed, but exits as a bad file whatever its device states are.
  return report.bStale ? kExitBadFile : ExitCodeOf(report);
}

int CStatusCommand::ReportLoginRound(const ConfigToolOptions& struOptions) {
  PrintNote(tr("no client runs: states from a login round of this tool"));
  // These locals are handed to the plug-in by pointer; being declared before pluginHost, they are
  // destroyed after it.
  PanelModel::CGroupManager groupManager;
  PanelModel::CHostInterface5 hostInterface5;
  CPluginHost pluginHost;
  if (!pluginHost.Start(struOptions.strPluginDir, &hostInterface5, &groupManager)) {
    // A plug-in that finds the directory in use exits the same way as a directory held by a
    // client.
    return pluginHost.IsDataDirInUse() ? kExitDataDirInUse : kExitStart;
  }
  StatusReport report;
  report.eSource = StatusReport::ESource::kLoginRound;
  report.vecDevices =
      CStatusLoginRound::Run(pluginHost.GetDeviceManager(), struOptions.iLoginTimeoutMs);
  // A login round's states are as of now, so iAgeSeconds stays 0 and bStale stays false.
  report.dtWritten = QDateTime::currentDateTimeUtc();
  // The plug-in is stopped before printing; the report holds HealthFileDevice values, not pointers
  // into the plug-in.
  pluginHost.Uninit();
  PrintStatusReport(report, struOptions.bJson);
  return ExitCodeOf(report);
}

}  // namespace VorlanClient
