// The profile file: what is written reads back the same, what is not a profile is refused
// with the member named, and the folder of the data directory holds one file per name.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "TempDataHome.h"
#include "service/Profiles/ProfileFile.h"

namespace {

using namespace TranscoderDevicePlugin;

// Fills every kind of profile content: five params members, both source members and a clamp set
// that names two of the params members.
TranscodeProfile SampleProfile() {
  TranscodeProfile profile;
  profile.strName = "Night 720p";
  profile.mapParams = {{"resolution", 19},
                       {"bitrate", 0x80000BB8},
                       {"frameRate", 13},
                       {"iFrameInterval", 400},
                       {"formatType", 254}};
  profile.mapSource = {{"protocol", 5}, {"streamType", 1}};
  profile.setClamp = {"bitrate", "frameRate"};
  return profile;
}

// A source of |byType| with the protocol and stream type at the layout's own offsets (direct
// 276 and 270, via a stream media server 181 and 179) and a user name and password.
StreamSource Source(uint8_t byType, uint8_t byProtocol, uint8_t byStreamType) {
  // Zero-initialized, so every byte the helper does not set is zero and the copied names are
  // followed by zeros without a written terminator.
  StreamSource struSource{};
  // dwSize is the whole record's size, whatever the source type.
  struSource.struDirect.dwSize = sizeof(StreamSource);
  struSource.struDirect.bySourceType = byType;
  struSource.byRaw[8] = 1;  // enabled
  const bool bDirect = byType == kSourceTypeDirect;
  // kSourceTypeDirect uses the direct offsets; any other type, including one with no layout, gets
  // the stream-server offsets.
  struSource.byRaw[bDirect ? 276 : 181] = byProtocol;
  struSource.byRaw[bDirect ? 270 : 179] = byStreamType;
  // The credentials are set so the tests can check that a rewrite leaves them alone.
  std::memcpy(struSource.byRaw + (bDirect ? 12 : 184), "admin", 5);
  std::memcpy(struSource.byRaw + (bDirect ? 44 : 216), "secret", 6);
  return struSource;
}

TEST(ProfileFileTest, WhatIsWrittenReadsBackTheSame) {
  const TranscodeProfile profile = SampleProfile();
  TranscodeProfile read;
  BackupError error;
  // Encode followed by Decode must give back each part of the profile.
  ASSERT_TRUE(CProfileFile::Decode(CProfileFile::Encode(profile), read, error))
      << error.Text().toStdString();
  EXPECT_EQ(read.strName, profile.strName);
  EXPECT_EQ(read.mapParams, profile.mapParams);
  EXPECT_EQ(read.mapSource, profile.mapSource);
  EXPECT_EQ(read.setClamp, profile.setClamp);
  // Without source members the file has no "source" and reads so.
  TranscodeProfile paramsOnly = profile;
  paramsOnly.mapSource.clear();
  const QByteArray baParamsOnly = CProfileFile::Encode(paramsOnly);
  // Checked on the encoded text: an empty source map writes no "source" key at all.
  EXPECT_FALSE(baParamsOnly.contains("\"source\""));
  ASSERT_TRUE(CProfileFile::Decode(baParamsOnly, read, error)) << error.Text().toStdString();
  EXPECT_TRUE(read.mapSource.empty());
}

TEST(ProfileFileTest, AProfileFromAStreamSetsEveryFieldToItsValue) {
  TranscodeParams struParams{};
  struParams.byResolution = 27;
  struParams.dwBitrate = 25;
  struParams.wIFrameInterval = 77;
  struParams.byFormatType = 4;
  // Fields left at zero are taken too, so the profile gets one entry for each member that
  // ProfileMembers lists.
  const TranscodeProfile profile = ProfileFromParams("copy", struParams);
  EXPECT_EQ(profile.mapParams.size(), ProfileMembers().size());
  EXPECT_EQ(profile.mapParams.at("resolution"), 27);
  EXPECT_EQ(profile.mapParams.at("iFrameInterval"), 77);
  TranscodeParams struOther{};
  struOther.byReserved3[0] = 9;
  // Applying the profile to a different record writes each named field, for example bitrate 25 and
  // formatType 4, and leaves the other bytes as that record had them.
  const TranscodeParams struNew = WithProfile(profile, struOther);
  EXPECT_EQ(struNew.dwBitrate, 25u);
  EXPECT_EQ(struNew.byFormatType, 4);
  EXPECT_EQ(struNew.byReserved3[0], 9);  // a byte no field names stays the stream's
}

// bLayout is false for a type whose record holds neither member.
struct SourceCase {
  uint8_t byType;
  bool bLayout;  // the source holds protocol and stream type
};

TEST(ProfileFileTest, TheSourceMembersGoToTheirLayoutsOffsetsAndNothingElseChanges) {
  // Direct and stream-server sources have a layout; type 3 has none.
  for (const SourceCase& sourceCase :
       {SourceCase{kSourceTypeDirect, true}, SourceCase{kSourceTypeStreamServer, true},
        SourceCase{3, false}}) {
    // Protocol 1 and stream type 0, so the profile taken from this source is {protocol 1,
    // streamType 0}.
    const StreamSource struSource = Source(sourceCase.byType, 1, 0);
    // Saved from the stream: both members when the layout holds them, else none.
    const TranscodeProfile profile = ProfileFromStream("copy", TranscodeParams{}, struSource);
    using SourceMap = std::map<std::string, int64_t>;
    const SourceMap mapExpected =
        sourceCase.bLayout ? SourceMap{{"protocol", 1}, {"streamType", 0}} : SourceMap{};
    EXPECT_EQ(profile.mapSource, mapExpected) << int(sourceCase.byType);
    TranscodeProfile setting;
    setting.mapSource = {{"protocol", 2}, {"streamType", 1}};
    StreamSource struNew = struSource;
    // Returns true only when the layout holds the members; with no layout the record must stay
    // byte for byte the same.
    EXPECT_EQ(WithProfileSource(setting, struNew), sourceCase.bLayout);
    if (!sourceCase.bLayout) {
      EXPECT_EQ(std::memcmp(&struNew, &struSource, sizeof(StreamSource)), 0);
      continue;
    }
    // Only the two bytes differ; the credentials are the source's own.
    const bool bDirect = sourceCase.byType == kSourceTypeDirect;
    std::vector<size_t> vecDiffering;
    // The offsets are collected in ascending order, so the expected ones are listed sorted.
    for (size_t n = 0; n < sizeof(StreamSource); ++n) {
      if (struNew.byRaw[n] != struSource.byRaw[n]) {
        vecDiffering.push_back(n);
      }
    }
    EXPECT_EQ(vecDiffering,
              bDirect ? (std::vector<size_t>{270, 276}) : (std::vector<size_t>{179, 181}));
    // Protocol 2 and stream type 1 from the setting land at the layout's offsets.
    EXPECT_EQ(struNew.byRaw[bDirect ? 276 : 181], 2);
    EXPECT_EQ(struNew.byRaw[bDirect ? 270 : 179], 1);
  }
  // The empty source is none.
  StreamSource struEmpty{};
  // A zeroed record with only its size set takes no source member and gives none.
  struEmpty.struDirect.dwSize = sizeof(StreamSource);
  TranscodeProfile setting;
  setting.mapSource = {{"protocol", 1}};
  EXPECT_FALSE(WithProfileSource(setting, struEmpty));
  EXPECT_TRUE(ProfileFromStream("copy", TranscodeParams{}, struEmpty).mapSource.empty());
  // A value outside the lists is not taken from a stream (no file could hold it).
  const std::map<std::string, int64_t> mapStreamTypeOnly = {{"streamType", 1}};
  // Decode refuses protocol 3 as well (the source.protocol case below), so only streamType 1 is
  // taken.
  EXPECT_EQ(ProfileFromStream("copy", TranscodeParams{}, Source(kSourceTypeDirect, 3, 1)).mapSource,
            mapStreamTypeOnly);
}

// szField is the member path the error must name; it is empty when the text is not a JSON object
// at all.
struct BadCase {
  const char* szText;
  const char* szField;
};

TEST(ProfileFileTest, WhatIsNoProfileIsRefusedWithTheMemberNamed) {
  // Paths show nesting with dots and array places with brackets. Unknown keys are refused at the
  // top, in params and in source. So are a number given as a string, an empty name or one with a
  // path, and a clamp entry that is unknown or a source member.
  const std::vector<BadCase> vecCases = {
      {"[]", ""},
      {R"({"format":"vorlan-transcoder-backup","version":1,"name":"a","params":{}})", "format"},
      {R"({"format":"vorlan-transcoder-profile","version":2,"name":"a","params":{}})", "version"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"../a","params":{}})", "name"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"","params":{}})", "name"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a"})", "params"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{"size":116}})",
       "params.size"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{"resolution":256}})",
       "params.resolution"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{"bitrate":-1}})",
       "params.bitrate"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{"frameRate":1.5}})",
       "params.frameRate"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{},"clamp":["x"]})",
       "clamp[0]"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{},"extra":1})",
       "extra"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{},"source":1})",
       "source"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{},"source":{"protocol":3}})",
       "source.protocol"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{},"source":{"protocol":"1"}})",
       "source.protocol"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{},"source":{"streamType":2}})",
       "source.streamType"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{},"source":{"password":"x"}})",
       "source.password"},
      {R"({"format":"vorlan-transcoder-profile","version":1,"name":"a","params":{},"clamp":["protocol"]})",
       "clamp[0]"},
  };
  for (const BadCase& badCase : vecCases) {
    TranscodeProfile profile;
    BackupError error;
    // Decode must fail, set the field and give a non-empty reason for each case.
    EXPECT_FALSE(CProfileFile::Decode(QByteArray(badCase.szText), profile, error))
        << badCase.szText;
    EXPECT_EQ(error.strField.toStdString(), badCase.szField) << badCase.szText;
    EXPECT_FALSE(error.strReason.isEmpty());
  }
}

