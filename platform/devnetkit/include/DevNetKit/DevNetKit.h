#pragma once
// DevNetKit: the device network SDK. A TCP client of the transcoder device protocol
// (docs/protocol.md). Every function is callable from several threads at once; calls on
// one login handle are serialised. A failing call leaves its reason in DNK_GetLastError()
// of the calling thread.

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(DEVNETKIT_BUILDING)
#define DNK_API __declspec(dllexport)
#else
#define DNK_API __declspec(dllimport)
#endif
#else
#define DNK_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Error numbers of DNK_GetLastError(); the table with meanings is in docs/protocol.md.
enum {
  DNK_NOERROR = 0,
  DNK_PASSWORD_ERROR = 1,
  DNK_CHANNEL_ERROR = 4,
  DNK_NETWORK_FAIL_CONNECT = 7,
  DNK_NETWORK_SEND_ERROR = 8,
  DNK_NETWORK_RECV_TIMEOUT = 9,
  DNK_NETWORK_CLOSED = 10,
  DNK_PROTOCOL_ERROR = 11,
  DNK_INVALID_HANDLE = 12,
  DNK_PARAMETER_ERROR = 17,
  DNK_NOT_SUPPORT = 23,
  DNK_BUFFER_TOO_SMALL = 41,
  DNK_ALLOC_ERROR = 43,
  DNK_USER_LOCKED = 47,
  DNK_IPSERVER_NOT_FOUND = 91,
  DNK_STREAMID_NOT_FOUND = 200,
  DNK_STREAMID_LIMIT = 202,
  DNK_STREAMID_INVALID = 203,
  DNK_PARAM_OUT_OF_RANGE = 204,
  DNK_RECORD_SIZE_ERROR = 205,
  DNK_SOURCE_INVALID = 206
};

// Device information block filled by DNK_Login (80 bytes, byte for byte as the device sent it).
typedef struct DNK_DEVICEINFO {
  uint8_t sSerialNumber[48];  // text, NUL-padded, unterminated when 48 long
  uint8_t byAlarmInPortNum;
  uint8_t byAlarmOutPortNum;
  uint8_t byChanNum;
  uint8_t byStartChan;
  uint32_t dwMaxStreamIDs;
  uint8_t byFirmwareMajor;
  uint8_t byFirmwareMinor;
  uint16_t wFirmwareBuild;
  uint8_t byRes1;
  uint8_t byCapabilityB;
  uint16_t wDevType;
  uint8_t byRes2;
  uint8_t byCapabilityA;
  uint8_t byRes3[14];
} DNK_DEVICEINFO;

#ifdef __cplusplus
static_assert(sizeof(DNK_DEVICEINFO) == 80, "device information block is 80 bytes");
static_assert(offsetof(DNK_DEVICEINFO, sSerialNumber) == 0, "serial at 0");
static_assert(offsetof(DNK_DEVICEINFO, byAlarmInPortNum) == 48, "alarm input count at 48");
static_assert(offsetof(DNK_DEVICEINFO, dwMaxStreamIDs) == 52, "stream-ID limit at 52");
static_assert(offsetof(DNK_DEVICEINFO, wFirmwareBuild) == 58, "firmware build at 58");
static_assert(offsetof(DNK_DEVICEINFO, byCapabilityB) == 61, "capability B at 61");
static_assert(offsetof(DNK_DEVICEINFO, wDevType) == 62, "device type at 62");
static_assert(offsetof(DNK_DEVICEINFO, byCapabilityA) == 65, "capability A at 65");
#endif

// Logs in; answers a login handle (>= 0), or -1 on failure.
DNK_API int32_t DNK_Login(const char* pszAddress, uint16_t wPort, const char* pszUserName,
                          const char* pszPassword, DNK_DEVICEINFO* pDeviceInfo);
// Ends a login; 1 for a known handle (also when its connection had broken), 0 otherwise.
DNK_API int32_t DNK_Logout(int32_t lUserID);

