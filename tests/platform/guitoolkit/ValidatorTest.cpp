/*
 * Checks the toolkit's two QValidator subclasses, both directly through validate and, for the
 * regular-expression one, through a QLineEdit fed by simulated typing. CRegExpValidator is built
 * from a kind number. The table pairs each kind with texts at and just past its length limit and
 * with characters it refuses. CIntValidator is checked for all three validator states. StateName
 * turns a state into a word for failure messages.
 */
#include <VorlanGUIToolkit/IntValidator.h>
#include <VorlanGUIToolkit/RegExpValidator.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

using VorlanGUIToolkit::CIntValidator;
using VorlanGUIToolkit::CRegExpValidator;

namespace {

struct KindCase {
  int iKind;
  QString strText;
  QValidator::State state;
};

// Acceptable is the default branch, so any state other than the two named ones prints as
// Acceptable.
const char* StateName(QValidator::State state) {
  switch (state) {
    case QValidator::Invalid:
      return "Invalid";
    case QValidator::Intermediate:
      return "Intermediate";
    default:
      return "Acceptable";
  }
}

}  // namespace

TEST(RegExpValidatorTest, KindsAcceptTheirCharactersUpToTheirLength) {
  const QValidator::State kOk = QValidator::Acceptable;
  const QValidator::State kNo = QValidator::Invalid;
  // Kind 32 takes names of up to 32 characters, non-Latin letters, spaces and some punctuation,
  // but refuses quotes, backslash, angle brackets, pipe and tab. Kind 39 fits the full
  // 39-character IPv6 text but not a trailing space. Kind 48 takes ASCII letters, digits, '-', '_'
  // and '.' only. Kind 64 takes host names and addresses, but no underscore, scheme or space. Kind
  // 7 accepts anything.
  const KindCase cases[] = {
      {32, "", kOk},
      {32, "Front door 01", kOk},
      {32, "user@site.com (#2)-_", kOk},
      {32, QString::fromUtf8("\xe5\x89\x8d\xe9\x97\xa8"), kOk},  // non-Latin name
      {32, QString(32, 'a'), kOk},
      {32, QString(33, 'a'), kNo},
      {32, "it's", kNo},
      {32, "say \"x\"", kNo},
      {32, "a\\b", kNo},
      {32, "<b>", kNo},
      {32, "a|b", kNo},
      {32, "tab\there", kNo},
      {39, "192.168.1.20", kOk},
      {39, "fe80::1", kOk},
      {39, "2001:0DB8:0000:0000:0000:0000:0000:0001", kOk},
      {39, "2001:0DB8:0000:0000:0000:0000:0000:00011", kNo},
      {39, "192.168.1.x", kNo},
      {39, "10.0.0.1 ", kNo},
      {48, "DS-9632NI-I8162013122AACH000000000WCVU", kOk},
      {48, "dev_name.1", kOk},
      {48, QString(48, 'Z'), kOk},
      {48, QString(49, 'Z'), kNo},
      {48, "dev name", kNo},
      {48, "dev/1", kNo},
      {48, QString::fromUtf8("\xe8\xae\xbe\xe5\xa4\x87"), kNo},
      {64, "cam-01.example.com", kOk},
      {64, "192.168.1.20", kOk},
      {64, "fe80::1", kOk},
      {64, QString(64, 'h'), kOk},
      {64, QString(65, 'h'), kNo},
      {64, "a_b.com", kNo},
      {64, "http://host", kNo},
      {64, "host name", kNo},
      {7, "anything <'\"|> goes", kOk},
  };
  for (const KindCase& c : cases) {
    CRegExpValidator validator(c.iKind);
    // validate takes the text by non-const reference, so each case works on a copy.
    QString strText = c.strText;
    int iPos = 0;
    EXPECT_EQ(validator.validate(strText, iPos), c.state)
        << "kind " << c.iKind << " text \"" << c.strText.toStdString() << "\" should be "
        << StateName(c.state);
  }
}

TEST(RegExpValidatorTest, LineEditDropsRefusedCharactersAsTyped) {
  QLineEdit edit;
  // The validator is parented to the edit, which deletes it. Keys that would make the text Invalid
  // are dropped, so the quote and '<' never land while the other letters do.
  edit.setValidator(new CRegExpValidator(CRegExpValidator::KIND_NAME, &edit));
  QTest::keyClicks(&edit, "ad'm<in");
  EXPECT_EQ(edit.text(), "admin");
}

TEST(IntValidatorTest, DigitsInRangeAreAcceptableLongerNumbersInvalid) {
  struct Case {
    int iMin;
    int iMax;
    QString strText;
    QValidator::State state;
  };
  const Case cases[] = {
      {1, 65535, "8000", QValidator::Acceptable},    {1, 65535, "65535", QValidator::Acceptable},
      {1, 65535, "65536", QValidator::Intermediate},  // shown so the range can be reported
      {1, 65535, "0", QValidator::Intermediate},     {1, 65535, "", QValidator::Intermediate},
      {1, 65535, "655350", QValidator::Invalid},     {1, 65535, "-1", QValidator::Invalid},
      {1, 65535, "1,000", QValidator::Invalid},      {1, 65535, "80a", QValidator::Invalid},
      {1, 65535, " 80", QValidator::Invalid},        {-10, 10, "-", QValidator::Intermediate},
      {-10, 10, "-5", QValidator::Acceptable},       {-10, 10, "-11", QValidator::Intermediate},
      {-10, 10, "-100", QValidator::Invalid},
  };
  for (const Case& c : cases) {
    CIntValidator validator(c.iMin, c.iMax);
    QString strText = c.strText;
    int iPos = 0;
    EXPECT_EQ(validator.validate(strText, iPos), c.state)
        << c.iMin << ".." << c.iMax << " text \"" << c.strText.toStdString() << "\" should be "
        << StateName(c.state);
  }
}
