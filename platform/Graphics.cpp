// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Graphics.h"

#include "LabelEngine.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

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
QRect ToQRect(const TRect &R) { return OrvelEngine::toQRect(R.Left, R.Top, R.Right, R.Bottom); }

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
    case clBtnFace: return FromQColor(OrvelEngine::edgeColors(Palette).face);
    case clBtnHighlight: return FromQColor(OrvelEngine::edgeColors(Palette).light);
    case clBtnShadow: return FromQColor(OrvelEngine::edgeColors(Palette).shade);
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

QString WithoutMnemonics(const QString &Text) { return OrvelEngine::withoutMnemonics(Text); }

TCanvas::TCanvas(QObject *Parent)
    : TPersistent(Parent), FFont(new TFont(this)), FBrush(new TBrush(this)),
      FText(std::make_unique<OrvelEngine::TextPainter>()) {}

TCanvas::~TCanvas() = default;

OrvelEngine::TextPainter &TCanvas::Text() const {
  FText->setFont(FFont->Handle());
  return *FText;
}

void TCanvas::BeginPaint(QPainter *Painter, const QRegion &Region) {
  FText->begin(Painter, Region);
  FResolved.clear();  // the palette may have changed since the last paint
}

void TCanvas::EndPaint() { FText->end(); }

QPainter *TCanvas::Painter() const { return FText->painter(); }

const QRegion &TCanvas::PaintRegion() const { return FText->paintRegion(); }

TRect TCanvas::ClipRect() const {
  const QRegion &Region = FText->paintRegion();
  if (Region.isEmpty()) return {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
  const QRect R = Region.boundingRect();
  return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
}

bool TCanvas::RectVisible(const TRect &Rect) const { return FText->rectVisible(ToQRect(Rect)); }

void TCanvas::SetTextCacheLimit(int Entries) { FText->setCacheLimit(Entries); }

qint64 TCanvas::TextCacheBytes() const { return FText->cacheBytes(); }

TSize TCanvas::TextExtent(const QString &Text) const {
  const QSize Size = this->Text().textExtent(Text);
  return {Size.width(), Size.height()};
}

TSize TCanvas::TextExtent(const QString &Text, int Flags) const {
  const QSize Size = this->Text().textExtent(Text, Flags);
  return {Size.width(), Size.height()};
}

TCanvas::TTextMarks TCanvas::Marks(const QString &Text) const {
  const OrvelEngine::TextPainter::Marks Found = this->Text().marks(Text);
  return {Found.lineBreak, Found.ampersand};
}

QString TCanvas::ElidedText(const QString &Text, int Width) const { return this->Text().elidedText(Text, Width); }

std::optional<QColor> TCanvas::TextFill() {
  if (FBrush->Style() != bsSolid) return std::nullopt;
  return Resolved(FBrush->Color());
}

void TCanvas::TextRect(const TRect &Rect, int X, int Y, const QString &Text) {
  if (Painter() && RectVisible(Rect))
    this->Text().drawText(ToQRect(Rect), X, Y, Text, Resolved(FFont->Color()), TextFill());
}

void TCanvas::TextRect(const TRect &Rect, const TRect &Block, const QString &Text, int Flags) {
  if (Painter() && RectVisible(Rect))
    this->Text().drawText(ToQRect(Rect), ToQRect(Block), Text, Flags, Resolved(FFont->Color()), TextFill());
}

void TCanvas::DrawText(const TRect &Rect, const QString &Text, TAlignment Alignment) {
  if (!Painter() || Text.isEmpty() || !RectVisible(Rect)) return;
  const qint64 Width = TextWidth(Text);
  qint64 X = Rect.Left;
  if (Alignment == taRightJustify)
    X = Rect.Right - Width;
  else if (Alignment == taCenter)
    X = Rect.Left + (qint64(Rect.Right) - Rect.Left - Width) / 2;
  this->Text().drawText(ToQRect(Rect), Saturated(X), Rect.Top, Text, Resolved(FFont->Color()));
}

void TCanvas::FillRect(const TRect &Rect) {
  if (Painter() && RectVisible(Rect)) Painter()->fillRect(ToQRect(Rect), Resolved(FBrush->Color()));
}

void TCanvas::Frame3D(TRect &Rect, TColor TopColor, TColor BottomColor, int Width) {
  // Edges in 64 bits: no rectangle and no width overflows them.
  const qint64 L = Rect.Left, T = Rect.Top, R = Rect.Right, B = Rect.Bottom, W = std::max(Width, 0);
  // Rings past the middle of the rectangle have no pixel left: only the first
  // ones are drawn, so a huge width costs no time.
  const qint64 Drawn = std::clamp<qint64>(std::min((R - L + 1) / 2, (B - T + 1) / 2), 0, W);
  if (QPainter *Target = Painter()) {
    // Each ring: the top row and left column (less the far corners) in TopColor,
    // the right column and bottom row in BottomColor.
    const QColor Top = ToQColor(TopColor), Bottom = ToQColor(BottomColor);
    const auto Fill = [Target](qint64 Left, qint64 Top, qint64 Right, qint64 Bottom, const QColor &Color) {
      Target->fillRect(ToQRect({Saturated(Left), Saturated(Top), Saturated(Right), Saturated(Bottom)}), Color);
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
