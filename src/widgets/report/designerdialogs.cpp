/*
 * Builds the modal editors for an object, a band and the page setup, and turns what the operator
 * entered back into template data. Each constructor copies its input, fills the fields through the
 * small factory functions and ends with the shared OK/Cancel row. OK reaches the dialog's own
 * accept(), which checks the fields and either shows the first problem and stays open, or stores
 * the values and closes. Spin boxes are read back through Value(), so digits they cannot show are
 * not lost.
 */
#include "widgets/report/designerdialogs.h"

#include "core/foundation/operatorui.h"
#include "core/report/reportexpr.h"
#include "widgets/report/designercommon.h"

#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr double kMaxMm = 2000;
// 8388608 bytes; a picture file of exactly this size is still taken, one byte more is refused.
constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;

// Decimals and range are set before the value: a spin box rounds to its decimals and clamps to its
// range, which ends at 99.99 by default, so a width of 150 set first would be cut. The two
// properties then record the exact input and what the box made of it, for Value() to compare.
// Despite the name, the font size uses it too.
QDoubleSpinBox* MmSpin(const char* name, double value, double min = 0, double max = kMaxMm, int decimals = 1) {
  auto* s = new QDoubleSpinBox;
  s->setObjectName(QLatin1String(name));
  s->setDecimals(decimals);
  s->setRange(min, max);
  s->setSingleStep(0.5);
  s->setValue(value);
  s->setProperty("original", value);
  s->setProperty("shown", s->value());
  return s;
}

// The spin box's value, or the exact original while the operator has not changed the rounded one
// shown: opening and confirming a dialog must not round anything.
double Value(const QDoubleSpinBox* s) {
  // A width of 12.34 is shown as 12.3: left alone it returns 12.34, changed to 12.5 it returns
  // 12.5. Typing 12.3 again counts as unchanged. Comparing the doubles exactly works because both
  // were rounded by the same box.
  return s->value() == s->property("shown").toDouble() ? s->property("original").toDouble() : s->value();
}

QLineEdit* Edit(const char* name, const QString& value) {
  auto* e = new QLineEdit(value);
  e->setObjectName(QLatin1String(name));
  return e;
}

QCheckBox* Check(const char* name, const QString& caption, bool value) {
  auto* c = new QCheckBox(caption);
  c->setObjectName(QLatin1String(name));
  c->setChecked(value);
  return c;
}

QComboBox* Combo(const char* name, const QStringList& items, int current) {
  auto* c = new QComboBox;
  c->setObjectName(QLatin1String(name));
  c->addItems(items);
  c->setCurrentIndex(current);
  return c;
}

// Opaque red becomes "#ff0000"; with an alpha of 128 it becomes "#80ff0000", a form
// QColor::fromString reads back. An invalid colour becomes empty text, which ParseColor() turns
// into whatever its caller chose for empty.
QString ColorText(const QColor& c) {
  if (!c.isValid()) return {};
  return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
}

// Empty text: `emptyValue`; otherwise a colour name or "#rrggbb".
bool ParseColor(const QString& text, const QColor& emptyValue, QColor* out) {
  const QString t = text.trimmed();
  if (t.isEmpty()) {
    *out = emptyValue;
    return true;
  }
  *out = QColor::fromString(t);
  // Text that cannot be read gives an invalid colour, so *out is overwritten even when the result
  // is false; callers must not use it then.
  return out->isValid();
}

// The colour edit with a "..." button beside it that opens the colour dialog on its value.
QWidget* ColorField(QLineEdit* edit) {
  auto* w = new QWidget;
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  auto* pick = new QPushButton(u"..."_s);
  // The button is named after the edit with the three-letter prefix exchanged: edtFill gives
  // btnFill. The edit must therefore have its name before it is passed in.
  pick->setObjectName(u"btn"_s + edit->objectName().mid(3));
  pick->setFixedWidth(28);
  pick->setToolTip(u"选择颜色"_s);
  // The edit is the connection's context object, so the connection ends when the edit is
  // destroyed.
  QObject::connect(pick, &QPushButton::clicked, edit, [edit] {
    // Text that is not a colour starts the dialog at black. Cancelling returns an invalid colour,
    // and the text then stays as typed.
    QColor start = QColor::fromString(edit->text().trimmed());
    const QColor c = QColorDialog::getColor(start.isValid() ? start : QColor(Qt::black), edit->window(), u"选择颜色"_s);
    if (c.isValid()) edit->setText(ColorText(c));
  });
  row->addWidget(edit, 1);
  row->addWidget(pick);
  return w;
}

