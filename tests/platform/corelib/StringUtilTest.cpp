#include <Corelib/StringUtil.h>
#include <gtest/gtest.h>

namespace {

struct ReplaceCase {
  const char* pszText;
  const char* pszFrom;
  const char* pszTo;
  const char* pszExpected;
};

const ReplaceCase kCases[] = {
    {"O'Brien", "'", "''", "O''Brien"},           // quote doubling for SQL text
    {"'a'b'", "'", "''", "''a''b''"},             // hits at both ends
    {"abc", "", "x", "abc"},                      // empty from: unchanged
    {"", "a", "b", ""},                           // empty text
    {"aaaa", "aa", "a", "aa"},                    // non-overlapping, left to right
    {"aaa", "a", "aa", "aaaaaa"},                 // replacement contains from: no re-scan
    {"one two one", "one", "", " two "},          // removal
    {"no hit", "xyz", "q", "no hit"},             // nothing found
    {"Grüße Grüße", "ü", "ue", "Grueße Grueße"},  // multi-byte UTF-8
};

TEST(StringReplaceTest, TableOfCasesForBothOverloads) {
  for (const ReplaceCase& c : kCases) {
    SCOPED_TRACE(c.pszText);
    EXPECT_EQ(Corelib::StringUtil::StringReplace(c.pszText, c.pszFrom, c.pszTo), c.pszExpected);
    EXPECT_EQ(Corelib::StringUtil::StringReplace(std::string(c.pszText), c.pszFrom, c.pszTo),
              c.pszExpected);
  }
}

TEST(StringReplaceTest, NullTextGivesEmpty) {
  EXPECT_EQ(Corelib::StringUtil::StringReplace(static_cast<const char*>(nullptr), "a", "b"), "");
}

}  // namespace
