// The data-directory lock: one process holds a directory, its own further holders share it,
// another process (here a child made by fork) learns the holder's id, and the lock file is
// never followed through a symbolic link.

#include <Corelib/DataDirLock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "TempDataHome.h"

namespace {

using Corelib::CDataDirLock;
using EResult = CDataDirLock::EResult;

// Runs |fnCheck| in a child process; its answer is the child's exit code (0 = held).
int InChild(const std::function<bool()>& fnCheck) {
  const pid_t pid = fork();
  if (pid == 0) {
    _exit(fnCheck() ? 0 : 1);
  }
  int iStatus = -1;
  waitpid(pid, &iStatus, 0);
  return WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : -1;
}

TEST(DataDirLockTest, SecondProcessLearnsTheHolderUntilTheLastShareEnds) {
  testsupport::CTempDataHome home;
  ASSERT_TRUE(home.IsValid());
  int64_t iHolder = -1;
  std::string strProblem;
  CDataDirLock first;
  CDataDirLock second;
  ASSERT_EQ(first.Acquire(home.Dir(), iHolder, strProblem), EResult::kTaken) << strProblem;
  EXPECT_EQ(second.Acquire(home.Dir() + "./", iHolder, strProblem), EResult::kTaken);

  const pid_t pidHolder = getpid();
  auto fnRefusedToThisHolder = [&] {
    CDataDirLock other;
    int64_t iSeen = 0;
    std::string strSeen;
    return other.Acquire(home.Dir(), iSeen, strSeen) == EResult::kHeldElsewhere &&
           iSeen == static_cast<int64_t>(pidHolder);
  };
  EXPECT_EQ(InChild(fnRefusedToThisHolder), 0);
  first.Release();
  EXPECT_EQ(InChild(fnRefusedToThisHolder), 0);  // the second share still holds it
  second.Release();
  EXPECT_EQ(InChild([&] {
              CDataDirLock other;
              int64_t iSeen = 0;
              std::string strSeen;
              return other.Acquire(home.Dir(), iSeen, strSeen) == EResult::kTaken;
            }),
            0);
}

TEST(DataDirLockTest, LockFileThatIsASymbolicLinkIsRefused) {
  testsupport::CTempDataHome home;
  ASSERT_TRUE(home.IsValid());
  ASSERT_EQ(
      symlink(home.FilePath("elsewhere").c_str(), home.FilePath(CDataDirLock::FileName()).c_str()),
      0);
  CDataDirLock lock;
  int64_t iHolder = -1;
  std::string strProblem;
  EXPECT_EQ(lock.Acquire(home.Dir(), iHolder, strProblem), EResult::kFailed);
  EXPECT_FALSE(strProblem.empty());
  EXPECT_FALSE(lock.IsHeld());
  EXPECT_NE(access(home.FilePath("elsewhere").c_str(), F_OK), 0);  // no target was made
}

}  // namespace
