// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Graphics.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Larger fonts are drawn at this size (384 points): text is drawn from cached
// glyph images, whose memory grows with the square of the size, and a font of
// 32767 pixels would take gigabytes for one line.
constexpr qint64 MaxPixelSize = 512;

int Saturated(qint64 Value) { return int(std::clamp<qint64>(Value, INT_MIN, INT_MAX)); }

// Number * Numerator / Denominator rounded like the old platform's MulDiv
// (halves away from zero), held at the ends of int instead of overflowing.
qint64 MulDiv(qint64 Number, int Numerator, int Denominator) {
  return std::llround(double(Number) * Numerator / Denominator);
}

struct TSystemColor {
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

// Index by -(Color + 1): what each system colour means on a Qt palette.
constexpr TSystemColor SystemColors[] = {
    {QPalette::Active, QPalette::Button},           // clScrollBar
    {QPalette::Active, QPalette::Window},           // clBackground
    {QPalette::Active, QPalette::Highlight},        // clActiveCaption
    {QPalette::Inactive, QPalette::Mid},            // clInactiveCaption
    {QPalette::Active, QPalette::Window},           // clMenu
    {QPalette::Active, QPalette::Base},             // clWindow
    {QPalette::Active, QPalette::Shadow},           // clWindowFrame
    {QPalette::Active, QPalette::WindowText},       // clMenuText
    {QPalette::Active, QPalette::Text},             // clWindowText
    {QPalette::Active, QPalette::HighlightedText},  // clCaptionText
    {QPalette::Active, QPalette::Window},           // clActiveBorder
    {QPalette::Inactive, QPalette::Window},         // clInactiveBorder
    {QPalette::Active, QPalette::Dark},             // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight},        // clHighlight
    {QPalette::Active, QPalette::HighlightedText},  // clHighlightText
    {QPalette::Active, QPalette::Button},           // clBtnFace
    {QPalette::Active, QPalette::Dark},             // clBtnShadow
    {QPalette::Disabled, QPalette::Text},           // clGrayText
    {QPalette::Active, QPalette::ButtonText},       // clBtnText
    {QPalette::Inactive, QPalette::WindowText},     // clInactiveCaptionText
    {QPalette::Active, QPalette::Light},            // clBtnHighlight
};

void InstallFaceSubstitutes() {
  static const bool Done = [] {
    const QStringList Sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList Serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    const QStringList Mono{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    for (const char *Face : {"MS Sans Serif", "System", "Arial", "Helv", "Small Fonts", "MS Shell Dlg"})
      QFont::insertSubstitutions(QString::fromLatin1(Face), Sans);
    for (const char *Face : {"MS Serif", "Times New Roman", "Tms Rmn"})
      QFont::insertSubstitutions(QString::fromLatin1(Face), Serif);
    for (const char *Face : {"Courier New", "Courier", "Fixedsys", "Terminal"})
      QFont::insertSubstitutions(QString::fromLatin1(Face), Mono);
    return true;
  }();
  (void)Done;
}

// A rectangle whose right edge is not past its left, or whose bottom is not
// below its top, is empty, as on the old platform: nothing is filled or drawn
// in it. Edges far beyond any device are pulled in, so that no width or
// height overflows, here or in Qt.
QRect ToQRect(const TRect &R) {
  if (R.Right <= R.Left || R.Bottom <= R.Top) return {};
  static constexpr int Far = 1 << 24;
  const auto Pull = [](int V) { return std::clamp(V, -Far, Far); };
  return QRect(QPoint(Pull(R.Left), Pull(R.Top)), QPoint(Pull(R.Right) - 1, Pull(R.Bottom) - 1));
}

// --- The 3D colours: face, light edge and shade ---
//
// Raised and sunken looks (bevels, the etched and embossed label texts) need
// an edge lighter than the face and one darker than it, far enough apart to be
// seen. Themes do not promise that: light themes put white edges on a face
// that is nearly white already, and some dark themes name the darker of their
// two edge colours the light one. So the three are resolved together: the
// face, then each edge at least MinEdgeContrast from it on its own side.

// The least contrast (as WCAG measures it) at which a one-pixel edge or a
// text copy still shows against the face; where a colour must be made, a
// little more, if there is room.
constexpr double MinEdgeContrast = 1.4;
constexpr double MadeEdgeContrast = 1.5;

double Linear(int Channel) {
  const double V = Channel / 255.0;
  return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &C) {
  return 0.2126 * Linear(C.red()) + 0.7152 * Linear(C.green()) + 0.0722 * Linear(C.blue());
}

double Contrast(const QColor &A, const QColor &B) {
  const double La = Luminance(A), Lb = Luminance(B);
  return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

// From, moved toward To by Step of 255 parts, in each channel.
QColor Mix(const QColor &From, const QColor &To, int Step) {
  const auto Channel = [Step](int A, int B) { return A + ((B - A) * Step + (B > A ? 127 : -127)) / 255; };
  return QColor(Channel(From.red(), To.red()), Channel(From.green(), To.green()), Channel(From.blue(), To.blue()));
}

// The first colour on the way from From to To (To itself at the latest) that
// Good accepts; the steps are whole, so the result is exactly what is drawn.
template <class TGood>
QColor Toward(const QColor &From, const QColor &To, TGood Good) {
  for (int Step = 0; Step < 255; ++Step)
    if (const QColor C = Mix(From, To, Step); Good(C)) return C;
  return To;
}

struct T3DColors {
  QColor Face, Light, Shade;
};

T3DColors Resolve3DColors(const QPalette &Palette) {
  const QColor White(255, 255, 255), Black(0, 0, 0);
  // A face so light (or dark) that not even white (black) stands out from it
  // is toned toward mid-grey just far enough to make room, keeping its hue.
  QColor Face = Palette.color(QPalette::Active, QPalette::Button);
  if (Contrast(Face, White) < MinEdgeContrast)
    Face = Toward(Face, Black, [&](const QColor &C) { return Contrast(C, White) >= MinEdgeContrast; });
  else if (Contrast(Face, Black) < MinEdgeContrast)
    Face = Toward(Face, White, [&](const QColor &C) { return Contrast(C, Black) >= MinEdgeContrast; });
  const double FaceLuminance = Luminance(Face);

  // The theme's own edge colours, the lighter one as the light edge, kept
  // when they stand out from the face; otherwise made from the face.
  QColor Light = Palette.color(QPalette::Active, QPalette::Light);
  QColor Shade = Palette.color(QPalette::Active, QPalette::Dark);
  if (Luminance(Light) < Luminance(Shade)) std::swap(Light, Shade);
  const auto Stands = [&](const QColor &C, bool Lighter, double Wanted) {
    return (Luminance(C) > FaceLuminance) == Lighter && Contrast(C, Face) >= Wanted;
  };
  if (!Stands(Light, true, MinEdgeContrast))
    Light = Toward(Face, White, [&](const QColor &C) { return Stands(C, true, MadeEdgeContrast); });
  if (!Stands(Shade, false, MinEdgeContrast))
    Shade = Toward(Face, Black, [&](const QColor &C) { return Stands(C, false, MadeEdgeContrast); });
  return {Face, Light, Shade};
}

// Painting asks for these colours for every label and bevel; the palette
// rarely changes, so the last answer is kept.
const T3DColors &ThreeDColors(const QPalette &Palette) {
  thread_local qint64 Key = 0;
  thread_local QPalette Last;
  thread_local T3DColors Colors;
  if (Key == 0 || Palette.cacheKey() != Key) {
    Colors = Resolve3DColors(Palette);
    Key = Palette.cacheKey();
    Last = Palette;  // holds the key's palette, so the key is not reused for another
  }
  return Colors;
}

}  // namespace

TColor ColorToRGB(TColor Color) {
  if (Color >= 0) return Color;
  return ColorToRGB(Color, QGuiApplication::palette());
}

TColor ColorToRGB(TColor Color, const QPalette &Palette) {
  if (Color >= 0) return Color;
  const int Index = -(int(Color) + 1);
  if (Index >= int(std::size(SystemColors))) return clBlack;
  switch (Color) {
    case clBtnFace: return FromQColor(ThreeDColors(Palette).Face);
    case clBtnHighlight: return FromQColor(ThreeDColors(Palette).Light);
    case clBtnShadow: return FromQColor(ThreeDColors(Palette).Shade);
    default: break;
  }
  const TSystemColor &S = SystemColors[Index];
  return FromQColor(Palette.color(S.Group, S.Role));
}

QColor ToQColor(TColor Color) {
  const int V = ColorToRGB(Color);
  return QColor(V & 0xFF, (V >> 8) & 0xFF, (V >> 16) & 0xFF);
}

TColor FromQColor(const QColor &Color) { return RGB(Color.red(), Color.green(), Color.blue()); }

TFont::TFont(QObject *Parent) : TPersistent(Parent) {}

void TFont::SetColor(TColor Value) {
  FColor = Value;
  Q_EMIT Changed();  // the colour is not part of the Qt font, which stays valid
}

void TFont::SetHeight(int Value) {
  FHeight = Value;
  Change();
}

void TFont::SetName(const QString &Value) {
  FName = Value;
  Change();
}

int TFont::Size() const { return Saturated(-MulDiv(FHeight, 72, 96)); }

void TFont::SetSize(int Value) { SetHeight(Saturated(-MulDiv(Value, 96, 72))); }

void TFont::SetStyle(TFontStyles Value) {
  FStyle = Value;
  Change();
}

void TFont::Assign(const TFont *Source) {
  if (!Source || Source == this) return;
  FColor = Source->FColor;
  FHeight = Source->FHeight;
  FName = Source->FName;
  FStyle = Source->FStyle;
  Change();
}

void TFont::Assign(const QFont &Source) {
  FName = Source.family();
  FHeight = Source.pixelSize() > 0 ? -Source.pixelSize() : Saturated(-MulDiv(qint64(Source.pointSizeF() * 100), 96, 7200));
  FStyle = {};
  if (Source.bold()) FStyle |= fsBold;
  if (Source.italic()) FStyle |= fsItalic;
  if (Source.underline()) FStyle |= fsUnderline;
  if (Source.strikeOut()) FStyle |= fsStrikeOut;
  FHandle = Source;
  FHandleValid = true;
  Q_EMIT Changed();
}

const QFont &TFont::Handle() const {
  if (!FHandleValid) {
    InstallFaceSubstitutes();
    QFont F(FName);
    // Any height a form may hold, INT_MIN too, gives a pixel size Qt can draw.
    F.setPixelSize(int(std::clamp<qint64>(std::abs(qint64(FHeight)), 1, MaxPixelSize)));
    F.setBold(FStyle.testFlag(fsBold));
    F.setItalic(FStyle.testFlag(fsItalic));
    F.setUnderline(FStyle.testFlag(fsUnderline));
    F.setStrikeOut(FStyle.testFlag(fsStrikeOut));
    FHandle = F;
    FHandleValid = true;
  }
  return FHandle;
}

void TFont::Change() {
  FHandleValid = false;
  Q_EMIT Changed();
}

void TBrush::SetColor(TColor Value) {
  FColor = Value;
  FStyle = bsSolid;
}

void TPicture::SetData(const QByteArray &Value) {
  FData = Value;
  FImage = QImage::fromData(Value);
  Q_EMIT Changed();
}

QString WithoutMnemonics(const QString &Text) {
  QString Heard;
  Heard.reserve(Text.size());
  for (qsizetype I = 0; I < Text.size(); ++I) {
    if (Text[I] == QLatin1Char('&') && ++I == Text.size()) break;  // a mark at the end marks nothing
    Heard += Text[I];
  }
  return Heard;
}

TCanvas::TCanvas(QObject *Parent) : TPersistent(Parent), FFont(new TFont(this)), FBrush(new TBrush(this)) {}

namespace {

// What a remembered text is reckoned to take: its width entry keeps the text
// (shared with its control while that has it); a layout keeps, per character,
// a glyph, its position and the character again, and some fixed parts.
qint64 WidthCost(const QString &Text) { return 64 + 2 * qint64(Text.size()); }
qint64 LayoutCost(const QString &Text) { return 640 + 32 * qint64(Text.size()); }

// A text longer than this is measured once and only the part of it that can
// show is laid out; a label band holds a few dozen characters.
constexpr qsizetype LongText = 4096;
constexpr size_t LongTexts = 4;

// Whether positions in Text can be had from the lengths of its pieces: one
// direction and scripts whose glyphs are shaped within each grapheme, on one
// line, so a run of graphemes cut from it lays out as it does in the whole.
bool Cuttable(const QString &Text) {
  for (const QChar C : Text) {
    if (C == u'\n' || C == u'\r' || C == QChar(0x9c) || C == QChar::LineSeparator || C == QChar::ParagraphSeparator)
      return false;
    switch (C.direction()) {
      case QChar::DirR: case QChar::DirAL: case QChar::DirRLE: case QChar::DirRLO: case QChar::DirRLI:
      case QChar::DirFSI: return false;
      default: break;
    }
    switch (C.script()) {
      case QChar::Script_Common: case QChar::Script_Inherited: case QChar::Script_Latin: case QChar::Script_Greek:
      case QChar::Script_Cyrillic: case QChar::Script_Armenian: case QChar::Script_Han: case QChar::Script_Hiragana:
      case QChar::Script_Katakana: case QChar::Script_Hangul: break;
      default: return false;
    }
  }
  return true;
}

// The grapheme boundary at or before (Forward: at or after) Index, looked for
// among the characters around it only.
qsizetype Boundary(const QString &Text, qsizetype Index, bool Forward) {
  Index = std::clamp<qsizetype>(Index, 0, Text.size());
  const qsizetype Start = std::max<qsizetype>(0, Index - 32), End = std::min(Text.size(), Index + 32);
  QTextBoundaryFinder Finder(QTextBoundaryFinder::Grapheme, Text.constData() + Start, End - Start);
  Finder.setPosition(Index - Start);
  if (Finder.isAtBoundary()) return Index;
  const qsizetype Found = Forward ? Finder.toNextBoundary() : Finder.toPreviousBoundary();
  return Found < 0 ? Index : Start + Found;
}

// Bytes the caches may hold at most: a few hundred per entry would do for the
// labels of a form; long texts get some room too, but not without end.
qint64 ByteLimit(int Entries) { return (qint64(1) << 20) + qint64(Entries) * 4096; }

}  // namespace

void TCanvas::BeginPaint(QPainter *Painter, const QRegion &Region) {
  FPainter = Painter;
  FPaintRegion = Region;
  FPainterFontValid = false;
  FResolved.clear();  // the palette may have changed since the last paint
  QPaintDevice *Device = Painter ? Painter->device() : nullptr;
  FDevice = Device ? TDeviceKey{Device, Device->devicePixelRatioF(), Device->logicalDpiY()} : TDeviceKey{};
}

void TCanvas::EndPaint() {
  FPainter = nullptr;
  FPaintRegion = QRegion();
  FPainterFontValid = false;
}

TRect TCanvas::ClipRect() const {
  if (FPaintRegion.isEmpty()) return {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
  const QRect R = FPaintRegion.boundingRect();
  return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
}

bool TCanvas::RectVisible(const TRect &Rect) const {
  if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return false;
  return FPaintRegion.isEmpty() || FPaintRegion.intersects(ToQRect(Rect));
}

// More labels than fill a large screen show at once only when everything is
// rendered in one go; past this the cache would keep a layout per label that
// no repaint of what shows asks for again (a few hundred bytes each).
constexpr int ScreenfulOfTexts = 512;

void TCanvas::SetTextCacheLimit(int Entries) {
  FCacheLimit = std::clamp(Entries, 1, ScreenfulOfTexts);
  if (FTexts.size() > FCacheLimit || FCacheBytes > ByteLimit(FCacheLimit)) ClearTextCache();
}

bool TCanvas::MakeRoom(qint64 Cost, bool NewEntry) const {
  const qint64 Limit = ByteLimit(FCacheLimit);
  if (Cost > Limit / 4) return false;
  if ((NewEntry && FTexts.size() >= FCacheLimit) || FCacheBytes + Cost > Limit) ClearTextCache();
  FCacheBytes += Cost;
  return true;
}

void TCanvas::ClearTextCache() const {
  FTexts.clear();
  FLastText = nullptr;
  FCacheBytes = 0;
}

TCanvas::TTextEntry *TCanvas::FindText(const QString &Text) const {
  // The remembered key keeps its characters alive, so the same address and
  // length can only be the same text.
  if (FLastText && Text.constData() == FLastData && Text.size() == FLastSize) return FLastText;
  const auto Found = FTexts.find(Text);
  if (Found == FTexts.end()) return nullptr;
  FLastText = &Found.value();
  FLastData = Found.key().constData();
  FLastSize = Found.key().size();
  return FLastText;
}

TCanvas::TTextEntry *TCanvas::AddText(const QString &Text) const {
  const auto Added = FTexts.insert(Text, TTextEntry{});  // may move the others: remember this one
  FLastText = &Added.value();
  FLastData = Added.key().constData();
  FLastSize = Added.key().size();
  return FLastText;
}

const QFontMetrics &TCanvas::Metrics() const {
  const QFont &Font = FFont->Handle();
  const TDeviceKey Device = FPainter ? FDevice : TDeviceKey{};
  // The font object stays the same until the canvas font changes: a pointer
  // comparison, and a full one only after a change.
  if (FMetrics && FMetricsDevice == Device && Font.isCopyOf(FMetricsFont)) return *FMetrics;
  if (!FMetrics || !(FMetricsDevice == Device) || !(FMetricsFont == Font)) {
    FMetrics.emplace(FPainter && FPainter->device() ? QFontMetrics(Font, FPainter->device()) : QFontMetrics(Font));
    FMetricsDevice = Device;
    ClearTextCache();
    FLongTexts.clear();
    const QFontMetricsF Exact = FPainter && FPainter->device() ? QFontMetricsF(Font, FPainter->device()) : QFontMetricsF(Font);
    FLayoutShift = FMetrics->ascent() - Exact.ascent();
    FPainterFontValid = false;
  }
  FMetricsFont = Font;
  return *FMetrics;
}

TCanvas::TLongText *TCanvas::FindLongText(const QString &Text) const {
  for (TLongText &L : FLongTexts)
    if (L.Text.constData() == Text.constData() && L.Text.size() == Text.size()) return &L;
  // Characters the string does not own could change under an entry.
  if (!Text.data_ptr().isMutable()) return nullptr;
  TLongText Made;
  Made.Text = Text;
  Made.Marks = {Text.contains(QLatin1Char('\n')), Text.contains(QLatin1Char('&'))};
  Made.Cuttable = Cuttable(Text);
  if (Made.Cuttable) {
    Made.Width = Metrics().horizontalAdvance(Text);
    Made.Exact = ExactMetrics().horizontalAdvance(Text);
  }
  if (FLongTexts.size() < LongTexts) return &FLongTexts.emplace_back(std::move(Made));
  TLongText &Replaced = FLongTexts[FNextLongText++ % LongTexts];
  Replaced = std::move(Made);
  return &Replaced;
}

QFontMetricsF TCanvas::ExactMetrics() const {
  Metrics();
  const QFont &Font = FMetricsFont;
  return FPainter && FPainter->device() ? QFontMetricsF(Font, FPainter->device()) : QFontMetricsF(Font);
}

TCanvas::TLongText *TCanvas::LongTextPart(const QString &Text, qreal Left, qreal Right) const {
  TLongText *L = FindLongText(Text);
  if (!L || !L->Cuttable) return nullptr;
  const qsizetype N = Text.size();
  if (L->Part && L->FromX <= Left && (L->To == N || L->ToX >= Right)) return L;
  const QFontMetricsF F = ExactMetrics();
  // Where a grapheme starts in the whole text: measured from the nearer end,
  // each piece shaped alone as it is in the whole (the pair kerned across
  // the cut counts once, in the piece before it).
  const auto StartOf = [&](qsizetype I) -> qreal {
    if (I <= 0) return 0;
    if (I >= N) return L->Exact;
    if (I > N / 2) return L->Exact - F.horizontalAdvance(Text.mid(I));
    const qsizetype Next = Boundary(Text, I + 1, true);
    return F.horizontalAdvance(Text.left(Next)) - F.horizontalAdvance(Text.mid(I, Next - I));
  };
  const qreal Average = std::max<qreal>(L->Exact / qreal(N), 1);
  qsizetype From = Left <= 0 ? 0 : Boundary(Text, qsizetype(Left / Average), false);
  qreal FromX = StartOf(From);
  for (qsizetype Back = 16; From > 0 && FromX > Left; Back *= 2) {
    From = Boundary(Text, From - Back - qsizetype((FromX - Left) / Average), false);
    FromX = StartOf(From);
  }
  qsizetype To = From;
  qreal ToX = FromX;
  for (qsizetype More = 32; To < N && ToX < Right; More *= 2) {
    To = Boundary(Text, From + More + qsizetype((Right - FromX) / Average), true);
    ToX = To >= N ? L->Exact : FromX + F.horizontalAdvance(Text.mid(From, To - From));
  }
  QStaticText Part(Text.mid(From, To - From));
  Part.setTextFormat(Qt::PlainText);  // never markup
  Part.setPerformanceHint(QStaticText::AggressiveCaching);
  L->From = From;
  L->To = To;
  L->FromX = FromX;
  L->ToX = ToX;
  L->Part = std::move(Part);
  return L;
}

TSize TCanvas::TextExtent(const QString &Text) const {
  const QFontMetrics &M = Metrics();
  if (Text.size() > LongText)
    if (const TLongText *L = FindLongText(Text); L && L->Cuttable) return {L->Width, M.height()};
  TTextEntry *Entry = FindText(Text);
  if (Entry && Entry->Width >= 0) return {Entry->Width, M.height()};
  const int Measured = M.horizontalAdvance(Text);
  if (Entry)
    Entry->Width = Measured;  // drawn before, not measured
  else if (MakeRoom(WidthCost(Text), true))
    AddText(Text)->Width = Measured;
  return {Measured, M.height()};
}

void TCanvas::TextRect(const TRect &Rect, int X, int Y, const QString &Text) {
  if (FPainter && RectVisible(Rect)) ClippedText(Rect, X, Y, Text, FBrush->Style() == bsSolid);
}

void TCanvas::DrawText(const TRect &Rect, const QString &Text, TAlignment Alignment) {
  if (!FPainter || Text.isEmpty() || !RectVisible(Rect)) return;
  const qint64 Width = TextWidth(Text);
  qint64 X = Rect.Left;
  if (Alignment == taRightJustify)
    X = Rect.Right - Width;
  else if (Alignment == taCenter)
    X = Rect.Left + (qint64(Rect.Right) - Rect.Left - Width) / 2;
  ClippedText(Rect, Saturated(X), Rect.Top, Text, false);
}

TSize TCanvas::TextExtent(const QString &Text, int Flags) const {
  // Each line as wide as the single-line measure has it, so a text placed by
  // either measure lands on the same pixels.
  const bool Marks = Flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
  const QStringList Lines = Flags & Qt::TextSingleLine ? QStringList{Text} : Text.split(QLatin1Char('\n'));
  int Width = 0;
  for (const QString &Line : Lines) Width = std::max(Width, TextWidth(Marks ? WithoutMnemonics(Line) : Line));
  return {Width, Lines.size() == 1 ? Metrics().height() : Metrics().size(Flags, Text).height()};
}

TCanvas::TTextMarks TCanvas::Marks(const QString &Text) const {
  if (Text.size() > LongText)
    if (const TLongText *L = FindLongText(Text)) return L->Marks;
  return {Text.contains(QLatin1Char('\n')), Text.contains(QLatin1Char('&'))};
}

QString TCanvas::ElidedText(const QString &Text, int Width) const {
  return Metrics().elidedText(Text, Qt::ElideRight, Width, Qt::TextShowMnemonic);
}

void TCanvas::TextRect(const TRect &Rect, const TRect &Block, const QString &Text, int Flags) {
  if (!FPainter || !RectVisible(Rect)) return;
  Clipped(Rect, FBrush->Style() == bsSolid, [&] {
    UseTextPen();
    // Placed by its top-left as the single-line texts are; Rect clips.
    FPainter->drawText(QRectF(ToQRect(Block)).translated(0, FLayoutShift), Flags | Qt::TextDontClip, Text);
  });
}

void TCanvas::ClippedText(const TRect &Rect, int X, int Y, const QString &Text, bool Opaque) {
  Clipped(Rect, Opaque, [&] { DrawGlyphs(X, Y, Text, Rect); });
}

template <class TDraw>
void TCanvas::Clipped(const TRect &Rect, bool Opaque, TDraw &&Draw) {
  // Inside a paint the painter has no clip of its own (the paint's region is
  // the system clip, which always holds), so the rectangle can simply replace
  // and then drop it; otherwise it is intersected and the old clip restored.
  const bool OwnClip = FPainter->hasClipping();
  if (OwnClip) FPainter->save();
  FPainter->setClipRect(ToQRect(Rect), Qt::IntersectClip);
  if (Opaque) FPainter->fillRect(ToQRect(Rect), Resolved(FBrush->Color()));
  Draw();
  if (OwnClip)
    FPainter->restore();
  else
    FPainter->setClipping(false);
}

void TCanvas::FillRect(const TRect &Rect) {
  if (FPainter && RectVisible(Rect)) FPainter->fillRect(ToQRect(Rect), Resolved(FBrush->Color()));
}

void TCanvas::Frame3D(TRect &Rect, TColor TopColor, TColor BottomColor, int Width) {
  // Edges in 64 bits: no rectangle and no width overflows them.
  const qint64 L = Rect.Left, T = Rect.Top, R = Rect.Right, B = Rect.Bottom, W = std::max(Width, 0);
  // Rings past the middle of the rectangle have no pixel left: only the first
  // ones are drawn, so a huge width costs no time.
  const qint64 Drawn = std::clamp<qint64>(std::min((R - L + 1) / 2, (B - T + 1) / 2), 0, W);
  if (FPainter) {
    // Each ring: the top row and left column (less the far corners) in TopColor,
    // the right column and bottom row in BottomColor.
    const QColor Top = ToQColor(TopColor), Bottom = ToQColor(BottomColor);
    const auto Fill = [this](qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, const QColor &Color) {
      FPainter->fillRect(ToQRect({Saturated(Left), Saturated(Top), Saturated(Right), Saturated(Bottom)}), Color);
    };
    for (qint64 K = 0; K < Drawn; ++K) {
      const qint64 RL = L + K, RT = T + K, RR = R - 1 - K, RB = B - 1 - K;  // the ring's outermost pixels
      Fill(RL, RT, RR, RT + 1, Top);
      Fill(RL, RT, RL + 1, RB, Top);
      Fill(RR, RT, RR + 1, RB + 1, Bottom);
      Fill(RL, RB, RR + 1, RB + 1, Bottom);
    }
  }
  Rect = {Saturated(L + W), Saturated(T + W), Saturated(R - W), Saturated(B - W)};
}

QColor TCanvas::Resolved(TColor Color) {
  if (Color >= 0) return ToQColor(Color);
  for (const TResolvedColor &R : FResolved)
    if (R.Color == Color) return R.Shown;
  FResolved.push_back({Color, ToQColor(Color)});
  return FResolved.back().Shown;
}

void TCanvas::UsePainterFont() {
  if (FPainterFontValid && FPainter->font().isCopyOf(FPainterFont)) return;
  if (!(FPainter->font() == FMetricsFont)) FPainter->setFont(FMetricsFont);
  FPainterFont = FPainter->font();
  FPainterFontValid = true;
}

void TCanvas::UseTextPen() {
  Metrics();
  UsePainterFont();
  const QColor Color = Resolved(FFont->Color());
  if (FPainter->pen().color() != Color || FPainter->pen().style() != Qt::SolidLine) FPainter->setPen(Color);
}

void TCanvas::DrawGlyphs(int X, int Y, const QString &Text, const TRect &Rect) {
  UseTextPen();
  const QFontMetrics &M = Metrics();
  const QPointF TopLeft(X, Y + FLayoutShift);
  if (Text.size() > LongText) {
    // Glyphs reach some way past their advance (italics, overhangs): what is
    // laid out runs well beyond the visible part on both sides.
    const TRect Clip = ClipRect();
    const qreal Margin = 2.0 * std::max(M.maxWidth(), M.height());
    const qreal Left = qreal(std::max(Rect.Left, Clip.Left)) - X - Margin;
    const qreal Right = qreal(std::min(Rect.Right, Clip.Right)) - X + Margin;
    if (const TLongText *L = LongTextPart(Text, Left, Right)) {
      FPainter->drawStaticText(TopLeft + QPointF(L->FromX, 0), *L->Part);
      return;
    }
  }
  const TTextEntry *Known = FindText(Text);
  if (Known && Known->Layout) {
    FPainter->drawStaticText(TopLeft, *Known->Layout);
    return;
  }
  QStaticText Static(Text);
  Static.setTextFormat(Qt::PlainText);  // never markup
  Static.setPerformanceHint(QStaticText::AggressiveCaching);
  FPainter->drawStaticText(TopLeft, Static);
  // Kept only once drawn: the layout is made at the first drawing.
  const bool Had = Known;
  if (!MakeRoom(LayoutCost(Text) + (Had ? 0 : WidthCost(Text)), !Had)) return;
  TTextEntry *Entry = FindText(Text);  // gone if making room emptied the cache
  if (!Entry) {
    if (Had) FCacheBytes += WidthCost(Text);
    Entry = AddText(Text);
  }
  Entry->Layout = Static;
}