TEST(ProfileFileTest, TheDataDirectoryHoldsOneFilePerName) {
  // A temporary data home; CProfileFile works under it and starts with no profiles.
  testsupport::CTempDataHome home;
  ASSERT_TRUE(home.IsValid());
  EXPECT_TRUE(CProfileFile::List().empty());
  BackupError error;
  TranscodeProfile profile = SampleProfile();
  ASSERT_TRUE(CProfileFile::Save(profile, error)) << error.Text().toStdString();
  profile.strName = "Day";
  profile.setClamp.clear();
  ASSERT_TRUE(CProfileFile::Save(profile, error)) << error.Text().toStdString();
  // List is sorted by name and holds one entry per file, stored as profiles/<name>.json.
  EXPECT_EQ(CProfileFile::List(), (std::vector<std::string>{"Day", "Night 720p"}));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(home.FilePath("profiles/Day.json"))));

  TranscodeProfile read;
  ASSERT_TRUE(CProfileFile::Load("Day", read, error)) << error.Text().toStdString();
  EXPECT_TRUE(read.setClamp.empty());
  // A missing name and a name that climbs out of the folder both fail.
  EXPECT_FALSE(CProfileFile::Load("Dusk", read, error));
  EXPECT_FALSE(CProfileFile::Load("../Day", read, error));

  // A file whose name says another profile than its content is not taken for either.
  ASSERT_TRUE(QFile::copy(QString::fromStdString(home.FilePath("profiles/Day.json")),
                          QString::fromStdString(home.FilePath("profiles/Dawn.json"))));
  EXPECT_FALSE(CProfileFile::Load("Dawn", read, error));
  // The field ends in ":name", the member that disagrees with the file name.
  EXPECT_TRUE(error.strField.endsWith(QLatin1String(":name"))) << error.Text().toStdString();

  ASSERT_TRUE(CProfileFile::Remove("Day", error));
  // List goes by file names, so Dawn is listed even though it cannot be loaded.
  EXPECT_EQ(CProfileFile::List(), (std::vector<std::string>{"Dawn", "Night 720p"}));
}

