#pragma once
// One line on stdout, flushed at once, so that a parent process reading a pipe sees each
// step as it happens.

#include <QString>

namespace VorlanClient {

void PrintLine(const QString& strLine);
// Sends PrintLine's lines to stderr instead (tools whose stdout carries their results).
void PrintLinesToStandardError();

}  // namespace VorlanClient
