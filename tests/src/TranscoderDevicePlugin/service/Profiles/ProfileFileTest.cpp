// The profile file: what is written reads back the same, what is not a profile is refused
// with the member named, and the folder of the data directory holds one file per name.

#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "TempDataHome.h"
#include "service/Profiles/ProfileFile.h"

namespace {

using namespace TranscoderDevicePlugin;

TranscodeProfile SampleProfile() {
  TranscodeProfile profile;
  profile.strName = "Night 720p";
  profile.mapParams = {{"resolution", 19},
                       {"bitrate", 0x80000BB8},
                       {"frameRate", 13},
                       {"iFrameInterval", 400},
                       {"formatType", 254}};
  profile.setClamp = {"bitrate", "frameRate"};
  return profile;
}

TEST(ProfileFileTest, WhatIsWrittenReadsBackTheSame) {
  const TranscodeProfile profile = SampleProfile();
  TranscodeProfile read;
  BackupError error;
  ASSERT_TRUE(CProfileFile::Decode(CProfileFile::Encode(profile), read, error))
      << error.Text().toStdString();
  EXPECT_EQ(read.strName, profile.strName);
  EXPECT_EQ(read.mapParams, profile.mapParams);
  EXPECT_EQ(read.setClamp, profile.setClamp);
}

TEST(ProfileFileTest, AProfileFromAStreamSetsEveryFieldToItsValue) {
  TranscodeParams struParams{};
  struParams.byResolution = 27;
  struParams.dwBitrate = 25;
  struParams.wIFrameInterval = 77;
  struParams.byFormatType = 4;
  const TranscodeProfile profile = ProfileFromParams("copy", struParams);
  EXPECT_EQ(profile.mapParams.size(), ProfileMembers().size());
  EXPECT_EQ(profile.mapParams.at("resolution"), 27);
  EXPECT_EQ(profile.mapParams.at("iFrameInterval"), 77);
  TranscodeParams struOther{};
  struOther.byReserved3[0] = 9;
  const TranscodeParams struNew = WithProfile(profile, struOther);
  EXPECT_EQ(struNew.dwBitrate, 25u);
  EXPECT_EQ(struNew.byFormatType, 4);
  EXPECT_EQ(struNew.byReserved3[0], 9);  // a byte no field names stays the stream's
}

struct BadCase {
  const char* szText;
  const char* szField;
};

TEST(ProfileFileTest, WhatIsNoProfileIsRefusedWithTheMemberNamed) {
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
  };
  for (const BadCase& badCase : vecCases) {
    TranscodeProfile profile;
    BackupError error;
    EXPECT_FALSE(CProfileFile::Decode(QByteArray(badCase.szText), profile, error))
        << badCase.szText;
    EXPECT_EQ(error.strField.toStdString(), badCase.szField) << badCase.szText;
    EXPECT_FALSE(error.strReason.isEmpty());
  }
}

TEST(ProfileFileTest, TheDataDirectoryHoldsOneFilePerName) {
  testsupport::CTempDataHome home;
  ASSERT_TRUE(home.IsValid());
  EXPECT_TRUE(CProfileFile::List().empty());
  BackupError error;
  TranscodeProfile profile = SampleProfile();
  ASSERT_TRUE(CProfileFile::Save(profile, error)) << error.Text().toStdString();
  profile.strName = "Day";
  profile.setClamp.clear();
  ASSERT_TRUE(CProfileFile::Save(profile, error)) << error.Text().toStdString();
  EXPECT_EQ(CProfileFile::List(), (std::vector<std::string>{"Day", "Night 720p"}));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(home.FilePath("profiles/Day.json"))));

  TranscodeProfile read;
  ASSERT_TRUE(CProfileFile::Load("Day", read, error)) << error.Text().toStdString();
  EXPECT_TRUE(read.setClamp.empty());
  EXPECT_FALSE(CProfileFile::Load("Dusk", read, error));
  EXPECT_FALSE(CProfileFile::Load("../Day", read, error));

  // A file whose name says another profile than its content is not taken for either.
  ASSERT_TRUE(QFile::copy(QString::fromStdString(home.FilePath("profiles/Day.json")),
                          QString::fromStdString(home.FilePath("profiles/Dawn.json"))));
  EXPECT_FALSE(CProfileFile::Load("Dawn", read, error));
  EXPECT_TRUE(error.strField.endsWith(QLatin1String(":name"))) << error.Text().toStdString();

  ASSERT_TRUE(CProfileFile::Remove("Day", error));
  EXPECT_EQ(CProfileFile::List(), (std::vector<std::string>{"Dawn", "Night 720p"}));
}

}  // namespace
