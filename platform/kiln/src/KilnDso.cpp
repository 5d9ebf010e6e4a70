#include <Kiln/KilnDso.h>
#include <dlfcn.h>

void* KILN_LoadDSo(const char* pszPath) {
  if (pszPath == nullptr) {
    return nullptr;
  }
  return dlopen(pszPath, RTLD_NOW | RTLD_LOCAL);
}

void KILN_FreeDSo(void* pHandle) {
  if (pHandle != nullptr) {
    dlclose(pHandle);
  }
}
