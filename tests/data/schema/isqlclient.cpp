#include "isqlclient.h"

#include "data/sql/schemasql.h"
#include "support/temproot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

IsqlClient::IsqlClient(const QString& database, const QString& lockDir) : database_(database), lockDir_(lockDir) {}

QString IsqlClient::Exec(const QString& script, int* exitCode) const {
  QTemporaryFile file(QDir::tempPath() + u"/isqlXXXXXX.sql"_s);
  file.open();
  file.write((u"SET NAMES UTF8;\n"_s + script).toUtf8());
  file.flush();
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(u"FIREBIRD_LOCK"_s, lockDir_);
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QString::fromUtf8(LEDGER_ISQL_FB), {u"-q"_s, u"-user"_s, u"SYSDBA"_s, database_, u"-i"_s, file.fileName()});
  p.waitForFinished(60000);
  *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAll());
}

bool IsqlClient::Run(const QString& script, QString* output) const {
  int rc = 0;
  const QString out = Exec(u"SET BAIL ON;\n"_s + script + u"\nCOMMIT;\n"_s, &rc);
  if (output) *output = out;
  return rc == 0 && !out.contains(u"Statement failed"_s);
}

bool IsqlClient::RunStatements(const QStringList& statements, QString* output, bool oneTransaction) const {
  QString script = oneTransaction ? u"SET AUTODDL OFF;\nSET TERM ^ ;\n"_s : u"SET TERM ^ ;\n"_s;
  for (const QString& s : statements) script += s + u"\n^\n"_s;
  script += u"SET TERM ; ^\n"_s;
  return Run(script, output);
}

QList<IsqlRow> IsqlClient::Query(const QString& select) const {
  int rc = 0;
  const QString out = Exec(u"SET LIST ON;\n"_s + select + u";\n"_s, &rc);
  QList<IsqlRow> rows;
  IsqlRow row;
  // List form: the column name padded to 32 characters, then the value.
  for (const QString& line : out.split(u'\n')) {
    if (line.trimmed().isEmpty()) {
      if (!row.isEmpty()) rows << row;
      row.clear();
      continue;
    }
    const QString name = line.left(32).trimmed();
    QString value = line.mid(32);
    while (value.endsWith(u'\r')) value.chop(1);
    row.insert(name.toUpper(), value);
  }
  if (!row.isEmpty()) rows << row;
  return rows;
}

QString IsqlClient::Scalar(const QString& select) const {
  int rc = 0;
  const QString out = Exec(u"SET LIST ON;\n"_s + select + u";\n"_s, &rc);
  for (const QString& line : out.split(u'\n')) {
    if (line.trimmed().isEmpty()) continue;
    return line.mid(32).trimmed();
  }
  return {};
}

QString IsqlClient::ErrorOf(const QString& statement) const {
  int rc = 0;
  const QString out = Exec(u"SET TERM ^ ;\n"_s + statement + u"\n^\nROLLBACK^\n"_s, &rc);
  return out.contains(u"Statement failed"_s) ? out : QString();
}

bool IsqlClient::ApplyProgramSchema(QString* output) const {
  QStringList all = SchemaSql::Ver1Sqls();
  for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps()) all += step.Sqls;
  return RunStatements(all, output);
}

class TemplateCopy::Impl {
 public:
  TempRoot root;
};

TemplateCopy::TemplateCopy() : impl_(new Impl) {
  path_ = impl_->root.File(u"defzt/data.mdb"_s);
  QDir().mkpath(impl_->root.File(u"lock"_s));
  client_ = new IsqlClient(path_, impl_->root.File(u"lock"_s));
}

TemplateCopy::~TemplateCopy() {
  delete client_;
  delete impl_;
}
