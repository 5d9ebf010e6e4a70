#pragma once
// "status": the state of every stored transcoder. While a client runs (it holds the data
// directory), from the health.json it keeps writing, read without taking the directory:
// the file must be of the process that holds the directory and younger than the age it gives
// itself ("staleAfterSeconds": its writer's interval and a margin). When no client runs, the tool
// takes the directory, starts the plug-in and logs every transcoder in itself (CStatusLoginRound).
// GUI thread of the tool.

#include <QCoreApplication>

#include "ConfigToolOptions.h"

namespace VorlanClient {

class CStatusCommand {
  Q_DECLARE_TR_FUNCTIONS(CStatusCommand)

 public:
  // The age after which a health file that does not say its own (of an earlier client, which
  // wrote it at least every 15 s) is stale.
  static constexpr qint64 kStaleAfterSecondsUnsaid = 45;

  // Prints the report and gives the exit code (ConfigToolExitCode).
  static int Run(const ConfigToolOptions& struOptions);

 private:
  static int ReportRunningClient(const ConfigToolOptions& struOptions, const QString& strDataDir,
                                 qint64 iHolderPid);
  static int ReportLoginRound(const ConfigToolOptions& struOptions);
};

}  // namespace VorlanClient