// The refusal of a colour that does not parse names the forms that do.
QString BadColor(const QString& what) {
  return what +
         u"无效！请填写 #RRGGBB 形式的颜色（如 #FF0000 为红色）或英文颜色名（如 red），"
         "也可以点击旁边的“...”按钮选择颜色。"_s;
}

// Both signals go to virtual slots of QDialog, so OK runs the accept() override of the dialog
// passed in, and with it the checks, before anything closes.
QDialogButtonBox* OkCancel(QDialog* dlg) {
  auto* box = new QDialogButtonBox;
  QPushButton* ok = box->addButton(u"确定"_s, QDialogButtonBox::AcceptRole);
  ok->setObjectName(u"btnOk"_s);
  ok->setDefault(true);
  QPushButton* cancel = box->addButton(u"取消"_s, QDialogButtonBox::RejectRole);
  cancel->setObjectName(u"btnCancel"_s);
  QObject::connect(box, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
  return box;
}

// Blank text passes, as these conditions are optional. Other text is parsed only for its message:
// the parsed expression is dropped and an empty message means success. `error` is written only on
// failure, so the band dialog can run several checks into one string.
bool CheckExpr(const QString& text, const QString& what, QString* error) {
  if (text.trimmed().isEmpty()) return true;
  QString err;
  TRptExpr::Parse(text, &err);
  if (err.isEmpty()) return true;
  *error = what + u"有错误："_s + err;
  return false;
}

}  // namespace

// ---- object ----

TRptObjectDialog::TRptObjectDialog(const TRptObject& object, QWidget* parent)
    : QDialog(parent), result_(object.Clone()) {
  // All edits go to result_, a clone, so the caller's object stays as it was. The boxes depend on
  // the kind; a rectangle gets just the general fields and the frame box. The static casts rely on
  // Kind() naming the object's real class.
  setObjectName(u"DlgRptObject"_s);
  setWindowTitle(u"对象属性"_s);
  auto* top = new QVBoxLayout(this);
  top->addLayout(BuildGeneral(object));
  if (object.Kind() == TRptObjectKind::Text) top->addWidget(BuildTextBox(static_cast<const TRptText&>(object)));
  else if (object.Kind() == TRptObjectKind::Line) top->addWidget(BuildLineBox(static_cast<const TRptLine&>(object)));
  else if (object.Kind() == TRptObjectKind::Picture)
    top->addWidget(BuildPictureBox(static_cast<const TRptPicture&>(object)));
  if (object.Kind() != TRptObjectKind::Line) {
    top->addWidget(BuildFrameBox(object));
  } else {
    // These pointers have no initial value in the class, so they must be nulled here: Collect()
    // takes a null chkFrameLeft_ to mean that there is no frame box to read.
    chkFrameLeft_ = chkFrameTop_ = chkFrameRight_ = chkFrameBottom_ = nullptr;
    spnFrameWidth_ = nullptr;
    edtFrameColor_ = edtFill_ = nullptr;
  }
  top->addWidget(OkCancel(this));
}

// Name, place and size, print condition.
QFormLayout* TRptObjectDialog::BuildGeneral(const TRptObject& object) {
  // The fields have no parent at first; they become children of the dialog when the constructor
  // adds the returned layout to its own.
  auto* general = new QFormLayout;
  edtName_ = Edit("edtName", object.Name());
  general->addRow(u"名称"_s, edtName_);
  auto* geo = new QHBoxLayout;
  // An object may start left of or above its band's origin, down to -2000 mm, while width and
  // height begin at 0.
  spnLeft_ = MmSpin("spnLeft", object.Left(), -kMaxMm);
  spnTop_ = MmSpin("spnTop", object.Top(), -kMaxMm);
  spnWidth_ = MmSpin("spnWidth", object.Width());
  spnHeight_ = MmSpin("spnHeight", object.Height());
  for (auto* s : {spnLeft_, spnTop_, spnWidth_, spnHeight_}) geo->addWidget(s);
  general->addRow(u"左/上/宽/高(毫米)"_s, geo);
  edtVisible_ = Edit("edtVisible", object.VisibleExpr());
  general->addRow(u"打印条件"_s, edtVisible_);
  return general;
}

