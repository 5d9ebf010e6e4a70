/*
 * Checks the multi-column filter proxy over a three-row, three-column QStandardItemModel. A row
 * passes when any of its columns matches the filter, and rows added to the source later are
 * filtered as they arrive. Sorting follows the chosen sort role. Beside each address the fixture
 * stores a zero-padded copy under a custom role, so that sorting by that role orders addresses
 * numerically. A CItemModelCheck is attached to the proxy for the whole test.
 */
#include <VorlanGUIToolkit/IpAddress.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <gtest/gtest.h>

#include <QStandardItemModel>

#include "ItemModelCheck.h"

using VorlanGUIToolkit::CMutilColumnFilterProxyModel;

namespace {

constexpr int kRoleSortKey = Qt::UserRole + 140;

class FilterProxyModelTest : public ::testing::Test {
 protected:
  FilterProxyModelTest() {
    AddRow("Front Door", "192.168.1.20", "DS-1");
    AddRow("Garage", "10.0.0.5", "ABC");
    AddRow("Lobby", "192.168.1.100", "XYZ");
    m_proxy.setSourceModel(&m_source);
    m_modelCheck.Attach(&m_proxy);
  }

  void AddRow(const QString& strName, const QString& strIp, const QString& strSerial) {
    auto* pIp = new QStandardItem(strIp);
    pIp->setData(VorlanGUIToolkit::IPToFullString(strIp), kRoleSortKey);
    m_source.appendRow({new QStandardItem(strName), pIp, new QStandardItem(strSerial)});
  }

  QStringList ProxyNames() const {
    QStringList listNames;
    for (int i = 0; i < m_proxy.rowCount(); ++i) {
      listNames << m_proxy.index(i, 0).data().toString();
    }
    return listNames;
  }

  testsupport::CItemModelCheck m_modelCheck;
  QStandardItemModel m_source;
  CMutilColumnFilterProxyModel m_proxy;
};

}  // namespace

TEST_F(FilterProxyModelTest, ARowStaysWhenAnyColumnMatches) {
  const std::pair<QString, QStringList> cases[] = {
      {"", {"Front Door", "Garage", "Lobby"}},
      {"192.168", {"Front Door", "Lobby"}},
      {"garage", {"Garage"}},
      {"xyz", {"Lobby"}},
      {"1.1", {"Lobby"}},  // fixed string: '.' is a dot
      {"nothing", {}},
  };
  for (const auto& c : cases) {
    // As the management page searches.
    m_proxy.SetCoustomFilter(QRegExp(c.first, Qt::CaseInsensitive, QRegExp::FixedString));
    EXPECT_EQ(ProxyNames(), c.second) << "filter \"" << c.first.toStdString() << "\"";
  }
}

TEST_F(FilterProxyModelTest, NewSourceRowsAreFilteredToo) {
  m_proxy.SetCoustomFilter(QRegExp("door", Qt::CaseInsensitive, QRegExp::FixedString));
  // Rows appended after the filter was set show up only if they match, in source order.
  AddRow("Back Door", "10.0.0.9", "D");
  AddRow("Yard", "10.0.0.10", "E");
  EXPECT_EQ(ProxyNames(), QStringList({"Front Door", "Back Door"}));
}

TEST_F(FilterProxyModelTest, SortsByTheChosenSortRole) {
  m_proxy.sort(1, Qt::AscendingOrder);
  EXPECT_EQ(ProxyNames(), QStringList({"Garage", "Lobby", "Front Door"}));  // as text
  m_proxy.setSortRole(kRoleSortKey);
  EXPECT_EQ(ProxyNames(), QStringList({"Garage", "Front Door", "Lobby"}));  // as address
}
