#include "ItemModelCheck.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAbstractProxyModel>
#include <QtGlobal>
#include <cstring>

namespace testsupport {
namespace {

QtMessageHandler g_pfnPreviousHandler = nullptr;
int g_iLiveChecks = 0;

// The tester reports a fault as a warning of its logging category; that fails the test.
void OnMessage(QtMsgType eType, const QMessageLogContext& context, const QString& strMessage) {
  if (eType != QtDebugMsg && eType != QtInfoMsg && context.category != nullptr &&
      std::strcmp(context.category, "qt.modeltest") == 0) {
    ADD_FAILURE() << "item model fault: " << strMessage.toStdString();
  }
  if (g_pfnPreviousHandler != nullptr) {
    g_pfnPreviousHandler(eType, context, strMessage);
  }
}

}  // namespace

CItemModelCheck::CItemModelCheck() {
  if (g_iLiveChecks++ == 0) {
    g_pfnPreviousHandler = qInstallMessageHandler(OnMessage);
  }
}

CItemModelCheck::~CItemModelCheck() {
  Release();
  if (--g_iLiveChecks == 0) {
    qInstallMessageHandler(g_pfnPreviousHandler);
    g_pfnPreviousHandler = nullptr;
  }
}

void CItemModelCheck::Release() {
  for (const QPointer<QAbstractItemModelTester>& pTester : m_vecTesters) {
    delete pTester.data();
  }
  m_vecTesters.clear();
}

void CItemModelCheck::Attach(QAbstractItemModel* pModel) {
  ASSERT_NE(pModel, nullptr) << "no model to check";
  for (QAbstractItemModel* pAt = pModel; pAt != nullptr;) {
    // The tester is the model's child: it goes with the model, never checks one that is gone.
    if (pAt->findChild<QAbstractItemModelTester*>(QString(), Qt::FindDirectChildrenOnly) ==
        nullptr) {
      m_vecTesters.emplace_back(new QAbstractItemModelTester(
          pAt, QAbstractItemModelTester::FailureReportingMode::Warning, pAt));
    }
    auto* pProxy = qobject_cast<QAbstractProxyModel*>(pAt);
    pAt = pProxy != nullptr ? pProxy->sourceModel() : nullptr;
  }
}

}  // namespace testsupport