// Content, font, alignment and display format of a text.
QGroupBox* TRptObjectDialog::BuildTextBox(const TRptText& t) {
  auto* box = new QGroupBox(u"文本"_s);
  auto* form = new QFormLayout(box);
  memText_ = new QPlainTextEdit(t.Text());
  memText_->setObjectName(u"memText"_s);
  form->addRow(u"内容"_s, memText_);
  cbbFont_ = new QComboBox;
  cbbFont_->setObjectName(u"cbbFont"_s);
  cbbFont_->setEditable(true);
  // The box is editable, so a font outside this list can still be shown and kept. The current text
  // is set after the entries because the first entry added to an empty box becomes the current
  // one.
  cbbFont_->addItems({RptDefaultFontFamily(), u"宋体"_s, u"黑体"_s, u"楷体"_s, u"Arial"_s, u"Tahoma"_s,
                      u"Times New Roman"_s, u"Courier New"_s});
  cbbFont_->setCurrentText(t.Font().family);
  form->addRow(u"字体"_s, cbbFont_);
  auto* style = new QHBoxLayout;
  // Not a length but the font size, limited to 1 to 200; it follows the same Value() rule, so an
  // untouched size is not rounded.
  spnFontSize_ = MmSpin("spnFontSize", t.Font().size, 1, 200, 1);
  chkBold_ = Check("chkBold", u"粗体"_s, t.Font().bold);
  chkItalic_ = Check("chkItalic", u"斜体"_s, t.Font().italic);
  chkUnderline_ = Check("chkUnderline", u"下划线"_s, t.Font().underline);
  edtFontColor_ = Edit("edtFontColor", ColorText(t.Font().color));
  style->addWidget(spnFontSize_);
  style->addWidget(chkBold_);
  style->addWidget(chkItalic_);
  style->addWidget(chkUnderline_);
  style->addWidget(ColorField(edtFontColor_));
  form->addRow(u"字号/字形/颜色"_s, style);
  auto* align = new QHBoxLayout;
  // The captions must stay in the order of the enum's values: the value is cast to an index here,
  // and Collect() casts the index back. The same holds for the vertical alignment and the format
  // kind below.
  cbbHAlign_ = Combo("cbbHAlign", {u"左对齐"_s, u"居中"_s, u"右对齐"_s}, static_cast<int>(t.HAlign()));
  cbbVAlign_ = Combo("cbbVAlign", {u"顶端"_s, u"居中"_s, u"底端"_s}, static_cast<int>(t.VAlign()));
  chkWordWrap_ = Check("chkWordWrap", u"自动换行"_s, t.WordWrap());
  chkStretch_ = Check("chkStretch", u"自动伸展"_s, t.Stretch());
  align->addWidget(cbbHAlign_);
  align->addWidget(cbbVAlign_);
  align->addWidget(chkWordWrap_);
  align->addWidget(chkStretch_);
  form->addRow(u"对齐"_s, align);
  auto* fmt = new QHBoxLayout;
  cbbFormatKind_ = Combo("cbbFormatKind", {u"无"_s, u"数字"_s, u"日期时间"_s}, static_cast<int>(t.FormatKind()));
  cbbFormat_ = new QComboBox;
  cbbFormat_->setObjectName(u"cbbFormat"_s);
  cbbFormat_->setEditable(true);
  cbbFormat_->addItems({u"#,##0.00"_s, u"0.00"_s, u"0.####"_s, u"%2.2f"_s, u"yyyy-mm-dd"_s, u"yyyy-mm-dd hh:nn:ss"_s});
  cbbFormat_->setCurrentText(t.Format());
  fmt->addWidget(cbbFormatKind_);
  fmt->addWidget(cbbFormat_, 1);
  form->addRow(u"显示格式"_s, fmt);
  return box;
}

