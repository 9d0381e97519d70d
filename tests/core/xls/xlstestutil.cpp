/*
 * Runs the xlrd script in a child process and parses its JSON, builds fixture paths, and reads or
 * writes compound files through libgsf. Failures come back as an empty result or false, so a test
 * has to check the result itself. WriteCompoundFile undoes ReadWorkbookStream when the stream it
 * is given is named "Workbook".
 */
#include "xlstestutil.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

using namespace Qt::StringLiterals;

QJsonObject XlrdDump(const QString& fileName, QString* error) {
  QProcess p;
  p.start(u"/usr/bin/python3"_s, {QStringLiteral(XLRD_DUMP_SCRIPT), fileName});
  if (!p.waitForFinished(120000) || p.exitCode() != 0) {
    if (error) *error = QString::fromUtf8(p.readAllStandardError());
    return {};
  }
  QJsonParseError pe;
  const auto doc = QJsonDocument::fromJson(p.readAllStandardOutput(), &pe);
  // Set on success too, to the parser's no-error text, so callers tell failure by the empty object
  // and not by this string.
  if (error) *error = pe.errorString();
  return doc.object();
}

QString FixturePath(const QString& name) { return QStringLiteral(XLS_FIXTURE_DIR "/") + name; }

QByteArray ReadWorkbookStream(const QString& fileName) {
  gsf_init();
  QByteArray out;
  GsfInput* input = gsf_input_stdio_new(QFile::encodeName(fileName).constData(), nullptr);
  if (!input) return out;
  GsfInfile* ole = gsf_infile_msole_new(input, nullptr);
  // The container holds its own reference to the input, so ours can go whether or not it opened.
  g_object_unref(input);
  if (!ole) return out;
  if (GsfInput* wb = gsf_infile_child_by_name(ole, "Workbook")) {
    out.resize(static_cast<qsizetype>(gsf_input_size(wb)));
    if (!gsf_input_read(wb, static_cast<size_t>(out.size()), reinterpret_cast<guint8*>(out.data()))) out.clear();
    g_object_unref(wb);
  }
  g_object_unref(ole);
  return out;
}

bool WriteCompoundFile(const QString& fileName, const char* streamName, const QByteArray& stream) {
  gsf_init();
  GsfOutput* sink = gsf_output_stdio_new(QFile::encodeName(fileName).constData(), nullptr);
  if (!sink) return false;
  GsfOutfile* ole = gsf_outfile_msole_new(sink);
  g_object_unref(sink);
  GsfOutput* child = gsf_outfile_new_child(ole, streamName, FALSE);
  bool ok = gsf_output_write(child, static_cast<size_t>(stream.size()),
                             reinterpret_cast<const guint8*>(stream.constData()));
  // The close stands left of && so that it runs even after a failed write. The child is closed
  // before its container, whose close writes the directory.
  ok = gsf_output_close(child) && ok;
  g_object_unref(child);
  ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
  g_object_unref(ole);
  return ok;
}
