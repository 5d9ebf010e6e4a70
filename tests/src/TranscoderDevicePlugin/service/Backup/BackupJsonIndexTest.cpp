// The backup reader's JSON index takes exactly the texts QJsonDocument takes and reads every
// value as it does, on the corners of Qt's reader: its number and escape rules, UTF-8 checks,
// repeated member names, byte order marks, the nesting limit. Every sample backup file too.

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>

#include "BackupFileSamples.h"
#include "JsonIndexCheck.h"

namespace pagetest {
namespace {

QByteArray Nested(const char* szOpen, const char* szInner, const char* szClose, int iLevels) {
  return QByteArray(szOpen).repeated(iLevels) + szInner + QByteArray(szClose).repeated(iLevels);
}

TEST(BackupJsonIndexTest, TakesAndReadsWhatQJsonDocumentDoes) {
  const std::vector<QByteArray> vecTexts = {
      // Documents, space, what may follow.
      "{}", "[]", " {} ", "\xEF\xBB\xBF{}", "\xEF\xBB\xBF", "{}x", "{} \n", "", " ", "x", "\"x\"",
      "1", "null", "{\v}", "{\f}", "[ 1 ,\t2\r\n]", "[         \t  1]", QByteArray("{}\0", 3),
      QByteArray("[\0]", 3),
      // Commas, colons, brackets.
      "{\"a\":1,}", "[1,]", "[,]", "{,}", "{\"a\" 1}", "{\"a\":}", "[1 2]", "{\"a\":1 \"b\":2}",
      "{\"a\":1", "[1", "[", "{", "{\"a\"", "{\"a\":[}]", "[{]}", "{\"a\":1}}", "[[]]]",
      // Numbers.
      "[-0]", "[-]", "[.5]", "[-.5]", "[1.]", "[1.e5]", "[1e]", "[1E+2]", "[1e-2]", "[01]", "[0x1]",
      "[+1]", "[1e400]", "[1e-400]", "[0e-400]", "[2.5e-324]", "[-0.0]", "[9223372036854775807]",
      "[9223372036854775808]", "[-9223372036854775808]", "[123456789012345678]",
      "[1234567890123456789]", "[99999999999999999999]", "[4294967295]", "[4294967295.5]",
      "[1.7976931348623157e308]", "[1.8e308]", "[1", "[-", "[e5]", "[.]", "[-e]",
      // Words.
      "[null]", "[nul]", "[true]", "[tru]", "[false]", "[fals]", "[nulll]", "[true1]", "[True]",
      // Texts: control characters, escapes, UTF-8.
      "[\"a\x01"
      "b\"]",
      "[\"a\tb\"]", QByteArray("[\"a\0b\"]", 7), "[\"\\x\"]", "[\"\\/\"]", "[\"\\u00e9\"]",
      "[\"\\u00E9\"]", "[\"\\u12\"]", "[\"\\uZZZZ\"]", "[\"\\ud83d\\ude00\"]", "[\"\\ud800\"]",
      "[\"\\udc00x\"]",
      "[\"\\\xc3"
      "a\"]",
      "[\"\\\xc3\xa9\"]", "[\"\\\"]", "[\"\\\\\"]", "[\"abc]", "[\"abc", "[\"\xc3\xa9\"]",
      "[\"\xed\xa0\x80\"]", "[\"\xc0\x80\"]", "[\"\xf4\x90\x80\x80\"]", "[\"\xf0\x9f\x98\x80\"]",
      "[\"\xef\xbf\xbe\"]", "[\"\xef\xbb\xbfx\"]", "[\"\\ufeffx\"]", "[\"\xe2\x82\"]", "[\"\xff\"]",
      "[\"\x80\"]", "[\"a\\u0000b\"]", "[\"\xe9\"]", "[\"x\\", "[\"x\\u00", "{\"\\u00e9\x06)ud1\"",
      "[\"\\t\"",
      // Member names: repeated (the last counts), escaped, with a byte order mark.
      "{\"a\":1,\"a\":2}", "{\"\\u0061\":1,\"a\":2}", "{\"a\":1,\"\\u0061\":2}",
      "{\"\xef\xbb\xbf"
      "format\":1}",
      "{\"format\":1,\"\xef\xbb\xbf"
      "format\":2}",
      "{\"\\ufeffformat\":1}", "{\"format\":\"x\",\"format\":{\"a\":[1,{\"a\":2,\"a\":3}]}}",
      "{\"\xc3\xa9\":1,\"\\u00e9\":2}", "{\"\":1}", "{1:1}", "{\"a\":1,\"a\"}",
      // Above 16 members, Qt's unstable sort by name decides which repeated member counts.
      "{\"audioEncodeType\":0,\"bitrate\":1,\"bitrateType\":2,\"complexity\":3,\"extra\":4,"
      "\"formatType\":5,\"frameRate\":6,\"frameType\":7,\"iFrameInterval\":8,\"imageQuality\":9,"
      "\"companyType\":10,\"deviceAddress\":11,\"devicePort\":12,\"enabled\":13,\"extra\":14,"
      "\"protocol\":15,\"serverAddress\":16,\"serverMode\":17,\"serverPort\":18,\"size\":19,"
      "\"cursyeTope\":20,\"streamType\":21}",
      "{\"audioEncodeType\":0,\"bitrate\":1,\"bitrateType\":2,\"complexity\":3,\"extra\":4,"
      "\"formatType\":5,\"frameRate\":6,\"frameType\":7,\"iFrameInterval\":8,\"imageQuality\":9,"
      "\"companyType\":10,\"deviceAddress\":11,\"devicePort\":12,\"enabled\":13,\"\\u0065xtra\":14,"
      "\"protocol\":15,\"serverAddress\":16,\"serverMode\":17,\"serverPort\":18,\"s\\u00efze\":19,"
      "\"cursyeTope\":20,\"streamType\":21}",
      // The nesting limit: 1024 levels.
      Nested("[", "", "]", 1024), Nested("[", "", "]", 1025), Nested("{\"a\":", "1", "}", 1024),
      Nested("{\"a\":", "1", "}", 1025), Nested("[{\"a\":", "1", "}]", 512),
      Nested("[{\"a\":", "1", "}]", 513)};
  for (const QByteArray& baText : vecTexts) {
    SCOPED_TRACE(baText.left(40).toHex().toStdString());
    EXPECT_EQ(testsupport::JsonIndexDifference(baText), "");
  }
  for (const BackupSample& sample : BackupSamples()) {
    SCOPED_TRACE(sample.szName);
    EXPECT_EQ(testsupport::JsonIndexDifference(ReadBackupSample(sample.szName)), "");
  }
}

}  // namespace
}  // namespace pagetest
