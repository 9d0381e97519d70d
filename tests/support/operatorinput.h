#pragma once
// What an operator does with keyboard and mouse, for GUI tests: typing (Chinese as an input-method
// commit, since QTest::keyClicks aborts on it), clicking buttons and grid rows.

#include "widgets/grid/datagrid.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <functional>

namespace op {

// Focuses the widget, selects what it holds and types the text over it.
inline void Type(QWidget* w, const QString& text) {
  w->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w, Qt::Key_Delete);
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 128;
  if (ascii) {
    QTest::keyClicks(w, text);
    return;
  }
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(w, &commit);
}

inline void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Clicks the button of that object name in `window`, which must show `caption` and take the click.
inline void Press(QWidget* window, const char* name, const QString& caption) {
  auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
  ASSERT_NE(b, nullptr) << name;
  EXPECT_EQ(b->text(), caption) << name;
  ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
  Click(b);
}

// A row of a table of toolbar commands: the button's object name and caption, what the operator does
// before the click, and what the click must have done.
struct ButtonCommand {
  const char* button;
  const char16_t* caption;
  std::function<void()> prepare;
  std::function<void()> check;
};

// Clicks a cell of the first shown column of a grid row (with Ctrl or Shift held when asked).
inline void ClickRow(DataGrid* grid, int row, Qt::KeyboardModifiers modifiers = {}) {
  QTableView* v = grid->View();
  int col = 0;
  for (int l : grid->DisplayOrder())
    if (!v->isColumnHidden(l)) {
      col = l;
      break;
    }
  v->scrollTo(v->model()->index(row, col));
  const QRect r = v->visualRect(v->model()->index(row, col));
  QTest::mouseClick(v->viewport(), Qt::LeftButton, modifiers, r.center());
}

// Clicks the title of a grid column.
inline void ClickTitle(DataGrid* grid, int column) {
  QHeaderView* h = grid->View()->horizontalHeader();
  const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
}

}  // namespace op