// A profile file that is a symbolic link, a FIFO or a folder is refused with its reason (never
// the text of no error), without waiting on the FIFO; the link is not followed.
TEST(ProfileFileTest, ALinkOrANonRegularFileIsRefusedWithItsReason) {
  testsupport::CTempDataHome home;
  BackupError error;
  // Night 720p.json exists, so the link below points at a valid profile and can be refused only
  // for being a link.
  ASSERT_TRUE(CProfileFile::Save(SampleProfile(), error)) << error.Text().toStdString();
  const std::string strFolder = home.FilePath("profiles/");
  struct Case {
    const char* szName;
    std::function<int()> fnMake;
    const char* szReason;
  };
  // Each case makes one entry in the profiles folder and gives the reason its Load must report;
  // the link target is relative to that folder.
  const Case aCases[] = {
      {"Linked", [&] { return symlink("Night 720p.json", (strFolder + "Linked.json").c_str()); },
       "symbolic link"},
      {"Piped", [&] { return mkfifo((strFolder + "Piped.json").c_str(), 0600); },
       "not a regular file"},
      {"Folder", [&] { return mkdir((strFolder + "Folder.json").c_str(), 0700); },
       "not a regular file"},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.szName);
    ASSERT_EQ(c.fnMake(), 0);
    TranscodeProfile read;
    // Load runs on its own thread, so a read that blocks on the FIFO shows up as a timeout instead
    // of hanging the test.
    auto future =
        std::async(std::launch::async, [&] { return CProfileFile::Load(c.szName, read, error); });
    if (future.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << "the read blocks";
      // Opening the FIFO's write end without blocking and closing it again gives a blocked reader
      // end of file, so future.get() below can return.
      close(open((strFolder + "Piped.json").c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_FALSE(future.get());
    EXPECT_TRUE(error.Text().contains(QLatin1String(c.szReason))) << error.Text().toStdString();
    // The same error object is reused across cases; "Success" would be the text of a zero error
    // number, not a reason.
    EXPECT_FALSE(error.Text().contains(QLatin1String("Success"))) << error.Text().toStdString();
  }
}

}  // namespace
