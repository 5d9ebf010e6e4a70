/*
 * Describes each named field of the transcoding parameters and of the two source layouts by name,
 * offset, width and kind, and hands the tables out by record and by source type. Offsets and
 * widths come from offsetof and sizeof on the record structs, so the tables follow their layout.
 * The credential fields sit in tables of their own, apart from the layout fields.
 */
#include "BackupFields.h"

#include "logical/StreamConfigRecords.h"

namespace TranscoderDevicePlugin {
namespace {

// Builds one RecordField from the record's struct, so a moved or resized member changes the table
// with it, and a missing member fails to compile.
#define FIELD(name, record, member, kind) \
  { name, offsetof(record, member), sizeof(record::member), FieldKind::kind }

const RecordField kParams[] = {
    FIELD("size", TranscodeParams, dwSize, kUnsigned),
    FIELD("streamType", TranscodeParams, byStreamType, kUnsigned),
    FIELD("resolution", TranscodeParams, byResolution, kUnsigned),
    FIELD("bitrateType", TranscodeParams, byBitrateType, kUnsigned),
    FIELD("imageQuality", TranscodeParams, byImageQuality, kUnsigned),
    FIELD("bitrate", TranscodeParams, dwBitrate, kUnsigned),
    FIELD("frameRate", TranscodeParams, dwFrameRate, kUnsigned),
    FIELD("iFrameInterval", TranscodeParams, wIFrameInterval, kUnsigned),
    FIELD("frameType", TranscodeParams, byFrameType, kUnsigned),
    FIELD("videoEncodeType", TranscodeParams, byVideoEncodeType, kUnsigned),
    FIELD("audioEncodeType", TranscodeParams, byAudioEncodeType, kUnsigned),
    FIELD("complexity", TranscodeParams, byVideoEncodeComplexity, kUnsigned),
    FIELD("formatType", TranscodeParams, byFormatType, kUnsigned),
};

// The head fields are taken at their offsets in the direct layout's struct and are described once,
// for both layouts.
const RecordField kSourceHead[] = {
    FIELD("size", StreamSourceDirect, dwSize, kUnsigned),
    FIELD("sourceType", StreamSourceDirect, bySourceType, kUnsigned),
    FIELD("enabled", StreamSourceDirect, byEnable, kUnsigned),
};

const RecordField kSourceDirect[] = {
    FIELD("companyType", StreamSourceDirect, byTransportCompanyType, kUnsigned),
    FIELD("channelZero", StreamSourceDirect, byChannelZero, kUnsigned),
    FIELD("address", StreamSourceDirect, szAddress, kText),
    FIELD("port", StreamSourceDirect, wPort, kUnsigned),
    FIELD("streamType", StreamSourceDirect, byStreamType, kUnsigned),
    FIELD("channel", StreamSourceDirect, dwChannel, kUnsigned),
    FIELD("protocol", StreamSourceDirect, byTransportProtocol, kUnsigned),
};

const RecordField kSourceViaServer[] = {
    FIELD("serverAddress", StreamSourceViaServer, szServerAddress, kText),
    FIELD("serverPort", StreamSourceViaServer, wServerPort, kUnsigned),
    FIELD("serverMode", StreamSourceViaServer, byServerMode, kUnsigned),
    FIELD("deviceAddress", StreamSourceViaServer, szDeviceAddress, kText),
    FIELD("devicePort", StreamSourceViaServer, wDevicePort, kUnsigned),
    FIELD("channel", StreamSourceViaServer, byChannel, kUnsigned),
    FIELD("streamType", StreamSourceViaServer, byStreamType, kUnsigned),
    FIELD("companyType", StreamSourceViaServer, byTransportCompanyType, kUnsigned),
    FIELD("protocol", StreamSourceViaServer, byTransportProtocol, kUnsigned),
};

// User name comes before password, as SourceCredentialFields promises. These fields are in no
// layout table.
const RecordField kCredentialsDirect[] = {
    FIELD("userName", StreamSourceDirect, szUserName, kText),
    FIELD("password", StreamSourceDirect, szPassword, kText),
};

const RecordField kCredentialsViaServer[] = {
    FIELD("userName", StreamSourceViaServer, szUserName, kText),
    FIELD("password", StreamSourceViaServer, szPassword, kText),
};

#undef FIELD

// The count is deduced from the array, so adding a field needs no count written by hand.
template <size_t N>
FieldTable TableOf(const RecordField (&fields)[N]) {
  return FieldTable{fields, N};
}

}  // namespace

FieldTable ParamsFields() { return TableOf(kParams); }
FieldTable SourceHeadFields() { return TableOf(kSourceHead); }

// Any source type other than the two known ones gets an empty table, a null pointer with count 0,
// so callers must check the count before reading pFields.
FieldTable SourceLayoutFields(uint8_t bySourceType) {
  if (bySourceType == kSourceTypeDirect) {
    return TableOf(kSourceDirect);
  }
  if (bySourceType == kSourceTypeStreamServer) {
    return TableOf(kSourceViaServer);
  }
  return FieldTable{nullptr, 0};
}

// The choice of type is the same as in SourceLayoutFields, so each type with a layout also has a
// credential table.
FieldTable SourceCredentialFields(uint8_t bySourceType) {
  if (bySourceType == kSourceTypeDirect) {
    return TableOf(kCredentialsDirect);
  }
  if (bySourceType == kSourceTypeStreamServer) {
    return TableOf(kCredentialsViaServer);
  }
  return FieldTable{nullptr, 0};
}

}  // namespace TranscoderDevicePlugin
