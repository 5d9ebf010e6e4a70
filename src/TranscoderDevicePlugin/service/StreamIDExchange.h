#pragma once
// The device side of the stream-ID operations of the configuration frame. Each Exchange...
// function talks to the device and blocks until it answered: call it in a worker (the wait
// watcher's background function). It touches no entity and no row; the model applies its
// answer on the GUI thread (CTranscoderStreamIDInfoMgrModel::Apply...).

#include <Corelib/Error.h>
#include <vorlan/Types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "ParamCapabilityCheck.h"
#include "logical/DeviceLoginRecords.h"
#include "logical/StreamConfigRecords.h"

namespace TranscoderDevicePlugin {

// The entity ID of a row or batch entry that stands for a stream ID no entity holds.
constexpr vorlan::ID kNoEntity = static_cast<vorlan::ID>(-1);

// The two configuration blocks of stream IDs as read from the device; a status per ID
// (0 read, else the device's error, and the records zero).
struct StreamConfigRead {
  std::vector<std::string> vecStreamID;
  std::vector<TranscodeParams> vecParams;
  std::vector<StreamSource> vecSources;
  std::vector<int32_t> vecStatus;
};

// Common head of every exchange: whether the device call as a whole ran, and if not why.
struct ExchangeOutcome {
  bool bDone = false;
  Corelib::ErrorCode struError;  // when !bDone
};

struct ImportExchange : ExchangeOutcome {
  std::vector<vorlan::ID> vecCameraID;
  std::vector<vorlan::ID> vecSkipped;       // already with a stream ID on this device: not sent
  std::unordered_set<std::string> setHeld;  // the plug-in's stream IDs, for the read-back
  std::vector<std::string> vecNewStreamID;  // by position of vecCameraID
  std::vector<int32_t> vecStatus;           // by position of vecCameraID
  StreamConfigRead struRead;                // the new stream IDs that the device took
  // Some answer was lost (the device may have made those stream IDs): whether the device's
  // list could be read back, and the stream IDs on it outside setHeld.
  bool bAnswerLost = false;
  bool bReadBack = false;
  StreamConfigRead struUnmanaged;
};

// Stream IDs on the device that no entity holds, read to be taken over: the blocks and, per
// stream ID, the one host camera (of vecCandidateCamera) whose source it has, or kNoEntity.
struct TakeOverExchange : ExchangeOutcome {
  std::vector<vorlan::ID> vecCandidateCamera;
  StreamConfigRead struRead;  // vecStreamID in, the blocks out
  std::vector<vorlan::ID> vecCamera;
};

// An operation on stream IDs that the plug-in holds: their entities, their stream IDs and,
// after the exchange, the device's status of each. A delete may also name stream IDs no
// entity holds (entity kNoEntity).
struct StreamIDBatch : ExchangeOutcome {
  std::vector<vorlan::ID> vecEntityID;
  std::vector<std::string> vecStreamID;
  std::vector<int32_t> vecStatus;

  // The status of entry |i|; -1 when the device gave none.
  int32_t StatusAt(size_t i) const { return i < vecStatus.size() ? vecStatus[i] : -1; }
};

struct DeleteExchange : StreamIDBatch {};

// Statuses of a save that are not the device's error numbers.
constexpr int32_t kSaveStatusPartly = -2;      // the device took part of the save only
constexpr int32_t kSaveStatusNotOffered = -3;  // a value the device does not offer: not written

struct SaveExchange : StreamIDBatch {
  // In: the device's capability, which every new record must fit before anything is written
  // (read from the device when null), and the login settings for a read back.
  std::shared_ptr<const AbilityKit::AudioVideoCompressInfo> spCapability;
  TranscoderDeviceLoginInfo struLogin;
  // Out: every stream ID of the save read again, by position (what the device holds now).
  StreamConfigRead struRead;
  // A record the device does not offer: nothing was written (vecStatus is then empty).
  bool bNotOffered = false;
  ParamFault struFault;
  size_t nFaultAt = 0;  // the stream ID (position) whose record it was
  // Per stream ID: its answer was lost, and its status is what the read back showed.
  std::vector<uint8_t> vecReadBack;
};

struct RefreshExchange : ExchangeOutcome {
  std::vector<vorlan::ID> vecEntityID;
  std::vector<std::string> vecUnmanaged;  // read after the entities' stream IDs
  StreamConfigRead struRead;
};

// Why a device call that did not run failed: no login (0, 113), or the device SDK's error
// of the calling thread.
Corelib::ErrorCode FailureOf(int32_t lUserID);

// Whether the device may have acted on a call that failed with this SDK error: the request
// may have arrived, its answer did not.
bool IsAnswerLost(int32_t iSdkError);

// Reads both blocks of |vecStreamID|; false when the reads could not run.
bool ReadStreamConfigs(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                       StreamConfigRead& struRead);
void ExchangeImport(int32_t lUserID, ImportExchange& exchange);
// The same in slices of |nSlice| cameras (the same requests): the new stream IDs are made
// first, then each slice's sources are written and the blocks of the stream IDs the device
// took read, into vectors sized for every camera before the first slice. After each slice
// |fnReady| learns up to which camera the entries are complete, so that a caller may apply
// those while the rest is written; from the first answer that was lost on it says nothing
// more (those wait for the read-back).
void ExchangeImportInSlices(int32_t lUserID, ImportExchange& exchange, size_t nSlice,
                            const std::function<void(size_t)>& fnReady);
// After ExchangeImport lost an answer: reads the device's list back with |lUserID| (a new
// login when the failure ended the old one) and the blocks of the stream IDs outside setHeld.
void ExchangeImportReadBack(int32_t lUserID, ImportExchange& exchange);
void ExchangeTakeOver(int32_t lUserID, TakeOverExchange& exchange);
void ExchangeDelete(int32_t lUserID, DeleteExchange& exchange);
// The save: every new record checked against the capability, then written; after a write
// whose answer was lost, the device read again and each stream ID's status made what it holds.
void ExchangeSave(int32_t lUserID, const TranscodeSetting& struSetting, SaveExchange& exchange);
void ExchangeRefresh(int32_t lUserID, RefreshExchange& exchange);
// The same in slices of |nSlice| stream IDs (the same requests): the read vectors are sized
// first and filled in place, and |fnSliceRead| learns after each slice how many entries, from
// the first, are read, so that a caller may apply those while the rest is read.
void ExchangeRefreshInSlices(int32_t lUserID, RefreshExchange& exchange, size_t nSlice,
                             const std::function<void(size_t)>& fnSliceRead);

}  // namespace TranscoderDevicePlugin
