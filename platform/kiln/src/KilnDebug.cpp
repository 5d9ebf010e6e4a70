/*
 * Formats a printf-style message and writes it to stderr as one flushed, newline-terminated line.
 */
#include <Kiln/KilnDebug.h>

#include <cstdarg>
#include <cstdio>
#include <string>

void KILN_OutputDebug(const char* pszFormat, ...) {
  if (pszFormat == nullptr) {
    return;
  }
  va_list args;
  va_start(args, pszFormat);
  va_list argsCopy;
  // The sizing pass consumes args, so the copy feeds the second, writing pass.
  va_copy(argsCopy, args);
  const int iLength = std::vsnprintf(nullptr, 0, pszFormat, args);
  va_end(args);
  if (iLength < 0) {
    va_end(argsCopy);
    return;
  }
  // One byte more for vsnprintf's terminator, which the resize below trims off.
  std::string strLine(static_cast<size_t>(iLength) + 1, '\0');
  std::vsnprintf(&strLine[0], strLine.size(), pszFormat, argsCopy);
  va_end(argsCopy);
  strLine.resize(static_cast<size_t>(iLength));
  if (strLine.empty() || strLine.back() != '\n') {
    strLine.push_back('\n');
  }
  // One write per line, so that lines of concurrent callers do not interleave.
  std::fwrite(strLine.data(), 1, strLine.size(), stderr);
  std::fflush(stderr);
}