QGroupBox* TRptObjectDialog::BuildLineBox(const TRptLine& l) {
  auto* box = new QGroupBox(u"线条"_s);
  auto* form = new QFormLayout(box);
  // Two decimals instead of one, and a finer step, because line widths are small: 0.18 mm would
  // otherwise show as 0.2.
  spnLineWidth_ = MmSpin("spnLineWidth", l.LineWidth(), 0, 20, 2);
  spnLineWidth_->setSingleStep(0.1);
  edtLineColor_ = Edit("edtLineColor", ColorText(l.Color()));
  form->addRow(u"线宽(毫米)"_s, spnLineWidth_);
  form->addRow(u"颜色"_s, ColorField(edtLineColor_));
  return box;
}

QGroupBox* TRptObjectDialog::BuildPictureBox(const TRptPicture& p) {
  // Starts as the picture's present bytes, so confirming without loading a file writes the same
  // picture back.
  imageData_ = p.ImageData();
  auto* box = new QGroupBox(u"图片"_s);
  auto* row = new QHBoxLayout(box);
  chkKeepAspect_ = Check("chkKeepAspect", u"保持比例"_s, p.KeepAspect());
  auto* load = new QPushButton(u"载入图片..."_s);
  load->setObjectName(u"btnLoadPicture"_s);
  connect(load, &QPushButton::clicked, this, &TRptObjectDialog::LoadPicture);
  row->addWidget(chkKeepAspect_);
  row->addWidget(load);
  return box;
}

// Frame sides, width and colour, and the fill; every kind but the line.
QGroupBox* TRptObjectDialog::BuildFrameBox(const TRptObject& object) {
  auto* box = new QGroupBox(u"边框与填充"_s);
  auto* form = new QFormLayout(box);
  const TRptFrame& f = object.Frame();
  auto* sides = new QHBoxLayout;
  chkFrameLeft_ = Check("chkFrameLeft", u"左"_s, f.left);
  chkFrameTop_ = Check("chkFrameTop", u"上"_s, f.top);
  chkFrameRight_ = Check("chkFrameRight", u"右"_s, f.right);
  chkFrameBottom_ = Check("chkFrameBottom", u"下"_s, f.bottom);
  for (auto* c : {chkFrameLeft_, chkFrameTop_, chkFrameRight_, chkFrameBottom_}) sides->addWidget(c);
  form->addRow(u"边框"_s, sides);
  spnFrameWidth_ = MmSpin("spnFrameWidth", f.width, 0, 20, 2);
  spnFrameWidth_->setSingleStep(0.1);
  edtFrameColor_ = Edit("edtFrameColor", ColorText(f.color));
  auto* fw = new QHBoxLayout;
  fw->addWidget(spnFrameWidth_);
  fw->addWidget(ColorField(edtFrameColor_));
  form->addRow(u"线宽/颜色"_s, fw);
  edtFill_ = Edit("edtFill", ColorText(object.Fill()));
  // Empty text means no fill here, as the placeholder tells the operator; for the frame, font and
  // line colours Collect() reads empty text as black.
  edtFill_->setPlaceholderText(u"不填充"_s);
  form->addRow(u"填充色"_s, ColorField(edtFill_));
  return box;
}

// Only imageData_ changes here. The object receives the bytes in Collect(), so cancelling the
// dialog discards a loaded picture, and a refused file leaves the earlier picture in place.
void TRptObjectDialog::LoadPicture() {
  const QString path = OperatorUi()->GetOpenFileName(u"载入图片"_s, QString(),
                                                     u"图片文件 (*.png *.jpg *.jpeg *.bmp)"_s);
  if (path.isEmpty()) return;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxPictureBytes) {
    ShowInfo(u"无法读取图片文件！"_s);
    return;
  }
  const QByteArray bytes = f.readAll();
  // Decoding comes before the look at the signature, so a file that begins like a PNG but yields
  // no image is refused too.
  const QImage image = QImage::fromData(bytes);
  if (image.isNull()) {
    ShowInfo(u"不是有效的图片文件！"_s);
    return;
  }
  // Anything but PNG and JPEG is stored as PNG: templates hold those two only.
  if (bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8")) {
    // The file's own bytes are kept, so a JPEG is not compressed a second time.
    imageData_ = bytes;
  } else {
    // A BMP, for example, takes this path: the decoded image is encoded again through a buffer
    // that writes into png.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    imageData_ = png;
  }
}

