#include <Kiln/KilnDso.h>
#include <dlfcn.h>
#include <strings.h>

namespace {

// Windows libraries the callers test for, and what stands for them on this platform.
// Discovery needs no packet-capture library here (Dsco uses plain UDP sockets), so
// "PACKET.dll" maps to the discovery library itself, and only when it is already in the
// process: the check then passes exactly when discovery can run.
struct SDsoEquivalent {
  const char* pszWindowsName;
  const char* pszPlatformName;
  int iExtraFlags;
};

const SDsoEquivalent kEquivalents[] = {
    {"PACKET.dll", "libDsco.so", RTLD_NOLOAD},
};

}  // namespace

void* KILN_LoadDSo(const char* pszPath) {
  if (pszPath == nullptr) {
    return nullptr;
  }
  for (const SDsoEquivalent& equivalent : kEquivalents) {
    // Windows file names are case-insensitive.
    if (strcasecmp(pszPath, equivalent.pszWindowsName) == 0) {
      return dlopen(equivalent.pszPlatformName, RTLD_NOW | RTLD_LOCAL | equivalent.iExtraFlags);
    }
  }
  return dlopen(pszPath, RTLD_NOW | RTLD_LOCAL);
}

void KILN_FreeDSo(void* pHandle) {
  if (pHandle != nullptr) {
    dlclose(pHandle);
  }
}
