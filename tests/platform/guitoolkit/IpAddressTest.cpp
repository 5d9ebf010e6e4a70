/*
 * Table-driven checks of the toolkit's address helpers and its text codec conversion. ExpectTable
 * runs a predicate over each text and names the failing text, so one test covers many accepted and
 * refused forms. The tests cover IPv4 parsing and its numeric value, IPv6 forms with one double
 * colon and an IPv4 tail, and netmask shape. They also cover the zero-padded IPv4 form used as a
 * sort key, and conversion between QString and byte strings in UTF-8 or in a given codec.
 */
#include <VorlanGUIToolkit/IpAddress.h>
#include <VorlanGUIToolkit/TextCodec.h>
#include <gtest/gtest.h>

#include <QTextCodec>

namespace Gui = VorlanGUIToolkit;

namespace {

struct Case {
  QString strText;
  bool bAccepted;
};

// TCheck is any callable that takes the text and returns something comparable with bool. The
// lambdas below fix a one-argument call for each helper.
template <class TCheck>
void ExpectTable(const char* pszName, TCheck check, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(check(c.strText), c.bAccepted)
        << pszName << "(\"" << c.strText.toStdString() << "\")";
  }
}

}  // namespace

TEST(IpAddressTest, ParseIp4TakesFourDecimalPartsWithLeadingZeros) {
  // Parts with up to three digits may carry leading zeros ("001", "020"). Four digits ("0004"),
  // signs, spaces at either end, empty parts and a trailing dot are all refused.
  ExpectTable("ParseIp4", [](const QString& s) { return Gui::ParseIp4(s); },
              {{"192.168.1.20", true},
               {"0.0.0.0", true},
               {"255.255.255.255", true},
               {"192.168.001.020", true},
               {"256.1.1.1", false},
               {"1.2.3", false},
               {"1.2.3.4.5", false},
               {"1..3.4", false},
               {"1.2.3.4.", false},
               {"", false},
               {" 1.2.3.4", false},
               {"1.2.3.4 ", false},
               {"+1.2.3.4", false},
               {"1.2.3.0004", false},
               {"a.b.c.d", false},
               {"fe80::1", false}});
  quint32 uAddress = 0;
  ASSERT_TRUE(Gui::ParseIp4("192.168.1.2", &uAddress));
  EXPECT_EQ(uAddress, 0xC0A80102U);
}

TEST(IpAddressTest, ParseIpv6TakesHexGroupsOneDoubleColonAndAnIpv4Tail) {
  // "1:2:3:4:5:6:7" has seven groups and no "::", so it fails. With "::" added it passes, because
  // "::" stands for the missing group, but eight groups plus "::" is too many. An IPv4 tail must
  // have all four parts, and zone suffixes and brackets are refused.
  ExpectTable("ParseIpv6", [](const QString& s) { return Gui::ParseIpv6(s); },
              {{"::", true},
               {"::1", true},
               {"fe80::1", true},
               {"2001:db8:0:0:0:0:0:1", true},
               {"2001:0DB8:0000:0000:0000:0000:0000:0001", true},
               {"1:2:3:4:5:6:7::", true},
               {"::ffff:192.168.1.1", true},
               {"1:2:3:4:5:6:1.2.3.4", true},
               {"", false},
               {"1:2:3:4:5:6:7", false},
               {"1:2:3:4:5:6:7:8:9", false},
               {"1:2:3:4:5:6:7:8::", false},
               {"1:2:3:4:5:6:7:", false},
               {":1:2:3:4:5:6:7", false},
               {"1::2::3", false},
               {":::1", false},
               {"12345::1", false},
               {"g::1", false},
               {"::1.2.3", false},
               {"1.2.3.4", false},
               {"fe80::1%eth0", false},
               {"[::1]", false}});
}

TEST(IpAddressTest, IsNetMaskWantsContiguousOnes) {
  ExpectTable("IsNetMask", [](const QString& s) { return Gui::IsNetMask(s); },
              {{"255.255.255.0", true},
               {"255.255.254.0", true},
               {"255.255.255.252", true},
               {"128.0.0.0", true},
               {"255.255.255.255", true},
               {"0.0.0.0", false},
               {"255.0.255.0", false},
               {"255.255.255.1", false},
               {"254.255.255.0", false},
               {"255.255.256.0", false},
               {"", false}});
}

TEST(IpAddressTest, IPToFullStringPadsIpv4AndLeavesOtherTexts) {
  // Each IPv4 part is padded to three digits, and padded input stays as it is. Host names and IPv6
  // texts come back unchanged.
  const std::pair<QString, QString> cases[] = {
      {"192.168.1.20", "192.168.001.020"},    {"0.0.0.0", "000.000.000.000"},
      {"10.1.100.255", "010.001.100.255"},    {"192.168.001.020", "192.168.001.020"},
      {"cam.example.com", "cam.example.com"}, {"fe80::1", "fe80::1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Gui::IPToFullString(c.first), c.second) << c.first.toStdString();
  }
  // The point of the form: text order is address order.
  EXPECT_LT(Gui::IPToFullString("192.168.1.20"), Gui::IPToFullString("192.168.1.100"));
}

TEST(TextCodecTest, DefaultIsUtf8AndAGivenCodecIsUsed) {
  const QString strName = QString::fromUtf8("Caf\xc3\xa9 \xe6\x91\x84");
  // The default codec writes UTF-8, so the bytes equal the literal's and read back to the same
  // QString.
  EXPECT_EQ(Gui::ConvertFromUnicode(strName), std::string("Caf\xc3\xa9 \xe6\x91\x84"));
  EXPECT_EQ(Gui::ConvertToUnicode(Gui::ConvertFromUnicode(strName)), strName);

  QTextCodec* pLatin1 = QTextCodec::codecForName("ISO-8859-1");
  ASSERT_NE(pLatin1, nullptr);
  // With an explicit codec, the bytes of that codec are written and read back instead of the UTF-8
  // form.
  EXPECT_EQ(Gui::ConvertFromUnicode(QString::fromUtf8("Caf\xc3\xa9"), pLatin1),
            std::string("Caf\xe9"));
  EXPECT_EQ(Gui::ConvertToUnicode(std::string("Caf\xe9"), pLatin1),
            QString::fromUtf8("Caf\xc3\xa9"));
}