// Copies the fields into result_ one after another and stops at the first invalid one with a
// message. The fields before it are already written by then, which is why the result counts only
// after acceptance; the next OK writes them all again. An expression or colour is stored only
// after its own check has passed.
bool TRptObjectDialog::Collect(QString* error) {
  TRptObject& o = *result_;
  o.SetName(edtName_->text());
  o.SetGeometry(Value(spnLeft_), Value(spnTop_), Value(spnWidth_), Value(spnHeight_));
  if (!CheckExpr(edtVisible_->text(), u"打印条件"_s, error)) return false;
  o.SetVisibleExpr(edtVisible_->text());
  // Null for a line, which has neither frame nor fill fields.
  if (chkFrameLeft_) {
    TRptFrame f;
    f.left = chkFrameLeft_->isChecked();
    f.top = chkFrameTop_->isChecked();
    f.right = chkFrameRight_->isChecked();
    f.bottom = chkFrameBottom_->isChecked();
    f.width = Value(spnFrameWidth_);
    if (!ParseColor(edtFrameColor_->text(), Qt::black, &f.color)) {
      *error = BadColor(u"边框颜色"_s);
      return false;
    }
    o.SetFrame(f);
    QColor fill;
    // The value for empty text is an invalid QColor, which ColorText() in turn shows as empty, so
    // "no fill" survives opening and confirming.
    if (!ParseColor(edtFill_->text(), QColor(), &fill)) {
      *error = BadColor(u"填充色"_s);
      return false;
    }
    o.SetFill(fill);
  }
  switch (o.Kind()) {
    case TRptObjectKind::Text: {
      auto& t = static_cast<TRptText&>(o);
      QString err;
      // Parsed only to find errors; the object stores the text as typed, not the parsed form.
      TRptTextExpr::Parse(memText_->toPlainText(), &err);
      if (!err.isEmpty()) {
        *error = u"对象 %1 的内容中的表达式有错误："_s.arg(edtName_->text()) + err;
        return false;
      }
      t.SetText(memText_->toPlainText());
      // Starting from the present font keeps any attribute that has no field in this dialog. A
      // blank family falls back to the report's default font.
      TRptFont font = t.Font();
      font.family = cbbFont_->currentText().trimmed().isEmpty() ? RptDefaultFontFamily() : cbbFont_->currentText();
      font.size = Value(spnFontSize_);
      font.bold = chkBold_->isChecked();
      font.italic = chkItalic_->isChecked();
      font.underline = chkUnderline_->isChecked();
      if (!ParseColor(edtFontColor_->text(), Qt::black, &font.color)) {
        *error = BadColor(u"文字颜色"_s);
        return false;
      }
      t.SetFont(font);
      t.SetHAlign(static_cast<TRptHAlign>(cbbHAlign_->currentIndex()));
      t.SetVAlign(static_cast<TRptVAlign>(cbbVAlign_->currentIndex()));
      t.SetWordWrap(chkWordWrap_->isChecked());
      t.SetStretch(chkStretch_->isChecked());
      const auto kind = static_cast<TRptFormatKind>(cbbFormatKind_->currentIndex());
      t.SetDisplayFormat(kind, cbbFormat_->currentText());
      break;
    }
    case TRptObjectKind::Line: {
      auto& l = static_cast<TRptLine&>(o);
      l.SetLineWidth(Value(spnLineWidth_));
      QColor c;
      if (!ParseColor(edtLineColor_->text(), Qt::black, &c)) {
        *error = BadColor(u"线条颜色"_s);
        return false;
      }
      l.SetColor(c);
      break;
    }
    case TRptObjectKind::Picture: {
      auto& p = static_cast<TRptPicture&>(o);
      p.SetKeepAspect(chkKeepAspect_->isChecked());
      p.SetImageData(imageData_);
      break;
    }
    // Nothing of its own to store: frame and fill were handled above.
    case TRptObjectKind::Rect: break;
  }
  return true;
}

// Returning without QDialog::accept() keeps the dialog open with every field as typed, so the
// operator can correct the one named in the message.
void TRptObjectDialog::accept() {
  QString error;
  if (!Collect(&error)) {
    ShowInfo(error);
    return;
  }
  QDialog::accept();
}

// ---- band ----

