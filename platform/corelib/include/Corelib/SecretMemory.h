#pragma once
// Keeping secrets (passwords, passphrases, keys) out of what a process leaves behind.
// Thread rules: any thread; KeepSecretsOutOfDumps is meant for the start of main().

#include <Corelib/CorelibExport.h>

#include <cstddef>
#include <string>

namespace Corelib {
namespace SecretMemory {

// Makes the process non-dumpable (no core file, no ptrace attach by other processes of the
// same user), as agents that hold keys do. false where the system refused or cannot.
CORELIB_EXPORT bool KeepSecretsOutOfDumps();

// Overwrites |strSecret|'s bytes in a way the compiler cannot drop, then empties it.
CORELIB_EXPORT void Cleanse(std::string& strSecret);
CORELIB_EXPORT void Cleanse(void* pBytes, size_t nSize);

// The value of environment variable |pszName|, which is then removed from the environment
// (and its text overwritten), so that it lives on in neither /proc/PID/environ nor a dump.
// false when the variable is not set.
CORELIB_EXPORT bool TakeEnvironmentSecret(const char* pszName, std::string& strValue);

}  // namespace SecretMemory
}  // namespace Corelib
