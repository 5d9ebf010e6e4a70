#pragma once
// One line on stdout, flushed at once, so that a parent process reading a pipe sees each
// step as it happens.

#include <QString>

namespace VorlanClient {

void PrintLine(const QString& strLine);

}  // namespace VorlanClient
