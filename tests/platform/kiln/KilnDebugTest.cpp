/*
 * Checks that KILN_OutputDebug writes printf-style formatted text to standard error, ending each
 * call with exactly one newline: it adds one when missing and does not double one already there.
 */
#include <Kiln/KilnDebug.h>
#include <gtest/gtest.h>

namespace {

TEST(KilnDebugTest, WritesOneFormattedLineToStandardError) {
  testing::internal::CaptureStderr();
  KILN_OutputDebug("sqlite error %d: %s", 19, "constraint failed");
  KILN_OutputDebug("already ends with newline\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "sqlite error 19: constraint failed\nalready ends with newline\n");
}

}  // namespace