// Asks an IP server for a device's address, by serial number (when given) or by name.
// pszDeviceAddress receives at most 64 characters and a NUL (65 bytes). Non-zero on success.
DNK_API int32_t DNK_GetDeviceAddressByResolveServer(
    const char* pszServerAddress, uint16_t wServerPort, const uint8_t* pDeviceName,
    uint32_t dwDeviceNameLen, const uint8_t* pSerialNumber, uint32_t dwSerialNumberLen,
    char* pszDeviceAddress, uint32_t* pdwDevicePort);

// The error number of the last failed call on the calling thread.
DNK_API uint32_t DNK_GetLastError(void);

// Opens the alarm channel of a login (pSetupParam: the 20-byte set-up record); an alarm
// handle (>= 0), or -1 on failure.
DNK_API int32_t DNK_SetupAlarmChannel(int32_t lUserID, const void* pSetupParam);
DNK_API int32_t DNK_CloseAlarmChannel(int32_t lAlarmHandle);

// Generic configuration read/write (commands 6017, 6018, 9101, 9102, 9105). pStatusList
// receives dwCount uint32 entry statuses (may be null; unused for dwCount 0xFFFFFFFF).
DNK_API int32_t DNK_GetDeviceConfig(int32_t lUserID, uint32_t dwCommand, uint32_t dwCount,
                                    const void* pCondition, uint32_t dwConditionSize,
                                    void* pStatusList, void* pOutBuffer, uint32_t dwOutBufferSize);
DNK_API int32_t DNK_SetDeviceConfig(int32_t lUserID, uint32_t dwCommand, uint32_t dwCount,
                                    const void* pCondition, uint32_t dwConditionSize,
                                    void* pStatusList, const void* pInBuffer,
                                    uint32_t dwInBufferSize);
// Single configuration read (commands 1024, 9108, 9120).
DNK_API int32_t DNK_GetConfig(int32_t lUserID, uint32_t dwCommand, int32_t lChannel,
                              void* pOutBuffer, uint32_t dwOutBufferSize,
                              uint32_t* pdwBytesReturned);
// Single configuration write (command 9108): the whole record; the device's refusal of the
// record (e.g. DNK_PARAM_OUT_OF_RANGE) is the call's error.
DNK_API int32_t DNK_SetConfig(int32_t lUserID, uint32_t dwCommand, int32_t lChannel,
                              const void* pInBuffer, uint32_t dwInBufferSize);

// Time-outs in milliseconds, process-wide; clamped to 50..120000, 0 restores the default.
DNK_API void DNK_SetConnectTimeout(uint32_t dwMilliseconds);
DNK_API void DNK_SetReceiveTimeout(uint32_t dwMilliseconds);

// Called on an SDK thread for each alarm-input state message of any open alarm channel,
// without a lock of the SDK held.
typedef void (*DNK_ALARM_CALLBACK)(int32_t lAlarmHandle, uint32_t dwAlarmInputNo, uint32_t dwState,
                                   void* pUser);
// Registers the callback (null: none). When this returns, no call of the previous callback
// runs on another thread; it may be called from inside the callback.
DNK_API void DNK_SetAlarmCallback(DNK_ALARM_CALLBACK pfn, void* pUser);

// What an exception report is about (dwType of DNK_EXCEPTION_CALLBACK).
enum {
  DNK_EXCEPTION_LOGIN_LOST = 0x8000,  // lHandle: a login handle whose connection has ended
  DNK_EXCEPTION_ALARM_LOST = 0x8001   // lHandle: an alarm handle whose channel has ended
};
// Called on an SDK thread, once per handle, when a login connection or an alarm channel
// ends without DNK_Logout / DNK_CloseAlarmChannel: the device closed or reset it, or a call
// on it broke it. The handle stays valid until it is logged out or closed.
typedef void (*DNK_EXCEPTION_CALLBACK)(uint32_t dwType, int32_t lHandle, void* pUser);
// Registers the callback (null: no reports). While one is registered the SDK watches every
// login connection (about twice a second). When this returns, no call of the previous
// callback runs on another thread. The callback runs without a lock of the SDK held: it may
// register another callback from inside its call, but not none (null).
DNK_API void DNK_SetExceptionCallback(DNK_EXCEPTION_CALLBACK pfn, void* pUser);

#ifdef __cplusplus
}
#endif
