#include <Kiln/KilnNet.h>
#include <arpa/inet.h>

#include <cerrno>

int KILN_GetAddressInfo(const char* pszNode, const char* pszService, const struct addrinfo* pHints,
                        struct addrinfo** ppResult) {
  const int iResult = getaddrinfo(pszNode, pszService, pHints, ppResult);
  // getaddrinfo answers its own EAI_* codes and leaves errno alone except for EAI_SYSTEM;
  // the caller reads the reason through KILN_GetLastError, so it is put there.
  if (iResult != 0 && iResult != EAI_SYSTEM) {
    errno = iResult;
  }
  return iResult;
}

void KILN_FreeAddressInfo(struct addrinfo* pInfo) {
  if (pInfo != nullptr) {
    freeaddrinfo(pInfo);
  }
}

int KILN_InetPton(int iFamily, const char* pszSource, void* pDest) {
  if (pszSource == nullptr || pDest == nullptr) {
    errno = EINVAL;
    return 0;
  }
  return inet_pton(iFamily, pszSource, pDest);
}

int KILN_GetLastError() { return errno; }
