/*
 * Runs the device exchanges of the stream-ID table: read, import, take-over, delete, save and
 * refresh. Each one fills an exchange record with per-stream statuses and, through Finish, a done
 * flag or an error. A read joins the transcode parameters and the stream sources of the same IDs
 * into one status per stream. Import and save follow their write with a read of the streams the
 * device accepted, so the same record also carries the rows' new values.
 */
#include "StreamIDExchange.h"

#include <DevNetKit/DevNetKit.h>

#include <cstring>
#include <unordered_map>

#include "logical/PluginErrors.h"
#include "logical/StreamConfigExchange.h"

namespace TranscoderDevicePlugin {
// A negative user ID means no login exists, so the error is the plugin's own; otherwise the SDK's
// last error is reported under the SDK module.
Corelib::ErrorCode FailureOf(int32_t lUserID) {
  if (lUserID < 0) {
    return PluginError(kErrorNotLoggedIn);
  }
  return PluginError(DNK_GetLastError(), kErrorModuleSdk);
}

namespace {

// Only a failure writes struError; a done exchange leaves whatever error it already held.
void Finish(ExchangeOutcome& outcome, bool bDone, int32_t lUserID) {
  outcome.bDone = bDone;
  if (!bDone) {
    outcome.struError = FailureOf(lUserID);
  }
}

// The device's text fields are fixed-size char arrays that need not end in a terminator; strnlen
// stops at the array's size.
std::string Text(const char* pszField, size_t nSize) {
  return std::string(pszField, strnlen(pszField, nSize));
}

// Where a source takes its stream from: the same camera gives the same key whatever its
// credentials, stream type or protocol (which a save may change).
std::string SourceKey(const StreamSource& struSource) {
  const StreamSourceDirect& struDirect = struSource.struDirect;
  // Through a stream server, the key is built from the server's address and port, the device's
  // address and port and the channel. A direct source uses its type, address, port and channel.
  if (struDirect.bySourceType == kSourceTypeStreamServer) {
    const StreamSourceViaServer& struVia = struSource.struViaServer;
    return "6|" + Text(struVia.szServerAddress, sizeof(struVia.szServerAddress)) + '|' +
           std::to_string(struVia.wServerPort) + '|' +
           Text(struVia.szDeviceAddress, sizeof(struVia.szDeviceAddress)) + '|' +
           std::to_string(struVia.wDevicePort) + '|' + std::to_string(struVia.byChannel);
  }
  return std::to_string(struDirect.bySourceType) + '|' +
         Text(struDirect.szAddress, sizeof(struDirect.szAddress)) + '|' +
         std::to_string(struDirect.wPort) + '|' + std::to_string(struDirect.dwChannel);
}

}  // namespace

// Exactly these four connection errors count as a lost answer; every other code, 0 included, does
// not.
bool IsAnswerLost(int32_t iSdkError) {
  return iSdkError == DNK_NETWORK_SEND_ERROR || iSdkError == DNK_NETWORK_RECV_TIMEOUT ||
         iSdkError == DNK_NETWORK_CLOSED || iSdkError == DNK_PROTOCOL_ERROR;
}

bool ReadStreamConfigs(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                       StreamConfigRead& struRead) {
  struRead.vecStreamID = vecStreamID;
  std::vector<int32_t> vecSourceStatus;
  // Both calls must succeed as calls, or the read fails. struRead then keeps the IDs and whatever
  // the first call filled.
  if (!GetTranscodeParams(lUserID, vecStreamID, struRead.vecParams, struRead.vecStatus) ||
      !GetStreamSources(lUserID, vecStreamID, struRead.vecSources, vecSourceStatus)) {
    return false;
  }
  // A stream keeps the parameter read's error, and only where that read gave 0 does the source
  // read's status take its place. For example, statuses {0, 5} and {7, 0} give {7, 5}. The loop
  // stops at the shorter vector.
  for (size_t i = 0; i < struRead.vecStatus.size() && i < vecSourceStatus.size(); ++i) {
    if (struRead.vecStatus[i] == 0) {
      struRead.vecStatus[i] = vecSourceStatus[i];
    }
  }
  return true;
}

void ExchangeImport(int32_t lUserID, ImportExchange& exchange) {
  // If the add call itself fails, no per-stream status is used and the exchange ends with the
  // call's error.
  if (!AddStreamSources(lUserID, exchange.vecCameraID, exchange.vecNewStreamID,
                        exchange.vecStatus)) {
    Finish(exchange, false, lUserID);
    return;
  }
  std::vector<std::string> vecTaken;
  // Only IDs with status 0 are read back. bAnswerLost turns true as soon as any stream's status is
  // a lost answer and stays true.
  for (size_t i = 0; i < exchange.vecStatus.size() && i < exchange.vecNewStreamID.size(); ++i) {
    if (exchange.vecStatus[i] == 0) {
      vecTaken.push_back(exchange.vecNewStreamID[i]);
    }
    exchange.bAnswerLost = exchange.bAnswerLost || IsAnswerLost(exchange.vecStatus[i]);
  }
  // The new rows' texts; a failed read leaves those rows marked unread, the import stands.
  ReadStreamConfigs(lUserID, vecTaken, exchange.struRead);
  Finish(exchange, true, lUserID);
}

void ExchangeImportReadBack(int32_t lUserID, ImportExchange& exchange) {
  std::vector<std::string> vecOnDevice;
  // When the list cannot be read, struUnmanaged is left as it was and bReadBack tells the caller.
  exchange.bReadBack = GetStreamIDList(lUserID, vecOnDevice);
  if (!exchange.bReadBack) {
    return;
  }
  std::vector<std::string> vecUnmanaged;
  // IDs on the device that setHeld does not contain are the unmanaged ones. They are moved out
  // because vecOnDevice is not used afterwards.
  for (std::string& strID : vecOnDevice) {
    if (exchange.setHeld.count(strID) == 0) {
      vecUnmanaged.push_back(std::move(strID));
    }
  }
  // A failed read of the blocks leaves the rows marked unread; the list itself stands.
  ReadStreamConfigs(lUserID, vecUnmanaged, exchange.struUnmanaged);
}

void ExchangeTakeOver(int32_t lUserID, TakeOverExchange& exchange) {
  // Copied, because this list is both handed to the read (which assigns struRead.vecStreamID) and
  // used below to size and index vecCamera.
  const std::vector<std::string> vecStreamID = exchange.struRead.vecStreamID;
  if (!ReadStreamConfigs(lUserID, vecStreamID, exchange.struRead)) {
    Finish(exchange, false, lUserID);
    return;
  }
  // Each camera's source as an import would write it; a key two cameras share is nobody's.
  std::unordered_map<std::string, vorlan::ID> mapCameraOfKey;
  // A second camera with the same key marks that key kNoEntity, so neither camera matches it. A
  // third camera finds the key already taken and keeps it marked.
  for (vorlan::ID idCamera : exchange.vecCandidateCamera) {
    const auto [it, bNew] =
        mapCameraOfKey.emplace(SourceKey(BuildStreamSource(idCamera)), idCamera);
    if (!bNew) {
      it->second = kNoEntity;
    }
  }
  // Every stream starts unmatched. Only a stream read with status 0, whose source key exactly one
  // candidate camera produced, gets that camera.
  exchange.vecCamera.assign(vecStreamID.size(), kNoEntity);
  for (size_t i = 0; i < vecStreamID.size() && i < exchange.struRead.vecStatus.size(); ++i) {
    if (exchange.struRead.vecStatus[i] != 0) {
      continue;
    }
    const auto it = mapCameraOfKey.find(SourceKey(exchange.struRead.vecSources[i]));
    if (it != mapCameraOfKey.end()) {
      exchange.vecCamera[i] = it->second;
    }
  }
  Finish(exchange, true, lUserID);
}

void ExchangeDelete(int32_t lUserID, DeleteExchange& exchange) {
  // Done follows the call's result alone; the per-stream statuses stay in vecStatus either way.
  Finish(exchange, ClearStreamSources(lUserID, exchange.vecStreamID, exchange.vecStatus), lUserID);
}

void ExchangeSave(int32_t lUserID, const TranscodeSetting& struSetting, SaveExchange& exchange) {
  // Every selected ID gets the same setting.
  const std::vector<TranscodeSetting> vecSetting(exchange.vecStreamID.size(), struSetting);
  if (!SaveStreamConfig(lUserID, exchange.vecStreamID, vecSetting, exchange.vecStatus)) {
    Finish(exchange, false, lUserID);
    return;
  }
  std::vector<std::string> vecSaved;
  for (size_t i = 0; i < exchange.vecStatus.size(); ++i) {
    if (exchange.vecStatus[i] == 0) {
      vecSaved.push_back(exchange.vecStreamID[i]);
    }
  }
  // Only the saved streams are read back. A failed read does not undo the save, which is still
  // reported done.
  ReadStreamConfigs(lUserID, vecSaved, exchange.struRead);
  Finish(exchange, true, lUserID);
}

void ExchangeRefresh(int32_t lUserID, RefreshExchange& exchange) {
  Finish(exchange, ReadStreamConfigs(lUserID, exchange.struRead.vecStreamID, exchange.struRead),
         lUserID);
}

}  // namespace TranscoderDevicePlugin
