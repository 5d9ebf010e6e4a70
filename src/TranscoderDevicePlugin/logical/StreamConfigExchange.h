#pragma once
// Reads and writes a logged-in transcoder's stream configuration: stream IDs, their
// sources and their transcoding parameters, in batches of at most 256 stream IDs.
// Every function blocks until the device answered; call them off the GUI thread (the UI
// runs them under its wait animation). Reentrant; a negative handle answers false at once.
//
// Status lists hold one entry per stream ID in input order: 0 for success, otherwise the
// device SDK's error number.

#include <vorlan/Types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DeviceLoginRecords.h"
#include "StreamConfigRecords.h"

namespace TranscoderDevicePlugin {

constexpr size_t kStreamConfigBatchSize = 256;

bool GetStreamIDList(int32_t lUserID, std::vector<std::string>& vecStreamID);

bool GetTranscodeParams(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                        std::vector<TranscodeParams>& vecParams, std::vector<int32_t>& vecStatus);
bool GetStreamSources(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                      std::vector<StreamSource>& vecSources, std::vector<int32_t>& vecStatus);
bool SetTranscodeParams(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                        const std::vector<TranscodeParams>& vecParams,
                        std::vector<int32_t>& vecStatus);
bool SetStreamSources(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                      const std::vector<StreamSource>& vecSources, std::vector<int32_t>& vecStatus);
// Writes empty sources, which removes the stream IDs' sources on the device.
bool ClearStreamSources(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                        std::vector<int32_t>& vecStatus);
// Makes one new stream ID per host camera, with a source built from the camera; the
// caller pairs new IDs and statuses with its cameras by position. The new IDs are checked
// against the device's current list (false when it cannot be read): an import never
// replaces an existing stream's source.
bool AddStreamSources(int32_t lUserID, const std::vector<vorlan::ID>& vecCameraID,
                      std::vector<std::string>& vecNewStreamID, std::vector<int32_t>& vecStatus);
// The first half of AddStreamSources: the new stream IDs and their sources, by position of
// |vecCameraID|, the device's list read to keep them apart from what it holds; false when the
// list could not be read. The sources are then written with SetStreamSources, at once or in
// parts.
bool MakeNewStreamSources(int32_t lUserID, const std::vector<vorlan::ID>& vecCameraID,
                          std::vector<std::string>& vecNewStreamID,
                          std::vector<StreamSource>& vecSources);
// The save of the configuration dialog: parameters read, changed and written back, then the
// sources moved to the chosen layout. Per stream ID, the status of the last step that failed.
// A block that could not be read is not written for that stream ID. "Auto" of an advanced
// field (0xFE, I-frame interval 0xFFFE, frame rate 0xFFFFFFFE) keeps each stream's value.
bool SaveStreamConfig(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                      const std::vector<TranscodeSetting>& vecSetting,
                      std::vector<int32_t>& vecStatus);

// The same save in two halves, so that a caller can check every record before anything is
// written, and compare what it meant to write with what the device holds afterwards.
struct StreamSavePlan {
  std::vector<int32_t> vecStatus;   // per stream ID: the error of a block that was not read
  std::vector<size_t> vecParamsAt;  // the stream IDs (positions) whose parameters are written
  std::vector<TranscodeParams> vecParams;  // ... and their new records
  std::vector<size_t> vecSourcesAt;        // the same for the sources
  std::vector<StreamSource> vecSources;
};
// Reads both blocks and builds the new records; false when the reads could not run.
bool PlanStreamSave(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                    const std::vector<TranscodeSetting>& vecSetting, StreamSavePlan& struPlan);
// Writes the planned parameters, then the planned sources.
bool WriteStreamSave(int32_t lUserID, const std::vector<std::string>& vecStreamID,
                     const StreamSavePlan& struPlan, std::vector<int32_t>& vecStatus);

// The empty source (every byte after the size 0): a stream ID without a source. Writing it
// deletes the stream ID on the device.
bool IsEmptySource(const StreamSource& struSource);

// Single reads: the record is copied out only when the call and the entry succeeded.
bool GetTranscodeParam(int32_t lUserID, const std::string& strStreamID,
                       TranscodeParams& struParams);
bool GetStreamSource(int32_t lUserID, const std::string& strStreamID, StreamSource& struSource);
// |bTranscodeMode| is set only when the device answered.
bool IsTranscodeWorkMode(int32_t lUserID, bool& bTranscodeMode);
// The device's work mode (0 decoding, 1 encoding, 2 transcoding); -1 when it did not answer.
int32_t ReadWorkMode(int32_t lUserID);

// The source record for a host camera (the empty source when the host has no such camera).
StreamSource BuildStreamSource(vorlan::ID idCamera);
// Where the camera's device is reached now: address text (empty when unknown) and port.
void ResolveDeviceAddress(const TranscoderDeviceLoginInfo& struLogin, std::string& strAddress,
                          uint16_t& wPort);
// A fresh 16-character stream ID from the cryptographic random source; empty when it fails.
std::string MakeRandomStreamID();
// |nCount| of them from one draw of the random source; empty when it fails.
std::vector<std::string> MakeRandomStreamIDs(size_t nCount);

}  // namespace TranscoderDevicePlugin
