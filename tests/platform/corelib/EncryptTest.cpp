#include <Corelib/Encrypt.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <set>
#include <thread>
#include <vector>

#include "FileContent.h"
#include "TempDataHome.h"

namespace {

using Corelib::Encrypt::AESBase64Decode;
using Corelib::Encrypt::Base64AndAESEncode;

class EncryptTest : public ::testing::Test {
 protected:
  std::string Encode(const std::string& strClear) {
    std::string strEncoded;
    EXPECT_TRUE(Base64AndAESEncode(strEncoded, strClear));
    return strEncoded;
  }

  testsupport::CTempDataHome m_home;
};

TEST_F(EncryptTest, RoundTripsEveryKindOfText) {
  const std::string kTexts[] = {
      "", "admin12345", "Pässwörd ✓ 密码", std::string("with\0nul", 8), std::string(1000, 'x'),
  };
  for (const std::string& strClear : kTexts) {
    SCOPED_TRACE(strClear.substr(0, 20));
    const std::string strEncoded = Encode(strClear);
    EXPECT_FALSE(strEncoded.empty());
    if (strClear.size() > 3) {
      EXPECT_EQ(strEncoded.find(strClear), std::string::npos);
    }
    std::string strDecoded = "junk";
    ASSERT_TRUE(AESBase64Decode(strDecoded, strEncoded));
    EXPECT_EQ(strDecoded, strClear);
  }
}

TEST_F(EncryptTest, SameTextEncodesDifferentlyEachTime) {
  std::set<std::string> encodings;
  for (int i = 0; i < 10; ++i) {
    encodings.insert(Encode("secret"));
  }
  EXPECT_EQ(encodings.size(), 10u);
}

TEST_F(EncryptTest, TamperedOrMalformedTextFailsToDecode) {
  const std::string strEncoded = Encode("secret-password");
  // Change one Base64 character in the nonce, the cipher text and the tag in turn.
  for (size_t iPos : {size_t{0}, strEncoded.size() / 2, strEncoded.size() - 3}) {
    std::string strTampered = strEncoded;
    strTampered[iPos] = strTampered[iPos] == 'A' ? 'B' : 'A';
    std::string strOut;
    EXPECT_FALSE(AESBase64Decode(strOut, strTampered)) << iPos;
  }
  const std::string kMalformed[] = {
      "",                                 // nothing at all
      "not base64!",                      // bad characters
      strEncoded.substr(1),               // wrong length
      "AAAAAAAAAAAAAAAAAAAAAAAAAAAA",     // valid Base64, shorter than nonce and tag
      strEncoded.substr(0, 36) + "====",  // padding in the wrong place
  };
  for (const std::string& strBad : kMalformed) {
    std::string strOut;
    EXPECT_FALSE(AESBase64Decode(strOut, strBad)) << strBad;
  }
}

TEST_F(EncryptTest, KeyFileIsPrivateAndDifferentPerDirectory) {
  const std::string strEncoded = Encode("secret");
  const std::string strKeyPath = m_home.Dir() + "vorlan.key";
  struct stat info {};
  ASSERT_EQ(stat(strKeyPath.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);

  // Another data directory has its own key: the text of the first does not decode there.
  testsupport::CTempDataHome otherHome;
  std::string strOut;
  EXPECT_FALSE(AESBase64Decode(strOut, strEncoded));
  EXPECT_EQ(stat((otherHome.Dir() + "vorlan.key").c_str(), &info), 0);
  m_home.Activate();
  EXPECT_TRUE(AESBase64Decode(strOut, strEncoded));
  EXPECT_EQ(strOut, "secret");
}

TEST_F(EncryptTest, DamagedKeyFileIsNeitherUsedNorReplaced) {
  {
    std::ofstream keyFile(m_home.Dir() + "vorlan.key", std::ios::binary);
    keyFile << "short";
  }
  std::string strOut;
  EXPECT_FALSE(Base64AndAESEncode(strOut, "secret"));
  EXPECT_EQ(testsupport::ReadWholeFile(m_home.Dir() + "vorlan.key"), "short");
}

// The start checks the key file without making one; a key others may read is refused like
// a private ssh key, with the fix in the message, and is never used.
TEST_F(EncryptTest, KeyFileCheckTellsWhatIsWrongAndHowToMendIt) {
  const std::string strKeyPath = m_home.Dir() + "vorlan.key";
  struct SCase {
    const char* pszWhat;
    const char* pszContent;  // null: no key file
    mode_t mode;
    bool bMayCreate;
    const char* pszProblem;  // null: usable
  };
  const SCase cases[] = {
      {"missing, nothing stored", nullptr, 0, true, nullptr},
      {"missing, credentials stored", nullptr, 0, false, "is missing"},
      {"short", "short", 0600, false, "does not hold a 32-byte key"},
      {"readable by others", "0123456789abcdef0123456789abcdef", 0644, true,
       "permissions 0644 for the key file"},
      {"good", "0123456789abcdef0123456789abcdef", 0600, false, nullptr},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.pszWhat);
    testsupport::CTempDataHome home;
    const std::string strPath = home.Dir() + "vorlan.key";
    if (c.pszContent != nullptr) {
      std::ofstream(strPath, std::ios::binary) << c.pszContent;
      ASSERT_EQ(chmod(strPath.c_str(), c.mode), 0);
    }
    std::string strProblem;
    EXPECT_EQ(Corelib::Encrypt::CheckKeyFile(c.bMayCreate, strProblem), c.pszProblem == nullptr);
    if (c.pszProblem != nullptr) {
      EXPECT_NE(strProblem.find(c.pszProblem), std::string::npos) << strProblem;
      EXPECT_NE(strProblem.find(strPath), std::string::npos) << strProblem;
    }
    struct stat info {};
    EXPECT_EQ(stat(strPath.c_str(), &info) == 0, c.pszContent != nullptr);  // never made here
  }
  testsupport::CTempDataHome open;
  const std::string strOpenKey = open.Dir() + "vorlan.key";
  std::ofstream(strOpenKey, std::ios::binary) << "0123456789abcdef0123456789abcdef";
  ASSERT_EQ(chmod(strOpenKey.c_str(), 0640), 0);
  std::string strProblem;
  EXPECT_FALSE(Corelib::Encrypt::CheckKeyFile(true, strProblem));
  EXPECT_NE(strProblem.find("chmod 600 '" + strOpenKey + "'"), std::string::npos) << strProblem;
  std::string strOut;
  EXPECT_FALSE(Base64AndAESEncode(strOut, "secret"));
}

// A FIFO (or any file that is not a regular one) in the key's place is refused at once: a
// read of it would hold the start until some writer came.
TEST_F(EncryptTest, KeyThatIsNotARegularFileIsRefusedWithoutWaiting) {
  const std::string strKeyPath = m_home.Dir() + "vorlan.key";
  ASSERT_EQ(mkfifo(strKeyPath.c_str(), 0600), 0);
  auto check = std::async(std::launch::async, [] {
    std::string strProblem;
    const bool bUsable = Corelib::Encrypt::CheckKeyFile(false, strProblem);
    std::string strOut;
    return !bUsable && !Base64AndAESEncode(strOut, "secret");
  });
  const bool bAnswered = check.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
  // Let blocked readers go (a writer opens and closes), so that the test can end.
  while (check.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    const int iWriter = open(strKeyPath.c_str(), O_WRONLY | O_NONBLOCK);
    if (iWriter >= 0) {
      close(iWriter);
    }
  }
  EXPECT_TRUE(bAnswered) << "the key file check waited on a FIFO";
  EXPECT_TRUE(check.get());
}

TEST_F(EncryptTest, ConcurrentFirstUseAgreesOnOneKey) {
  std::vector<std::string> encoded(8);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < encoded.size(); ++i) {
    threads.emplace_back(
        [&encoded, i] { Base64AndAESEncode(encoded[i], "p" + std::to_string(i)); });
  }
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < encoded.size(); ++i) {
    std::string strOut;
    ASSERT_TRUE(AESBase64Decode(strOut, encoded[i])) << i;
    EXPECT_EQ(strOut, "p" + std::to_string(i));
  }
}

}  // namespace
