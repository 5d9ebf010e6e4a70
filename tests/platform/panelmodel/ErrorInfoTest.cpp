/*
 * Checks the controller's error texts: each known module and code pair has its own message and an
 * offline message that never contains the general text, unknown pairs fall back to the general
 * text naming both numbers, and GetErrorInfo reads the calling thread's last error.
 */
#include <Corelib/Error.h>
#include <PanelModel/PublicClientController.h>
#include <gtest/gtest.h>
#include <netdb.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace {

using PanelModel::CPublicClientController;

// Every error pair the plug-in, the device SDK and the name resolution produce.
const std::vector<std::pair<int, int>> kKnownPairs = {
    {0, 2},          {0, 100},        {0, 108},         {0, 113},
    {0, 114},        {0, 118},        {0, 121},         {0, 122},
    {0, 123},        {1, 1},          {1, 4},           {1, 7},
    {1, 8},          {1, 9},          {1, 10},          {1, 11},
    {1, 12},         {1, 17},         {1, 23},          {1, 41},
    {1, 43},         {1, 47},         {1, 91},          {1, 200},
    {1, 202},        {1, 203},        {1, 204},         {1, 205},
    {1, 206},        {6, EAI_NONAME}, {6, EAI_AGAIN},   {6, EAI_FAIL},
    {6, EAI_FAMILY}, {6, EAI_MEMORY}, {6, EAI_SERVICE}, {6, EAI_BADFLAGS},
    {6, ENOENT}};

// For each pair the specific text must differ from the general one, and the offline text must not
// even contain it.
TEST(ErrorInfo, EveryKnownPairHasItsOwnWords) {
  const CPublicClientController* pController = CPublicClientController::Instance();
  for (const auto& pair : kKnownPairs) {
    // Labels any failure with the pair as "module-code", e.g. "1-7", so the loop shows which pair
    // broke.
    SCOPED_TRACE(testing::Message() << pair.first << "-" << pair.second);
    const QString strGeneral =
        CPublicClientController::GetGeneralErrorInfo(pair.first, pair.second);
    const QString strText = pController->GetErrorInfoByCode(pair.first, pair.second);
    const QString strOffline = pController->GetErrorInfoForOffLineByCode(pair.first, pair.second);
    EXPECT_FALSE(strText.isEmpty());
    EXPECT_NE(strText, strGeneral);
    EXPECT_FALSE(strOffline.isEmpty());
    EXPECT_FALSE(strOffline.contains(strGeneral));
  }
}

TEST(ErrorInfo, UnknownPairsGiveTheGeneralTextWithBothNumbers) {
  const CPublicClientController* pController = CPublicClientController::Instance();
  // Covers a code missing for module 0, a code missing for module 1, and module 5, which no known
  // pair uses.
  for (const auto& pair : std::vector<std::pair<int, int>>{{0, 77}, {1, 9999}, {5, 3}}) {
    const QString strText = pController->GetErrorInfoByCode(pair.first, pair.second);
    EXPECT_EQ(strText, CPublicClientController::GetGeneralErrorInfo(pair.first, pair.second));
    EXPECT_TRUE(strText.contains(QString::number(pair.first)));
    EXPECT_TRUE(strText.contains(QString::number(pair.second)));
  }
}

// Sets the calling thread's last error to module 1, code 1, a known pair, so GetErrorInfo must
// give the same text as asking for that pair directly.
TEST(ErrorInfo, LastErrorOfTheCallingThreadIsShown) {
  Corelib::ErrorCode struError;
  struError.dwModule = 1;
  struError.dwCode = 1;
  Corelib::Error::SetLastError(struError);
  const CPublicClientController* pController = CPublicClientController::Instance();
  EXPECT_EQ(pController->GetErrorInfo(), pController->GetErrorInfoByCode(1, 1));
}

}  // namespace
