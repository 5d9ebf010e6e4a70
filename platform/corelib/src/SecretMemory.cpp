#include "Corelib/SecretMemory.h"

#include <openssl/crypto.h>

#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace Corelib {
namespace SecretMemory {

bool KeepSecretsOutOfDumps() {
#if defined(__linux__)
  return prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
#else
  return false;
#endif
}

void Cleanse(void* pBytes, size_t nSize) {
  if (pBytes != nullptr && nSize != 0) {
    OPENSSL_cleanse(pBytes, nSize);
  }
}

void Cleanse(std::string& strSecret) {
  // The whole capacity: a shorter value may have left older bytes behind it.
  strSecret.resize(strSecret.capacity());
  Cleanse(&strSecret[0], strSecret.size());
  strSecret.clear();
}

bool TakeEnvironmentSecret(const char* pszName, std::string& strValue) {
  char* pszValue = std::getenv(pszName);
  if (pszValue == nullptr) {
    return false;
  }
  strValue.assign(pszValue);
  // The environment block keeps the text after unsetenv: overwrite it first.
  Cleanse(pszValue, std::strlen(pszValue));
  unsetenv(pszName);
  return true;
}

}  // namespace SecretMemory
}  // namespace Corelib
