#pragma once

#include <Kiln/KilnExport.h>

// Writes one printf-formatted line to the debugger output (standard error here).
extern "C" KILN_EXPORT void KILN_OutputDebug(const char* pszFormat, ...)
    __attribute__((format(printf, 1, 2)));