TRptBandDialog::TRptBandDialog(const TRptBand& band, const QStringList& dataSets, const QStringList& otherNames,
                               QWidget* parent)
    : QDialog(parent), result_(band), otherNames_(otherNames) {
  // result_ begins as a copy of the band, so what has no field here, such as the band's objects,
  // comes back with the result.
  setObjectName(u"DlgRptBand"_s);
  setWindowTitle(u"区域属性"_s);
  auto* top = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  edtName_ = Edit("edtName", band.Name());
  form->addRow(u"名称"_s, edtName_);
  QStringList types;
  int current = 0;
  // The combo index equals the position in RptDesignBandTypes(), by which accept() finds the type
  // again. A group header stands sixth in that list and so selects index 5.
  for (size_t i = 0; i < RptDesignBandTypes().size(); ++i) {
    types << RptDesignBandTypeCaption(RptDesignBandTypes()[i]);
    if (RptDesignBandTypes()[i] == band.Type()) current = static_cast<int>(i);
  }
  cbbType_ = Combo("cbbType", types, current);
  form->addRow(u"类型"_s, cbbType_);
  spnHeight_ = MmSpin("spnHeight", band.Height(), 0, kMaxMm);
  form->addRow(u"高度(毫米)"_s, spnHeight_);
  cbbDataSet_ = new QComboBox;
  cbbDataSet_->setObjectName(u"cbbDataSet"_s);
  cbbDataSet_->setEditable(true);
  // The empty entry is for bands without a dataset. As the box is editable, a dataset name that is
  // not in the list is still shown and kept.
  cbbDataSet_->addItem(QString());
  cbbDataSet_->addItems(dataSets);
  cbbDataSet_->setCurrentText(band.DataSet());
  form->addRow(u"数据集"_s, cbbDataSet_);
  edtCondition_ = Edit("edtCondition", band.Condition());
  form->addRow(u"分组条件"_s, edtCondition_);
  edtVisible_ = Edit("edtVisible", band.VisibleExpr());
  form->addRow(u"打印条件"_s, edtVisible_);
  top->addLayout(form);
  top->addWidget(OkCancel(this));
}

// Reports one problem at a time: each check runs only while `error` is empty, so a later one
// cannot replace an earlier message. Unlike in the object dialog, nothing is stored until all
// checks have passed.
void TRptBandDialog::accept() {
  const QString name = edtName_->text();
  QString error;
  if (name.trimmed().isEmpty()) error = u"区域名称不能为空！"_s;
  for (const QString& other : otherNames_) {
    // Case is ignored, so "band1" is refused when another band is called "Band1". The edited
    // band's own name is not in the list, so it may be kept.
    if (error.isEmpty() && other.compare(name, Qt::CaseInsensitive) == 0) error = u"区域名称已存在！"_s;
  }
  if (error.isEmpty()) CheckExpr(edtCondition_->text(), u"分组条件"_s, &error);
  if (error.isEmpty()) CheckExpr(edtVisible_->text(), u"打印条件"_s, &error);
  if (!error.isEmpty()) {
    ShowInfo(error);
    return;
  }
  result_.SetName(name);
  result_.SetType(RptDesignBandTypes()[static_cast<size_t>(cbbType_->currentIndex())]);
  result_.SetHeight(Value(spnHeight_));
  result_.SetDataSet(cbbDataSet_->currentText());
  result_.SetCondition(edtCondition_->text());
  result_.SetVisibleExpr(edtVisible_->text());
  QDialog::accept();
}

// ---- page ----

