#pragma once
// The template model: page setup, bands and their objects. Plain editable classes; the file is an
// XML format of our own, loaded and saved whole. Saving an unchanged template gives the same bytes.
// Templates are data only: nothing in them names a file to read or a program to run.

#include "core/report/reportformat.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <memory>
#include <vector>

enum class TRptBandType {
  ReportTitle,
  PageHeader,
  ColumnHeader,
  MasterData,
  DetailData,
  GroupHeader,
  GroupFooter,
  Summary,
  PageFooter
};
QString RptBandTypeName(TRptBandType type);
bool RptBandTypeFromName(const QString& name, TRptBandType* type);
bool IsRptDataBand(TRptBandType type);

enum class TRptObjectKind { Text, Line, Rect, Picture };
enum class TRptHAlign { Left, Center, Right };
enum class TRptVAlign { Top, Center, Bottom };
enum class TRptOrientation { Portrait, Landscape };

// The face printed text uses unless a template names another.
QString RptDefaultFontFamily();  // "WenQuanYi Micro Hei"
// Families to try for a template's font name: Latin faces map to Liberation Sans, with the Chinese
// default behind every face for glyphs it lacks.
QStringList RptFontFamilies(const QString& family);

struct TRptFont {
  QString family = RptDefaultFontFamily();
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QColor color = Qt::black;
  bool operator==(const TRptFont&) const = default;
};

struct TRptFrame {
  bool left = false, top = false, right = false, bottom = false;
  double width = 0.2;  // mm
  QColor color = Qt::black;
  bool Any() const { return left || top || right || bottom; }
  bool operator==(const TRptFrame&) const = default;
};

// Geometry in millimetres, relative to the band's top left corner.
class TRptObject {
 public:
  virtual ~TRptObject() = default;
  virtual TRptObjectKind Kind() const = 0;
  virtual std::unique_ptr<TRptObject> Clone() const = 0;

  const QString& Name() const { return name_; }
  void SetName(const QString& v) { name_ = v; }
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetGeometry(double left, double top, double width, double height) {
    left_ = left, top_ = top, width_ = width, height_ = height;
  }
  // Condition: the object prints only where it is true; empty means always.
  const QString& VisibleExpr() const { return visible_; }
  void SetVisibleExpr(const QString& v) { visible_ = v; }
  const TRptFrame& Frame() const { return frame_; }
  void SetFrame(const TRptFrame& v) { frame_ = v; }
  // Invalid colour: no fill.
  const QColor& Fill() const { return fill_; }
  void SetFill(const QColor& v) { fill_ = v; }

 private:
  QString name_;
  double left_ = 0, top_ = 0, width_ = 20, height_ = 5;
  QString visible_;
  TRptFrame frame_;
  QColor fill_;
};

class TRptText : public TRptObject {
 public:
  // Longest text a template may give an object (laying out more takes seconds per page).
  static constexpr int kMaxTextLength = 65536;
  TRptObjectKind Kind() const override { return TRptObjectKind::Text; }
  std::unique_ptr<TRptObject> Clone() const override { return std::make_unique<TRptText>(*this); }

  // Literal text with [expression] parts.
  const QString& Text() const { return text_; }
  void SetText(const QString& v) { text_ = v; }
  const TRptFont& Font() const { return font_; }
  void SetFont(const TRptFont& v) { font_ = v; }
  TRptHAlign HAlign() const { return halign_; }
  void SetHAlign(TRptHAlign v) { halign_ = v; }
  TRptVAlign VAlign() const { return valign_; }
  void SetVAlign(TRptVAlign v) { valign_ = v; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; }
  // Grows downwards (and its band with it) when the text needs more room.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v) { stretch_ = v; }
  TRptFormatKind FormatKind() const { return formatKind_; }
  const QString& Format() const { return format_; }
  void SetDisplayFormat(TRptFormatKind kind, const QString& pattern) { formatKind_ = kind, format_ = pattern; }

 private:
  QString text_;
  TRptFont font_;
  TRptHAlign halign_ = TRptHAlign::Left;
  TRptVAlign valign_ = TRptVAlign::Center;
  bool wordWrap_ = true;
  bool stretch_ = false;
  TRptFormatKind formatKind_ = TRptFormatKind::None;
  QString format_;
};

// A line from the top left to the bottom right of its box (width 0: vertical, height 0: horizontal).
class TRptLine : public TRptObject {
 public:
  TRptObjectKind Kind() const override { return TRptObjectKind::Line; }
  std::unique_ptr<TRptObject> Clone() const override { return std::make_unique<TRptLine>(*this); }
  double LineWidth() const { return lineWidth_; }
  void SetLineWidth(double mm) { lineWidth_ = mm; }
  const QColor& Color() const { return color_; }
  void SetColor(const QColor& v) { color_ = v; }

 private:
  double lineWidth_ = 0.2;
  QColor color_ = Qt::black;
};

// A rectangle: its frame (all four sides by default) and fill.
class TRptRect : public TRptObject {
 public:
  TRptRect() { SetFrame({true, true, true, true}); }
  TRptObjectKind Kind() const override { return TRptObjectKind::Rect; }
  std::unique_ptr<TRptObject> Clone() const override { return std::make_unique<TRptRect>(*this); }
};

