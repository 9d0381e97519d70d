#include "core/foundation/inifile.h"

#include "core/fileio/safefile.h"
#include "core/foundation/routines.h"

#include <iconv.h>
#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// Text of the Chinese Windows code page (GB18030 covers GBK); empty when it is not that either.
std::optional<QString> FromGbk(const QByteArray& bytes) {
  iconv_t cd = iconv_open("UTF-8", "GB18030");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  QByteArray out(bytes.size() * 2 + 16, Qt::Uninitialized);
  char* in = const_cast<char*>(bytes.constData());
  size_t inLeft = static_cast<size_t>(bytes.size());
  char* o = out.data();
  size_t outLeft = static_cast<size_t>(out.size());
  const size_t rc = iconv(cd, &in, &inLeft, &o, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
  out.truncate(out.size() - static_cast<qsizetype>(outLeft));
  return QString::fromUtf8(out);
}

// An older file written in the Chinese Windows code page is read as such; UTF-8 otherwise.
QString DecodeIniBytes(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  if (std::optional<QString> gbk = FromGbk(bytes)) return *gbk;
  return text;
}

// A value, key or section name holds one line: line breaks would start new entries in the file.
QString OneLine(const QString& text) {
  QString s = text;
  s.replace(u"\r\n"_s, u" "_s);
  s.replace(u'\r', u' ');
  s.replace(u'\n', u' ');
  return s;
}

}  // namespace

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {
  sections_.push_back(Section{});
  QFile f(fileName_);
  if (f.open(QIODevice::ReadOnly)) Parse(DecodeIniBytes(f.readAll()));
}

IniFile IniFile::FromText(const QString& text) {
  IniFile ini;
  ini.Parse(text);
  return ini;
}

void IniFile::Parse(const QString& text) {
  sections_.clear();
  sections_.push_back(Section{});
  QString t = text;
  if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
  const QStringList lines = t.split(u'\n');
  for (int i = 0; i < lines.size(); ++i) {
    QString raw = lines[i];
    if (raw.endsWith(u'\r')) raw.chop(1);
    if (i == lines.size() - 1 && raw.isEmpty()) break;  // final line break
    const QString trimmed = raw.trimmed();
    if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
      sections_.push_back(Section{trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
      continue;
    }
    Line line{raw, {}, {}};
    const qsizetype eq = raw.indexOf(u'=');
    if (eq > 0 && !trimmed.startsWith(u';')) {
      line.key = raw.left(eq).trimmed();
      line.value = raw.mid(eq + 1);
    }
    sections_.back().lines.push_back(line);
  }
}

IniFile::Section* IniFile::Find(const QString& section) {
  for (auto& s : sections_) {
    if (&s != &sections_.front() && s.name.compare(section, Qt::CaseInsensitive) == 0) return &s;
  }
  return nullptr;
}

const IniFile::Section* IniFile::Find(const QString& section) const {
  return const_cast<IniFile*>(this)->Find(section);
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const {
  const Section* s = Find(section);
  if (!s) return std::nullopt;
  for (const auto& l : s->lines) {
    if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) return l.value;
  }
  return std::nullopt;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
  auto v = Value(section, key);
  return v ? *v : def;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const {
  auto v = Value(section, key);
  if (!v) return def;
  bool ok = false;
  const int n = v->trimmed().toInt(&ok);
  return ok ? n : def;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::HasSection(const QString& section) const { return Find(section) != nullptr; }

QStringList IniFile::Sections() const {
  QStringList out;
  for (size_t i = 1; i < sections_.size(); ++i) out << sections_[i].name;
  return out;
}

QStringList IniFile::Keys(const QString& section) const {
  QStringList out;
  if (const Section* s = Find(section)) {
    for (const auto& l : s->lines)
      if (!l.key.isEmpty()) out << l.key;
  }
  return out;
}

void IniFile::WriteString(const QString& sectionName, const QString& keyName, const QString& valueText) {
  const QString section = OneLine(sectionName);
  const QString key = OneLine(keyName);
  const QString value = OneLine(valueText);
  Section* s = Find(section);
  if (!s) {
    sections_.push_back(Section{section, {}});
    s = &sections_.back();
  }
  for (auto& l : s->lines) {
    if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) {
      l.value = value;
      l.raw = l.key + u'=' + value;
      return;
    }
  }
  // New keys go behind the last key line, before trailing blank lines.
  auto pos = s->lines.end();
  while (pos != s->lines.begin() && (pos - 1)->raw.trimmed().isEmpty()) --pos;
  s->lines.insert(pos, Line{key + u'=' + value, key, value});
}

void IniFile::EraseSection(const QString& section) {
  for (auto it = sections_.begin() + 1; it != sections_.end(); ++it) {
    if (it->name.compare(section, Qt::CaseInsensitive) == 0) {
      sections_.erase(it);
      return;
    }
  }
}

QString IniFile::ToText() const {
  QString out;
  for (size_t i = 0; i < sections_.size(); ++i) {
    if (i > 0) out += u'[' + sections_[i].name + u"]\r\n"_s;
    for (const auto& l : sections_[i].lines) out += l.raw + u"\r\n"_s;
  }
  return out;
}

bool IniFile::Save() const { return SafeWriteFile(fileName_, ToText().toUtf8()); }

QString IniReadString(const QString& key, const QString& section, const QString& fileName, const QString& def) {
  return IniFile(fileName).ReadString(section, key, def);
}

int IniReadInteger(const QString& key, const QString& section, const QString& fileName, int def) {
  return IniFile(fileName).ReadInteger(section, key, def);
}

bool IniReadBool(const QString& key, const QString& section, const QString& fileName, bool def) {
  return IniFile(fileName).ReadBool(section, key, def);
}

QStringList IniReadStrArr(const QString& key, const QString& section, const QString& fileName, const QStringList& def) {
  const QString joined = def.join(u',');
  const QString value = IniReadString(key, section, fileName, joined).trimmed();
  if (value == joined) return def;
  return SplitStr(value, u","_s);
}

void IniWriteString(const QString& key, const QString& section, const QString& value, const QString& fileName) {
  IniFile ini(fileName);
  ini.WriteString(section, key, value);
  ini.Save();
}

void IniWriteInteger(const QString& key, const QString& section, int value, const QString& fileName) {
  IniWriteString(key, section, QString::number(value), fileName);
}

void IniWriteBool(const QString& key, const QString& section, bool value, const QString& fileName) {
  IniWriteString(key, section, value ? u"1"_s : u"0"_s, fileName);
}
