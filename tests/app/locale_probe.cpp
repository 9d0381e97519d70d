// Starts Qt as the program does and prints what Qt's file dialog shows for a file's date, and a
// number in the system locale: the file dialog's model reads the system locale, not the default.

#include "widgets/foundation/qtoperatorui.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QLocale>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 2) return 2;
  UseChineseSystemLocale();
  QApplication app(argc, argv);
  InstallChineseQtTranslation();
  const QString file = QString::fromLocal8Bit(argv[1]);
  QFileSystemModel model;
  const QModelIndex i = model.index(file);
  if (!i.isValid()) return 3;
  const QString date = model.data(model.index(i.row(), 3, i.parent())).toString();
  printf("%s\n%s\n", date.toUtf8().constData(), QLocale::system().toString(1234.5, 'f', 1).toUtf8().constData());
  return 0;
}
