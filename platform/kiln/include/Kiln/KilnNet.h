#pragma once
// Address resolution with the system's results. This header is where the system socket
// declarations come from for the rest of the code. Thread rules: callable from any thread;
// KILN_GetLastError reads the calling thread's error.

#include <Kiln/KilnExport.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

// As getaddrinfo: 0 and a list in |ppResult| (free it with KILN_FreeAddressInfo), else an
// EAI_* code, which KILN_GetLastError() then also answers (errno for EAI_SYSTEM).
extern "C" KILN_EXPORT int KILN_GetAddressInfo(const char* pszNode, const char* pszService,
                                               const struct addrinfo* pHints,
                                               struct addrinfo** ppResult);
// As freeaddrinfo; null is ignored.
extern "C" KILN_EXPORT void KILN_FreeAddressInfo(struct addrinfo* pInfo);
// As inet_pton: 1 converted, 0 not an address of family |iFamily|, -1 unknown family.
extern "C" KILN_EXPORT int KILN_InetPton(int iFamily, const char* pszSource, void* pDest);
// The calling thread's last system error (errno).
extern "C" KILN_EXPORT int KILN_GetLastError();
