#pragma once
// Loading of dynamic libraries. Thread rules: callable from any thread.

#include <Kiln/KilnExport.h>

// A handle to the library file |pszPath| with all its symbols resolved now and kept local,
// or null when it cannot be loaded (or |pszPath| is null). A few Windows names map to their
// platform equivalents (see KilnDso.cpp); "PACKET.dll" answers non-null exactly when the
// discovery library Dsco is loaded in the process.
extern "C" KILN_EXPORT void* KILN_LoadDSo(const char* pszPath);
// Unloads a handle from KILN_LoadDSo; null is ignored.
extern "C" KILN_EXPORT void KILN_FreeDSo(void* pHandle);
