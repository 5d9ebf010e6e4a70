#pragma once
// A command-line program of this project (vorlan-transcoder-config) run as a child process,
// as a script runs it, and what it left: for tests of its lines and exit codes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

namespace testsupport {

struct ToolRun {
  int iExitCode = -1;     // -2: it did not end normally; -1: not within the time
  QByteArray baOut;       // standard output as written
  QStringList listLines;  // standard output, one entry per line, empty lines left out
  QString strError;       // standard error
};

// Runs |strProgram| with |listArgs| on the offscreen platform with the English texts (C.UTF-8,
// no LANGUAGE), |mapEnvironment| added to this process's environment. A program that has not
// ended after 60 s is killed and fails the test.
ToolRun RunTool(const QString& strProgram, const QStringList& listArgs,
                const std::map<QString, QString>& mapEnvironment = {});

}  // namespace testsupport
