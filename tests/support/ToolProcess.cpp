/*
 * Starts a program as a child process in a fixed test environment, waits up to 60 s for it to end
 * and gathers its exit code, standard output (raw and split into lines) and standard error into a
 * ToolRun. A program that hangs is killed and fails the test.
 */
#include "ToolProcess.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace testsupport {

ToolRun RunTool(const QString& strProgram, const QStringList& listArgs,
                const std::map<QString, QString>& mapEnvironment) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  environment.remove(QStringLiteral("LANGUAGE"));
  // Inserted last, so a caller's entry overrides the platform and locale set above.
  for (const auto& [strName, strValue] : mapEnvironment) {
    environment.insert(strName, strValue);
  }
  process.setProcessEnvironment(environment);
  process.start(strProgram, listArgs);
  ToolRun run;
  if (!process.waitForFinished(60000)) {
    ADD_FAILURE() << strProgram.toStdString() << " did not end";
    process.kill();
    process.waitForFinished();
    // iExitCode stays -1 and both outputs stay empty.
    return run;
  }
  run.iExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  run.baOut = process.readAllStandardOutput();
  run.listLines = QString::fromUtf8(run.baOut).split('\n', Qt::SkipEmptyParts);
  run.strError = QString::fromUtf8(process.readAllStandardError());
  return run;
}

}  // namespace testsupport
