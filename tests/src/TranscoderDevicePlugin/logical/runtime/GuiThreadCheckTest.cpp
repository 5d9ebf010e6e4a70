// The check of the thread rule "GUI thread only": the application's thread passes, any other
// thread stops the program with the function's name. This file checks in every build; the
// plug-in's own functions check in builds without NDEBUG and in the sanitizer builds.

#ifndef VORLAN_THREAD_CHECKS
#define VORLAN_THREAD_CHECKS 1
#endif

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <thread>

#include "logical/GuiThreadCheck.h"

namespace runtimetest {
namespace {

using TranscoderDevicePlugin::IsGuiThread;

void GuiThreadOnlyFunction() { VORLAN_DCHECK_GUI_THREAD(); }

bool IsGuiThreadOnWorker() {
  bool bGui = true;
  std::thread worker([&bGui] { bGui = IsGuiThread(); });
  worker.join();
  return bGui;
}

TEST(GuiThreadCheck, TheApplicationsThreadIsTheGuiThreadAndNoOtherIs) {
  ASSERT_NE(QCoreApplication::instance(), nullptr);
  EXPECT_TRUE(IsGuiThread());
  EXPECT_FALSE(IsGuiThreadOnWorker());
  QThread* pThread = QThread::create([] { EXPECT_FALSE(IsGuiThread()); });
  pThread->start();
  pThread->wait();
  delete pThread;
}

TEST(GuiThreadCheck, AGuiThreadOnlyFunctionCalledFromAWorkerStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  GuiThreadOnlyFunction();  // on the GUI thread: passes
  EXPECT_DEATH(
      {
        std::thread worker(&GuiThreadOnlyFunction);
        worker.join();
      },
      "GuiThreadOnlyFunction runs on the GUI thread only");
}

}  // namespace
}  // namespace runtimetest
