#pragma once
// Windows-style ini file: UTF-8 (a file that is not valid UTF-8 is read in the Chinese Windows code
// page, as older versions wrote it), sections and keys matched without regard to case, values kept
// verbatim, the file's order kept; a write changes one key and keeps everything else. Line breaks
// in a written section, key or value become blanks, so that a value cannot add entries.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class IniFile {
 public:
  // Loads the file when it exists; a missing file is an empty ini.
  explicit IniFile(QString fileName);

  std::optional<QString> Value(const QString& section, const QString& key) const;
  QString ReadString(const QString& section, const QString& key, const QString& def) const;
  int ReadInteger(const QString& section, const QString& key, int def) const;
  bool ReadBool(const QString& section, const QString& key, bool def) const;
  bool HasSection(const QString& section) const;
  QStringList Sections() const;
  QStringList Keys(const QString& section) const;

  void WriteString(const QString& section, const QString& key, const QString& value);
  void EraseSection(const QString& section);
  // Writes the whole file, replacing it only when complete. False when it could not be written.
  bool Save() const;
  // The file as text, as Save() would write it.
  QString ToText() const;
  static IniFile FromText(const QString& text);

 private:
  IniFile() { sections_.push_back(Section{}); }
  struct Line {
    QString raw;  // the line as it stood (comments, blank lines) or as written
    QString key;  // empty for non key lines
    QString value;
  };
  struct Section {
    QString name;  // empty for lines before the first section
    std::vector<Line> lines;
  };
  void Parse(const QString& text);
  Section* Find(const QString& section);
  const Section* Find(const QString& section) const;

  QString fileName_;
  std::vector<Section> sections_;
};

// One read or write per call; a missing file or key gives the default; writing creates the file.
QString IniReadString(const QString& key, const QString& section, const QString& fileName, const QString& def);
int IniReadInteger(const QString& key, const QString& section, const QString& fileName, int def);
bool IniReadBool(const QString& key, const QString& section, const QString& fileName, bool def);
QStringList IniReadStrArr(const QString& key, const QString& section, const QString& fileName, const QStringList& def);
void IniWriteString(const QString& key, const QString& section, const QString& value, const QString& fileName);
void IniWriteInteger(const QString& key, const QString& section, int value, const QString& fileName);
void IniWriteBool(const QString& key, const QString& section, bool value, const QString& fileName);
