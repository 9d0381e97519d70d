// The window catalogue itself: each window is one row, and the start-page places are a plain order.

#include "windows/shell/windowcatalogue.h"

#include <gtest/gtest.h>
#include <QSet>
#include <algorithm>
#include <map>

TEST(WindowCatalogue, EachWindowIsOneRow) {
  // The numbering editor is one class opened for several rules: class and rule together are the key.
  QSet<QString> seen;
  for (const TCatalogueRow& r : WindowCatalogue()) {
    if (r.ClassName.isEmpty()) continue;
    const QString key = r.ClassName + u'|' + r.Key;
    EXPECT_FALSE(seen.contains(key)) << key.toStdString();
    seen.insert(key);
  }
}

TEST(WindowCatalogue, StartPagePlacesRunFromZeroWithoutGapsOrTwins) {
  std::map<int, std::vector<int>> orders;
  for (const TCatalogueRow& r : WindowCatalogue())
    for (const TStartSlot& s : r.Start) orders[s.Page].push_back(s.Order);
  ASSERT_EQ(orders.size(), 5u);
  for (auto& [page, list] : orders) {
    std::sort(list.begin(), list.end());
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], int(i)) << "page " << page;
  }
}
