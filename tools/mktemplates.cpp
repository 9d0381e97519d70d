// Build-time generator of the shipped databases: creates defzt/data.mdb, defzt/dymb.mdb and
// data/main.mdb in a program root from the SQL files, through isql-fb in embedded mode.
//
//   ledger_mktemplates --isql PATH --sql DIR --root DIR --lock DIR [--only data|dymb|main]
//
// Each file is built under a temporary name and moved into place only when isql reported no error.
// data.mdb gets the initial data of a new account set after its structure; dymb.mdb one default
// print template per template type, also written as files below defzt/ (same bytes every build).

#include "core/fileio/safefile.h"
#include "core/foundation/globals.h"
#include "core/foundation/routines.h"
#include "data/sql/adminpassword.h"
#include "windows/reports/defaulttemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

QTextStream& Err() {
  static QTextStream s(stderr);
  return s;
}

bool ReadText(const QString& path, QString& text) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    Err() << "cannot read " << path << "\n";
    return false;
  }
  text = QString::fromUtf8(f.readAll());
  return true;
}

// Runs `body` on a new database `target` (replacing it only on success).
bool BuildDatabase(const QString& isql, const QString& lockDir, const QString& target, const QString& body) {
  const QString tmpDb = target + u".new"_s;
  const QString script = target + u".sql"_s;
  QFile::remove(tmpDb);
  QDir().mkpath(QFileInfo(target).absolutePath());
  {
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      Err() << "cannot write " << script << "\n";
      return false;
    }
    QString text = u"SET SQL DIALECT 3;\nSET NAMES UTF8;\nCREATE DATABASE "_s + QuotedStr(tmpDb) +
                   u" USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;\n"_s + body + u"\nCOMMIT;\n"_s;
    f.write(text.toUtf8());
  }
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(u"FIREBIRD_LOCK"_s, lockDir);
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(isql, {u"-q"_s, u"-bail"_s, u"-i"_s, script});
  if (!p.waitForStarted() || !p.waitForFinished(120000)) {
    Err() << "isql did not run: " << isql << "\n";
    return false;
  }
  const QString output = QString::fromUtf8(p.readAll());
  QFile::remove(script);
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || output.contains(u"Statement failed"_s)) {
    Err() << "building " << target << " failed:\n" << output << "\n";
    QFile::remove(tmpDb);
    return false;
  }
  QString why;
  if (!ReplaceFile(tmpDb, target, &why)) {
    Err() << "cannot move " << tmpDb << " to " << target << ": " << why << "\n";
    QFile::remove(tmpDb);
    return false;
  }
  return true;
}

// The insert of one template: isql takes binary literals of limited length, so the bytes go in
// as an insert of the first part and appends of the rest.
QString TemplateInsert(const TDefaultTemplateRow& r) {
  constexpr qsizetype kChunk = 8000;
  QString out;
  const QString key = QuotedStr(r.bh);
  for (qsizetype at = 0; at == 0 || at < r.mb.size(); at += kChunk) {
    const QString hex = QString::fromLatin1(r.mb.mid(at, kChunk).toHex());
    if (at == 0) {
      out += u"INSERT INTO dymb (bh, mblx, mbm, xgsj, mb) VALUES ("_s + key + u',' + QuotedStr(r.mblx) + u',' +
             QuotedStr(r.mbm) + u',' + QuotedStr(r.xgsj) + u", x'"_s + hex + u"');\n"_s;
    } else {
      out += u"UPDATE dymb SET mb = mb || x'"_s + hex + u"' WHERE bh = "_s + key + u";\n"_s;
    }
  }
  return out;
}

bool WriteTemplateFiles(const QDir& defzt, const std::vector<TDefaultTemplateRow>& rows) {
  for (const TDefaultTemplateRow& r : rows) {
    const QString path = defzt.filePath(r.fileName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.exists() && f.open(QIODevice::ReadOnly) && f.readAll() == r.mb) continue;
    f.close();
    QString why;
    if (!SafeWriteFile(path, r.mb, &why)) {
      Err() << "cannot write " << path << ": " << why << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString isql, sqlDir, root, lockDir, only;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == u"--isql") isql = args[i + 1];
    else if (args[i] == u"--sql") sqlDir = args[i + 1];
    else if (args[i] == u"--root") root = args[i + 1];
    else if (args[i] == u"--lock") lockDir = args[i + 1];
    else if (args[i] == u"--only") only = args[i + 1];
  }
  if (isql.isEmpty() || sqlDir.isEmpty() || root.isEmpty() || lockDir.isEmpty()) {
    Err() << "usage: ledger_mktemplates --isql PATH --sql DIR --root DIR --lock DIR [--only data|dymb|main]\n";
    return 2;
  }
  QDir().mkpath(lockDir);
  const QDir sql(sqlDir);
  const QDir out(root);
  auto wanted = [&](const char* name) { return only.isEmpty() || only == QLatin1String(name); };
  if (wanted("data")) {
    QString data;
    if (!ReadText(sql.filePath(u"data.sql"_s), data)) return 1;
    // The template already holds the initial data, so that a plain copy is a usable account set;
    // the program runs the same list again on every new one.
    data += u"\n"_s;
    for (const QString& stmt : GetInitDataSqls()) data += stmt + u";\n"_s;
    if (!BuildDatabase(isql, lockDir, out.filePath(u"defzt/data.mdb"_s), data)) return 1;
  }
  if (wanted("dymb")) {
    QString dymb;
    if (!ReadText(sql.filePath(u"dymb.sql"_s), dymb)) return 1;
    const std::vector<TDefaultTemplateRow> rows = DefaultTemplateRows();
    dymb += u"\n"_s;
    for (const TDefaultTemplateRow& r : rows) dymb += TemplateInsert(r);
    if (!WriteTemplateFiles(QDir(out.filePath(u"defzt"_s)), rows)) return 1;
    if (!BuildDatabase(isql, lockDir, out.filePath(u"defzt/dymb.mdb"_s), dymb)) return 1;
  }
  if (wanted("main")) {
    QString mainDb;
    if (!ReadText(sql.filePath(u"main.sql"_s), mainDb)) return 1;
    mainDb.replace(u"@ADMIN_DIGEST@"_s, QuotedStr(AdminPasswordDigest(DefaultAdminPassword())));
    if (!BuildDatabase(isql, lockDir, out.filePath(u"data/main.mdb"_s), mainDb)) return 1;
  }
  return 0;
}
