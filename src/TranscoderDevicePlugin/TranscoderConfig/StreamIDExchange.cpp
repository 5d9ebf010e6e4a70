#include "StreamIDExchange.h"

#include <DevNetKit/DevNetKit.h>

#include "logical/PluginErrors.h"
#include "logical/StreamConfigExchange.h"

namespace TranscoderDevicePlugin {
Corelib::ErrorCode FailureOf(int32_t lUserID) {
  if (lUserID < 0) {
    return PluginError(kErrorNotLoggedIn);
  }
  return PluginError(DNK_GetLastError(), kErrorModuleSdk);
}

namespace {

void Finish(ExchangeOutcome& outcome, bool bDone, int32_t lUserID) {
  outcome.bDone = bDone;
  if (!bDone) {
    outcome.struError = FailureOf(lUserID);
  }
}

}  // namespace

bool ReadStreamConfigs(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                       StreamConfigRead& struRead) {
  struRead.vecStreamID = vecStreamID;
  std::vector<int32_t> vecSourceStatus;
  if (!GetTranscodeParams(lUserID, vecStreamID, struRead.vecParams, struRead.vecStatus) ||
      !GetStreamSources(lUserID, vecStreamID, struRead.vecSources, vecSourceStatus)) {
    return false;
  }
  for (size_t i = 0; i < struRead.vecStatus.size() && i < vecSourceStatus.size(); ++i) {
    if (struRead.vecStatus[i] == 0) {
      struRead.vecStatus[i] = vecSourceStatus[i];
    }
  }
  return true;
}

void ExchangeImport(int32_t lUserID, ImportExchange& exchange) {
  if (!AddStreamSources(lUserID, exchange.vecCameraID, exchange.vecNewStreamID,
                        exchange.vecStatus)) {
    Finish(exchange, false, lUserID);
    return;
  }
  std::vector<std::string> vecTaken;
  for (size_t i = 0; i < exchange.vecStatus.size() && i < exchange.vecNewStreamID.size(); ++i) {
    if (exchange.vecStatus[i] == 0) {
      vecTaken.push_back(exchange.vecNewStreamID[i]);
    }
  }
  // The new rows' texts; a failed read leaves those rows marked unread, the import stands.
  ReadStreamConfigs(lUserID, vecTaken, exchange.struRead);
  Finish(exchange, true, lUserID);
}

void ExchangeDelete(int32_t lUserID, DeleteExchange& exchange) {
  Finish(exchange, ClearStreamSources(lUserID, exchange.vecStreamID, exchange.vecStatus), lUserID);
}

void ExchangeSave(int32_t lUserID, const TranscodeSetting& struSetting, SaveExchange& exchange) {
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
  ReadStreamConfigs(lUserID, vecSaved, exchange.struRead);
  Finish(exchange, true, lUserID);
}

void ExchangeRefresh(int32_t lUserID, RefreshExchange& exchange) {
  Finish(exchange, ReadStreamConfigs(lUserID, exchange.struRead.vecStreamID, exchange.struRead),
         lUserID);
}

}  // namespace TranscoderDevicePlugin
