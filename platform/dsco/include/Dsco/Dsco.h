#pragma once
// Dsco: LAN discovery of transcoder devices over UDP (docs/protocol.md section 9).
// Thread rules: every function may be called from any thread; the report callback runs on
// the library's own thread and must not call DSCO_Stop.

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(DSCO_BUILDING)
#define DSCO_EXPORT __declspec(dllexport)
#else
#define DSCO_EXPORT __declspec(dllimport)
#endif
#else
#define DSCO_EXPORT __attribute__((visibility("default")))
#endif

#define DSCO_DEFAULT_PORT 37020
#define DSCO_MAX_DATAGRAM 1024

// Result types of a report.
#define DSCO_RESULT_NEW 1
#define DSCO_RESULT_CHANGED 2
#define DSCO_RESULT_LEFT 3
#define DSCO_RESULT_ANNOUNCED 4

// DSCO_GetLastError() numbers.
#define DSCO_NOERROR 0
#define DSCO_ERR_NOT_STARTED 1
#define DSCO_ERR_PARAMETER 2
#define DSCO_ERR_UNKNOWN_DEVICE 3
#define DSCO_ERR_TIMEOUT 4
#define DSCO_ERR_NETWORK 5
#define DSCO_ERR_AUTH 6
#define DSCO_ERR_NONCE 7
#define DSCO_ERR_VALUE 8
#define DSCO_ERR_LOCKED 9

// One device report (436 bytes). Texts are NUL-terminated within their fields; a report of
// type 3 fills only the size, the serial number and the result type.
typedef struct DSCO_DEVICE_REPORT {
  uint32_t dwSize;             // 0: sizeof(DSCO_DEVICE_REPORT)
  uint8_t byReserved1[8];      // 4
  char szSerialNumber[48];     // 12
  char szMac[20];              // 60
  char szIPv4Address[16];      // 80
  char szSubnetMask[16];       // 96
  uint32_t dwDeviceClass;      // 112: transcoders 0x60000 to 0x6000F
  uint32_t dwPort;             // 116: SDK port
  uint8_t byReserved2[8];      // 120
  char szSoftwareVersion[48];  // 128
  char szHardwareVersion[48];  // 176
  char szDeviceName[48];       // 224
  uint32_t dwResultType;       // 272: DSCO_RESULT_*
  char szDescription[48];      // 276
  char szGateway[16];          // 324
  uint8_t byReserved3[95];     // 340
  uint8_t byGatewayFlag;       // 435: 1 = the device has a settable gateway
} DSCO_DEVICE_REPORT;

// Network parameters for DSCO_ModifyDeviceNetParam (436 bytes). Texts need not be
// NUL-terminated when they fill their field.
typedef struct DSCO_NET_PARAM {
  char szIPv4Address[16];    // 0
  char szSubnetMask[16];     // 16
  char szGateway[16];        // 32: empty = leave unchanged
  uint8_t byReserved1[256];  // 48
  uint16_t wPort;            // 304
  uint8_t byReserved2[130];  // 306
} DSCO_NET_PARAM;

// Process-wide counters since the library was loaded.
typedef struct DSCO_STATS {
  uint64_t qwSent;      // datagrams sent
  uint64_t qwReceived;  // datagrams received
  // Received datagrams dropped: malformed (an address text that is not a numeric address
  // included), oversized, unexpected, a new device beyond the table of 1024, a goodbye from
  // elsewhere than where the device answers.
  uint64_t qwDropped;
  uint64_t qwReports;         // reports handed to the callback
  uint64_t qwHeldBack;        // reports that moved a known device, held until it confirmed
  uint64_t qwMovesConfirmed;  // moves the device confirmed by answering at its new sender
} DSCO_STATS;

