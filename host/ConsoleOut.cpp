/*
 * Writes a line to stdout, or to stderr once PrintLinesToStandardError has switched the shared
 * flag.
 */
#include "ConsoleOut.h"

#include <cstdio>

namespace VorlanClient {

namespace {
bool g_bToStandardError = false;
}  // namespace

void PrintLine(const QString& strLine) {
  std::FILE* pStream = g_bToStandardError ? stderr : stdout;
  // Encoded in the local 8-bit encoding, followed by a newline and flushed at once.
  std::fputs(strLine.toLocal8Bit().constData(), pStream);
  std::fputc('\n', pStream);
  std::fflush(pStream);
}

void PrintLinesToStandardError() { g_bToStandardError = true; }

}  // namespace VorlanClient
