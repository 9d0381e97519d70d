#pragma once

#include <QMainWindow>

class QMdiArea;

// Main window: child windows live in the MDI area.
class TFrmZuCuangKou : public QMainWindow {
  Q_OBJECT
 public:
  explicit TFrmZuCuangKou(QWidget* parent = nullptr);

  QMdiArea* MdiArea() const { return mdiArea_; }

 private:
  QMdiArea* mdiArea_;
};