#if defined(__cplusplus)
static_assert(sizeof(DSCO_DEVICE_REPORT) == 436, "report size");
static_assert(offsetof(DSCO_DEVICE_REPORT, szSerialNumber) == 12, "serial");
static_assert(offsetof(DSCO_DEVICE_REPORT, szMac) == 60, "mac");
static_assert(offsetof(DSCO_DEVICE_REPORT, szIPv4Address) == 80, "address");
static_assert(offsetof(DSCO_DEVICE_REPORT, szSubnetMask) == 96, "mask");
static_assert(offsetof(DSCO_DEVICE_REPORT, dwDeviceClass) == 112, "class");
static_assert(offsetof(DSCO_DEVICE_REPORT, dwPort) == 116, "port");
static_assert(offsetof(DSCO_DEVICE_REPORT, szSoftwareVersion) == 128, "software");
static_assert(offsetof(DSCO_DEVICE_REPORT, szHardwareVersion) == 176, "hardware");
static_assert(offsetof(DSCO_DEVICE_REPORT, szDeviceName) == 224, "name");
static_assert(offsetof(DSCO_DEVICE_REPORT, dwResultType) == 272, "result type");
static_assert(offsetof(DSCO_DEVICE_REPORT, szDescription) == 276, "description");
static_assert(offsetof(DSCO_DEVICE_REPORT, szGateway) == 324, "gateway");
static_assert(offsetof(DSCO_DEVICE_REPORT, byGatewayFlag) == 435, "gateway flag");
static_assert(sizeof(DSCO_NET_PARAM) == 436, "net param size");
static_assert(sizeof(DSCO_STATS) == 48, "stats size");
static_assert(offsetof(DSCO_STATS, qwHeldBack) == 32, "stats held back");
static_assert(offsetof(DSCO_NET_PARAM, szSubnetMask) == 16, "net mask");
static_assert(offsetof(DSCO_NET_PARAM, szGateway) == 32, "net gateway");
static_assert(offsetof(DSCO_NET_PARAM, wPort) == 304, "net port");
extern "C" {
#endif

typedef void (*DSCO_REPORT_CALLBACK)(const DSCO_DEVICE_REPORT* pReport, void* pUser);

// Starts discovery: binds a loopback UDP socket, starts the library's thread, sends an
// inquiry at once and then every 60 s. iMode must be 1. Answers 1 when started, 0 otherwise
// (already started: DSCO_ERR_NOT_STARTED; bad argument; socket failure).
DSCO_EXPORT int DSCO_Start(DSCO_REPORT_CALLBACK pfnCallback, int iMode, void* pUser);
// Stops discovery, joins the thread and forgets the found devices. No callback runs after.
DSCO_EXPORT void DSCO_Stop(void);
// Sends an inquiry now. 1 when discovery runs.
DSCO_EXPORT int DSCO_SendInquiry(void);
// Forgets every found device: the next answer of each is reported as new.
DSCO_EXPORT void DSCO_Clearup(void);
// Logs to <directory>/dsco.log (null directory: the data directory) when bEnable is not 0.
// iLevel: 1 errors, 2 and warnings, 3 and every report and dropped datagram.
DSCO_EXPORT int DSCO_SetLogToFile(int iLevel, const char* pszDirectory, int bEnable);

// Changes the network parameters of the found device with this MAC text; the password
// proves the right and never leaves the process. Blocks at most two time-outs. 1 = done.
DSCO_EXPORT int DSCO_ModifyDeviceNetParam(const char* pszMac, const char* pszPassword,
                                          const DSCO_NET_PARAM* pParam);
// Restores the default password of the found device whose serial number text starts the
// record (at most 48 bytes are read). 1 = done.
DSCO_EXPORT int DSCO_ResetDefaultPasswd(const void* pDeviceRecord, const char* pszSecurityCode);

// Where inquiries go: "a.b.c.d:port,..." (null: VORLAN_DSCO_TARGET, else 127.0.0.1:37020).
// Null also forgets the added ports. Takes effect at the next DSCO_Start. 1 when every
// entry parsed (otherwise the setting is unchanged).
DSCO_EXPORT int DSCO_SetTargets(const char* pszTargets);
// Also sends inquiries to 127.0.0.1:wPort (from the next DSCO_Start). 1 = added.
DSCO_EXPORT int DSCO_AddTargetPort(uint16_t wPort);
// Time-out of each awaited answer, 50 to 30000 ms (clamped); 0 restores 2000 ms.
DSCO_EXPORT void DSCO_SetTimeout(uint32_t dwMilliseconds);
// Period of the automatic inquiries, 100 ms to 1 hour (clamped); 0 restores 60 s.
// Takes effect at the next DSCO_Start.
DSCO_EXPORT void DSCO_SetInquiryInterval(uint32_t dwMilliseconds);
DSCO_EXPORT int DSCO_GetStats(DSCO_STATS* pStats);
// Where a request for the found device would go now: the numeric address and UDP port the
// device last answered from (a move counts once the device confirmed it). The device is
// named by its MAC text (bByMac not 0, as DSCO_ModifyDeviceNetParam does) or by its serial
// number (as DSCO_ResetDefaultPasswd does). 1 = found; the address is NUL-terminated.
DSCO_EXPORT int DSCO_GetDeviceEndpoint(const char* pszKey, int bByMac, char* pszAddress,
                                       size_t nAddressSize, uint16_t* pwPort);
// Error number of the last failed call on this thread.
DSCO_EXPORT uint32_t DSCO_GetLastError(void);

#if defined(__cplusplus)
}
#endif
