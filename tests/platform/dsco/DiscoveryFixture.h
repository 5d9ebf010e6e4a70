#pragma once
// Discovery started against one fake device on loopback; the fake has seen the first inquiry.

#include <Dsco/Dsco.h>
#include <gtest/gtest.h>

#include "FakeDscoDevice.h"
#include "ReportCollector.h"

namespace DscoTest {

class CDiscoveryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(DSCO_SetTargets(m_fakeDevice.Target().c_str()), 1);
    ASSERT_EQ(DSCO_Start(&CReportCollector::Callback, 1, &m_collector), 1);
    ASSERT_TRUE(m_fakeDevice.AwaitInquiry());
  }

  void TearDown() override {
    DSCO_Stop();
    DSCO_SetTargets(nullptr);
    DSCO_SetInquiryInterval(0);
    DSCO_SetTimeout(0);
  }

  CFakeDevice m_fakeDevice;
  CReportCollector m_collector;
};

}  // namespace DscoTest
