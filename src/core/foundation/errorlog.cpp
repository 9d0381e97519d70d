#include "core/foundation/errorlog.h"

#include "core/fileio/safefile.h"
#include "core/foundation/clock.h"
#include "core/foundation/operatorui.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

void WriteErrorLog(const QString& detail, const QString& logFile, int64_t errorNo) {
  QStringList lines;
  {
    QFile f(logFile);
    if (f.open(QIODevice::ReadOnly)) {
      QString text = QString::fromUtf8(f.readAll());
      if (text.endsWith(u'\n')) text.chop(1);
      if (!text.isEmpty()) {
        lines = text.split(u'\n');
        for (auto& l : lines)
          if (l.endsWith(u'\r')) l.chop(1);
      }
    }
  }
  while (lines.size() > 100) lines.removeLast();
  const QString stamp = Clock().Now().toString(u"yyyy-MM-dd HH:mm:ss"_s);
  lines.prepend(u"    错误内容："_s + detail);
  lines.prepend(stamp + u" 错误号："_s + QString::number(errorNo));
  // The newest entry stands first, so every entry rewrites the whole file.
  SafeWriteFile(logFile, (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
}

void ShowErrorAndLog(const QString& message, const QString& detail, const QString& logFile, int64_t errorNo) {
  OperatorUi()->ShowError(message + u"错误号为："_s + QString::number(errorNo));
  WriteErrorLog(detail, logFile, errorNo);
}
