#include "ConsoleOut.h"

#include <cstdio>

namespace VorlanClient {

void PrintLine(const QString& strLine) {
  std::fputs(strLine.toLocal8Bit().constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace VorlanClient