// A picture held inside the template (PNG or JPEG bytes), never a file reference.
class TRptPicture : public TRptObject {
 public:
  TRptObjectKind Kind() const override { return TRptObjectKind::Picture; }
  std::unique_ptr<TRptObject> Clone() const override { return std::make_unique<TRptPicture>(*this); }
  const QByteArray& ImageData() const { return data_; }
  void SetImageData(const QByteArray& v) { data_ = v; }
  bool KeepAspect() const { return keepAspect_; }
  void SetKeepAspect(bool v) { keepAspect_ = v; }

 private:
  QByteArray data_;
  bool keepAspect_ = true;
};

class TRptBand {
 public:
  explicit TRptBand(TRptBandType type = TRptBandType::MasterData, QString name = {})
      : type_(type), name_(std::move(name)) {}
  TRptBand(const TRptBand& other);
  TRptBand& operator=(const TRptBand& other);
  TRptBand(TRptBand&&) = default;
  TRptBand& operator=(TRptBand&&) = default;

  TRptBandType Type() const { return type_; }
  void SetType(TRptBandType v) { type_ = v; }
  const QString& Name() const { return name_; }
  void SetName(const QString& v) { name_ = v; }
  double Height() const { return height_; }  // mm
  void SetHeight(double v) { height_ = v; }
  // Data bands: the dataset whose rows they print; empty prints one row.
  const QString& DataSet() const { return dataSet_; }
  void SetDataSet(const QString& v) { dataSet_ = v; }
  // Group headers: the expression whose change starts a new group.
  const QString& Condition() const { return condition_; }
  void SetCondition(const QString& v) { condition_ = v; }
  const QString& VisibleExpr() const { return visible_; }
  void SetVisibleExpr(const QString& v) { visible_ = v; }

  int ObjectCount() const { return static_cast<int>(objects_.size()); }
  TRptObject* Object(int i) { return objects_[static_cast<size_t>(i)].get(); }
  const TRptObject* Object(int i) const { return objects_[static_cast<size_t>(i)].get(); }
  // Takes ownership; returns the object for further setting.
  template <class T>
  T* Add(std::unique_ptr<T> object) {
    T* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
  }
  void RemoveObject(int i) { objects_.erase(objects_.begin() + i); }

 private:
  TRptBandType type_;
  QString name_;
  double height_ = 6;
  QString dataSet_;
  QString condition_;
  QString visible_;
  std::vector<std::unique_ptr<TRptObject>> objects_;
};

struct TRptPageSetup {
  // Largest paper side a template may give, in mm (pages are rendered whole into images).
  static constexpr double kMaxPaperMm = 2000;

  QString paper = QStringLiteral("A4");  // A3 A4 A5 B5 Letter Custom
  double paperWidth = 210;  // mm, as in portrait
  double paperHeight = 297;
  TRptOrientation orientation = TRptOrientation::Portrait;
  double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;

  // Sets a named paper's size; false for an unknown name.
  bool SetPaper(const QString& name);
  void SetCustomSize(double width, double height) {
    paper = QStringLiteral("Custom"), paperWidth = width, paperHeight = height;
  }
  // Page size after orientation.
  double PageWidth() const { return orientation == TRptOrientation::Portrait ? paperWidth : paperHeight; }
  double PageHeight() const { return orientation == TRptOrientation::Portrait ? paperHeight : paperWidth; }
  bool operator==(const TRptPageSetup&) const = default;
};

class TRptTemplate {
 public:
  static constexpr int kFormatVersion = 1;

  TRptTemplate() = default;
  TRptTemplate(const TRptTemplate&) = default;
  TRptTemplate& operator=(const TRptTemplate&) = default;

  const QString& Name() const { return name_; }
  void SetName(const QString& v) { name_ = v; }
  TRptPageSetup& Page() { return page_; }
  const TRptPageSetup& Page() const { return page_; }

  int BandCount() const { return static_cast<int>(bands_.size()); }
  TRptBand& Band(int i) { return bands_[static_cast<size_t>(i)]; }
  const TRptBand& Band(int i) const { return bands_[static_cast<size_t>(i)]; }
  TRptBand& AddBand(TRptBandType type, const QString& name, double height);
  void RemoveBand(int i) { bands_.erase(bands_.begin() + i); }
  // Moves band `from` to position `to` (order decides details, groups and printing order).
  void MoveBand(int from, int to) {
    TRptBand b = std::move(bands_[static_cast<size_t>(from)]);
    bands_.erase(bands_.begin() + from);
    bands_.insert(bands_.begin() + to, std::move(b));
  }
  TRptBand* FindBand(const QString& name);
  TRptObject* FindObject(const QString& name);
  void Clear();

  // Whole-file load; on failure the template is left empty and `error` says why.
  bool LoadFromBytes(const QByteArray& bytes, QString* error);
  bool LoadFromFile(const QString& path, QString* error);
  QByteArray SaveToBytes() const;
  // Replaces the file only when the new one is complete.
  bool SaveToFile(const QString& path, QString* error) const;

 private:
  QString name_;
  TRptPageSetup page_;
  std::vector<TRptBand> bands_;
};