TRptPageDialog::TRptPageDialog(const QString& reportName, const TRptPageSetup& page, QWidget* parent)
    : QDialog(parent), page_(page), name_(reportName) {
  setObjectName(u"DlgRptPage"_s);
  setWindowTitle(u"页面设置"_s);
  auto* top = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  edtReportName_ = Edit("edtReportName", reportName);
  form->addRow(u"报表名称"_s, edtReportName_);
  // Item data: the paper name the template stores ("Custom" for a size of its own).
  const QStringList papers = {u"A3"_s, u"A4"_s, u"A5"_s, u"B5"_s, u"Letter"_s, u"Custom"_s};
  // indexOf gives -1 for a paper name outside the list; max turns that into 0, so the first entry
  // is selected instead of none.
  cbbPaper_ = Combo("cbbPaper", {u"A3"_s, u"A4"_s, u"A5"_s, u"B5"_s, u"Letter"_s, u"自定义"_s},
                    std::max<int>(0, static_cast<int>(papers.indexOf(page.paper))));
  // The captions are for display only; syncSize() and accept() read the stored name from the item
  // data, so it must be set before the first syncSize().
  for (int i = 0; i < papers.size(); ++i) cbbPaper_->setItemData(i, papers[i]);
  form->addRow(u"纸张"_s, cbbPaper_);
  auto* size = new QHBoxLayout;
  spnPaperWidth_ = MmSpin("spnPaperWidth", page.paperWidth, 10, TRptPageSetup::kMaxPaperMm);
  spnPaperHeight_ = MmSpin("spnPaperHeight", page.paperHeight, 10, TRptPageSetup::kMaxPaperMm);
  size->addWidget(spnPaperWidth_);
  size->addWidget(spnPaperHeight_);
  form->addRow(u"宽/高(毫米)"_s, size);
  // A throwaway page setup serves as the table of paper sizes: SetPaper() returns false for
  // "Custom", and that unlocks the size boxes. Any fixed paper writes its size into locked boxes.
  // Going from A4 to the custom entry therefore starts from 210 x 297.
  auto syncSize = [this] {
    TRptPageSetup p;
    const bool custom = !p.SetPaper(cbbPaper_->currentData().toString());
    spnPaperWidth_->setEnabled(custom);
    spnPaperHeight_->setEnabled(custom);
    if (!custom) {
      spnPaperWidth_->setValue(p.paperWidth);
      spnPaperHeight_->setValue(p.paperHeight);
    }
  };
  // Called once by hand, because the paper was selected before the signal is connected.
  syncSize();
  connect(cbbPaper_, &QComboBox::currentIndexChanged, this, syncSize);
  cbbOrientation_ = Combo("cbbOrientation", {u"纵向"_s, u"横向"_s},
                          page.orientation == TRptOrientation::Portrait ? 0 : 1);
  form->addRow(u"方向"_s, cbbOrientation_);
  auto* margins = new QHBoxLayout;
  spnMarginLeft_ = MmSpin("spnMarginLeft", page.marginLeft, 0, 200);
  spnMarginTop_ = MmSpin("spnMarginTop", page.marginTop, 0, 200);
  spnMarginRight_ = MmSpin("spnMarginRight", page.marginRight, 0, 200);
  spnMarginBottom_ = MmSpin("spnMarginBottom", page.marginBottom, 0, 200);
  for (auto* s : {spnMarginLeft_, spnMarginTop_, spnMarginRight_, spnMarginBottom_}) margins->addWidget(s);
  form->addRow(u"边距 左/上/右/下"_s, margins);
  top->addLayout(form);
  top->addWidget(OkCancel(this));
}

// The new setup is assembled in a copy and replaces page_ only when the margins fit, so a refused
// input leaves page_ and name_ as they were.
void TRptPageDialog::accept() {
  TRptPageSetup p = page_;
  // A fixed paper brings its own size; the boxes are read only when SetPaper() declines the name.
  if (!p.SetPaper(cbbPaper_->currentData().toString())) p.SetCustomSize(Value(spnPaperWidth_), Value(spnPaperHeight_));
  p.orientation = cbbOrientation_->currentIndex() == 1 ? TRptOrientation::Landscape : TRptOrientation::Portrait;
  p.marginLeft = Value(spnMarginLeft_);
  p.marginTop = Value(spnMarginTop_);
  p.marginRight = Value(spnMarginRight_);
  p.marginBottom = Value(spnMarginBottom_);
  // Tested after paper, orientation and margins are all in p, so the page is judged as it would be
  // stored. Equality is refused too: on a page 210 mm wide, margins of 110 and 100 add up to 210
  // and leave no width for the bands.
  if (p.marginLeft + p.marginRight >= p.PageWidth() || p.marginTop + p.marginBottom >= p.PageHeight()) {
    ShowInfo(u"页边距超出了纸张大小！"_s);
    return;
  }
  page_ = p;
  name_ = edtReportName_->text();
  QDialog::accept();
}
