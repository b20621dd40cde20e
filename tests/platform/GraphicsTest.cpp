// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Controls.h"
#include "Graphics.h"
#include "TestSupport.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define ORVEL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVEL_TEST_ASAN 1
#endif
#endif
#if ORVEL_TEST_ASAN
#include <sanitizer/allocator_interface.h>
#endif

#include <climits>
#include <optional>
#include <ostream>

namespace {

struct SystemColorCase {
  const char *Name;
  TColor Color;
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

class SystemColors : public ::testing::TestWithParam<SystemColorCase> {};

// Every system colour follows the palette, so a changed theme changes it too.
TEST_P(SystemColors, ResolveFromTheApplicationPalette) {
  const SystemColorCase &C = GetParam();
  const QPalette Saved = QGuiApplication::palette();
  QPalette Odd = Saved;
  Odd.setColor(C.Group, C.Role, QColor(12, 34, 56));
  QGuiApplication::setPalette(Odd);
  EXPECT_EQ(ColorToRGB(C.Color), RGB(12, 34, 56));
  EXPECT_EQ(ToQColor(C.Color), QColor(12, 34, 56));
  QGuiApplication::setPalette(Saved);
}

INSTANTIATE_TEST_SUITE_P(
    Graphics, SystemColors,
    ::testing::Values(SystemColorCase{"BtnText", clBtnText, QPalette::Active, QPalette::ButtonText},
                      SystemColorCase{"Window", clWindow, QPalette::Active, QPalette::Base},
                      SystemColorCase{"WindowText", clWindowText, QPalette::Active, QPalette::Text},
                      SystemColorCase{"GrayText", clGrayText, QPalette::Disabled, QPalette::Text}),
    [](const auto &Info) { return std::string(Info.param.Name); });

using TestSupport::Contrast;
using TestSupport::Luminance;

// A theme's button face and its two edge colours, and what the 3D colours must
// come out as where the theme's own are good enough to keep.
struct ThreeDCase {
  const char *Name;
  QColor Button, Light, Dark;
  std::optional<QColor> Face, Highlight, Shadow;
};

class ThreeDColors : public ::testing::TestWithParam<ThreeDCase> {};

// Whatever the theme, the light edge is lighter than the face and the shade
// darker, each far enough from it to show.
TEST_P(ThreeDColors, LightEdgeAboveTheFaceAndShadeBelowIt) {
  const ThreeDCase &C = GetParam();
  QPalette Palette = QGuiApplication::palette();
  Palette.setColor(QPalette::Button, C.Button);
  Palette.setColor(QPalette::Light, C.Light);
  Palette.setColor(QPalette::Dark, C.Dark);
  const QColor Face = ToQColor(ColorToRGB(clBtnFace, Palette));
  const QColor Highlight = ToQColor(ColorToRGB(clBtnHighlight, Palette));
  const QColor Shadow = ToQColor(ColorToRGB(clBtnShadow, Palette));
  EXPECT_GT(Luminance(Highlight), Luminance(Face)) << Highlight.name().toStdString() << " on " << Face.name().toStdString();
  EXPECT_LT(Luminance(Shadow), Luminance(Face)) << Shadow.name().toStdString() << " on " << Face.name().toStdString();
  EXPECT_GE(Contrast(Highlight, Face), 1.4) << Highlight.name().toStdString() << " on " << Face.name().toStdString();
  EXPECT_GE(Contrast(Shadow, Face), 1.4) << Shadow.name().toStdString() << " on " << Face.name().toStdString();
  if (C.Face) EXPECT_EQ(Face, *C.Face);
  if (C.Highlight) EXPECT_EQ(Highlight, *C.Highlight);
  if (C.Shadow) EXPECT_EQ(Shadow, *C.Shadow);
  // A toned face keeps its hue: a grey stays grey.
  if (C.Button.red() == C.Button.green() && C.Button.green() == C.Button.blue()) {
    EXPECT_EQ(Face.red(), Face.green());
    EXPECT_EQ(Face.green(), Face.blue());
  }
}

const QColor White(255, 255, 255), Black(0, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Graphics, ThreeDColors,
    ::testing::Values(
        // A mid-grey theme with clear edges is left exactly as it is.
        ThreeDCase{"ThemeKept", QColor(160, 160, 160), QColor(230, 230, 230), QColor(90, 90, 90), QColor(160, 160, 160),
                   QColor(230, 230, 230), QColor(90, 90, 90)},
        // Qt's light default: white edges on a nearly white face.
        ThreeDCase{"LightDefault", QColor(239, 239, 239), White, QColor(159, 159, 159), {}, White, QColor(159, 159, 159)},
        // A dark desktop whose light edge is the darker one: the two change places.
        ThreeDCase{"DarkEdgesSwapped", QColor(49, 54, 59), QColor(24, 27, 29), QColor(98, 108, 118), QColor(49, 54, 59),
                   QColor(98, 108, 118), QColor(24, 27, 29)},
        ThreeDCase{"HighContrastBlack", Black, White, White, {}, White, {}},
        ThreeDCase{"HighContrastWhite", White, White, Black, {}, White, Black},
        // Edges the same as the face are made from it.
        ThreeDCase{"FlatEdges", QColor(128, 128, 128), QColor(128, 128, 128), QColor(128, 128, 128), QColor(128, 128, 128),
                   {}, {}},
        ThreeDCase{"ColouredFace", QColor(250, 240, 200), QColor(255, 250, 230), QColor(250, 240, 200), {}, {}, {}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Graphics, RgbValuesPassThroughAndUnknownSystemColoursAreBlack) {
  EXPECT_EQ(int(clBtnFace), -16);
  EXPECT_EQ(int(clBtnShadow), -17);
  EXPECT_EQ(int(clBtnHighlight), -21);
  EXPECT_EQ(ColorToRGB(RGB(1, 2, 3)), TColor(0x030201));
  EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(clNavy), QColor(0, 0, 128));
  EXPECT_EQ(ColorToRGB(TColor(-200)), clBlack);
}

struct FontSizeCase {
  int Size, Height;
};

class FontSizes : public ::testing::TestWithParam<FontSizeCase> {};

// Points at 96 pixels per inch, rounded both ways like the old platform.
TEST_P(FontSizes, SizeAndHeightConvert) {
  TFont Font;
  Font.SetSize(GetParam().Size);
  EXPECT_EQ(Font.Height(), GetParam().Height);
  Font.SetHeight(GetParam().Height);
  EXPECT_EQ(Font.Size(), GetParam().Size);
}

INSTANTIATE_TEST_SUITE_P(Graphics, FontSizes,
                         ::testing::Values(FontSizeCase{8, -11}, FontSizeCase{10, -13}, FontSizeCase{12, -16},
                                           FontSizeCase{9, -12}, FontSizeCase{24, -32}));

// Sizes and heights at the ends of int, as a form may give them: converted in
// 64 bits and held at the ends of int, never negated past them; a huge height
// draws at the largest pixel size (512), not the smallest.
struct ExtremeFontCase {
  const char *Name;
  bool SetsSize;
  int Value;
  int Height, Size, PixelSize;
  friend void PrintTo(const ExtremeFontCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class ExtremeFonts : public ::testing::TestWithParam<ExtremeFontCase> {};

TEST_P(ExtremeFonts, SaturateInsteadOfOverflowing) {
  const ExtremeFontCase &C = GetParam();
  TFont Font;
  if (C.SetsSize)
    Font.SetSize(C.Value);
  else
    Font.SetHeight(C.Value);
  EXPECT_EQ(Font.Height(), C.Height);
  EXPECT_EQ(Font.Size(), C.Size);
  EXPECT_EQ(Font.Handle().pixelSize(), C.PixelSize);
}

INSTANTIATE_TEST_SUITE_P(
    Graphics, ExtremeFonts,
    ::testing::Values(ExtremeFontCase{"SizeOfTheLastHeight", true, 1610612736, INT_MIN, 1610612736, 512},
                      ExtremeFontCase{"LargestSize", true, INT_MAX, INT_MIN, 1610612736, 512},
                      ExtremeFontCase{"SmallestSize", true, INT_MIN, INT_MAX, -1610612735, 512},
                      ExtremeFontCase{"SmallestHeight", false, INT_MIN, INT_MIN, 1610612736, 512},
                      ExtremeFontCase{"LargestHeight", false, INT_MAX, INT_MAX, -1610612735, 512},
                      ExtremeFontCase{"TallestDrawnAsIs", false, -512, -512, 384, 512},
                      ExtremeFontCase{"TallerDrawnAtTheLargest", false, -513, -513, 385, 512},
                      ExtremeFontCase{"ZeroHeight", false, 0, 0, 0, 1}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Graphics, OldFaceNamesMapToInstalledFonts) {
  for (const char *Face : {"MS Sans Serif", "System"}) {
    TFont Font;
    Font.SetName(QString::fromLatin1(Face));
    const QString Family = QFontInfo(Font.Handle()).family();
    EXPECT_TRUE(Family == "Liberation Sans" || Family == "DejaVu Sans") << Face << " became " << Family.toStdString();
  }
}

TEST(Graphics, FontStyleAndChangeSignal) {
  TFont Font;
  int Changes = 0;
  QObject::connect(&Font, &TFont::Changed, [&] { ++Changes; });
  Font.SetStyle(fsBold | fsUnderline);
  EXPECT_TRUE(Font.Handle().bold());
  EXPECT_TRUE(Font.Handle().underline());
  EXPECT_FALSE(Font.Handle().italic());
  EXPECT_EQ(Font.Handle().pixelSize(), 11);
  Font.SetColor(clRed);
  EXPECT_EQ(Changes, 2);
}

TEST(Graphics, BrushColourMakesAClearBrushSolid) {
  TBrush Brush;
  Brush.SetStyle(bsClear);
  Brush.SetColor(clRed);
  EXPECT_EQ(Brush.Style(), bsSolid);
}

// A canvas on a white image with a font that is the same on every run.
class CanvasFixture : public ::testing::Test {
protected:
  CanvasFixture() : Image(60, 30, QImage::Format_RGB32) {
    Image.fill(Qt::white);
    Canvas.Font()->SetName(QStringLiteral("Liberation Sans"));
    Canvas.Font()->SetHeight(-11);
    Canvas.Font()->SetColor(clBlack);
  }
  // What the text looks like with its top-left at (X, Y), drawn straight with QPainter.
  QImage Reference(int X, int Y, const QString &Text, const QRect &Clip, const QColor *Fill) {
    QImage R(Image.size(), QImage::Format_RGB32);
    R.fill(Qt::white);
    QPainter P(&R);
    P.setClipRect(Clip);
    if (Fill) P.fillRect(Clip, *Fill);
    P.setFont(Canvas.Font()->Handle());
    P.setPen(Qt::black);
    P.drawText(QPoint(X, Y + QFontMetrics(Canvas.Font()->Handle(), &R).ascent()), Text);
    return R;
  }
  QImage Image;
  TCanvas Canvas;
};

TEST_F(CanvasFixture, OpaqueTextFillsTheRectangleAndClipsToIt) {
  QPainter P(&Image);
  Canvas.BeginPaint(&P);
  Canvas.Brush()->SetColor(clYellow);
  Canvas.TextRect(Rect(5, 5, 30, 20), 8, 6, QStringLiteral("Wide text"));
  Canvas.EndPaint();
  P.end();
  const QColor Yellow(255, 255, 0);
  EXPECT_EQ(Image, Reference(8, 6, QStringLiteral("Wide text"), QRect(5, 5, 25, 15), &Yellow));
}

TEST_F(CanvasFixture, ClearBrushDrawsOnlyGlyphs) {
  QPainter P(&Image);
  Canvas.BeginPaint(&P);
  Canvas.Brush()->SetStyle(bsClear);
  Canvas.TextRect(Rect(0, 0, 60, 30), 3, 4, QStringLiteral("Ag"));
  Canvas.EndPaint();
  P.end();
  EXPECT_EQ(Image, Reference(3, 4, QStringLiteral("Ag"), QRect(0, 0, 60, 30), nullptr));
  // The text's top-left cell is at the point: nothing above row 4 or left of column 3.
  for (int X = 0; X < 60; ++X)
    for (int Y = 0; Y < 4; ++Y) ASSERT_EQ(Image.pixel(X, Y), qRgb(255, 255, 255));
}

TEST_F(CanvasFixture, MarkupIsDrawnAsPlainText) {
  QPainter P(&Image);
  Canvas.BeginPaint(&P);
  Canvas.Brush()->SetStyle(bsClear);
  Canvas.TextRect(Rect(0, 0, 60, 30), 1, 2, QStringLiteral("<b>A</b>&amp;"));
  Canvas.EndPaint();
  P.end();
  EXPECT_EQ(Image, Reference(1, 2, QStringLiteral("<b>A</b>&amp;"), QRect(0, 0, 60, 30), nullptr));
}

TEST_F(CanvasFixture, ThePaintsOwnClipStillHolds) {
  QPainter P(&Image);
  P.setClipRect(QRect(0, 0, 10, 30));
  Canvas.BeginPaint(&P);
  Canvas.Brush()->SetColor(clRed);
  Canvas.TextRect(Rect(5, 0, 40, 30), 5, 0, QString());
  Canvas.EndPaint();
  P.end();
  EXPECT_EQ(Image.pixel(7, 10), qRgb(255, 0, 0));
  EXPECT_EQ(Image.pixel(12, 10), qRgb(255, 255, 255));
}

TEST_F(CanvasFixture, Frame3DRingsAndShrinks) {
  QImage Small(6, 5, QImage::Format_RGB32);
  Small.fill(Qt::white);
  QPainter P(&Small);
  Canvas.BeginPaint(&P);
  TRect R = Rect(0, 0, 6, 5);
  Canvas.Frame3D(R, clRed, clBlue, 1);
  Canvas.EndPaint();
  P.end();
  EXPECT_EQ(R, Rect(1, 1, 5, 4));
  // T: top colour, B: bottom colour, .: untouched.
  const char *Expected[] = {"TTTTTB", "T....B", "T....B", "T....B", "BBBBBB"};
  for (int Y = 0; Y < 5; ++Y)
    for (int X = 0; X < 6; ++X) {
      const QRgb Want = Expected[Y][X] == 'T' ? qRgb(255, 0, 0) : Expected[Y][X] == 'B' ? qRgb(0, 0, 255) : qRgb(255, 255, 255);
      EXPECT_EQ(Small.pixel(X, Y), Want) << "at " << X << "," << Y;
    }
}

TEST_F(CanvasFixture, Frame3DWiderThanTheRectangleShrinksItByTheWholeWidth) {
  QPainter P(&Image);
  Canvas.BeginPaint(&P);
  TRect R = Rect(0, 0, 6, 5);
  Canvas.Frame3D(R, clRed, clBlue, 2000000000);
  Canvas.EndPaint();
  P.end();
  EXPECT_EQ(R, Rect(2000000000, 2000000000, 6 - 2000000000, 5 - 2000000000));
  R = Rect(0, 0, 6, 5);
  Canvas.Frame3D(R, clRed, clBlue, INT_MAX);
  EXPECT_EQ(R, Rect(INT_MAX, INT_MAX, 6 - INT_MAX, 5 - INT_MAX));
  EXPECT_EQ(Image.pixel(2, 2), qRgb(0, 0, 255));  // the innermost ring drawn
}

TEST_F(CanvasFixture, MeasuresInItsFont) {
  const TSize Extent = Canvas.TextExtent(QStringLiteral("First Name:"));
  const QFontMetrics Metrics(Canvas.Font()->Handle());
  EXPECT_EQ(Extent.cx, Metrics.horizontalAdvance(QStringLiteral("First Name:")));
  EXPECT_EQ(Extent.cy, Metrics.height());
  EXPECT_EQ(Canvas.TextExtent(QString()).cx, 0);

  // Remembered widths follow the text and the font, whatever string holds them.
  QString Text = QStringLiteral("Ab");
  EXPECT_EQ(Canvas.TextExtent(Text).cx, Metrics.horizontalAdvance(QStringLiteral("Ab")));
  Text.append(QStringLiteral("cdef"));
  EXPECT_EQ(Canvas.TextExtent(Text).cx, Metrics.horizontalAdvance(QStringLiteral("Abcdef")));
  Text.chop(4);
  EXPECT_EQ(Canvas.TextExtent(Text).cx, Metrics.horizontalAdvance(QStringLiteral("Ab")));
  Canvas.Font()->SetHeight(-20);
  const QFontMetrics Larger(Canvas.Font()->Handle());
  EXPECT_EQ(Canvas.TextExtent(Text).cx, Larger.horizontalAdvance(QStringLiteral("Ab")));
  EXPECT_EQ(Canvas.TextExtent(Text).cy, Larger.height());
}

// Bytes the program holds from the heap now.
size_t HeapInUse() {
#if ORVEL_TEST_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 Info = mallinfo2();
  return Info.uordblks + Info.hblkhd;  // small blocks and those mapped on their own
#endif
}

TEST_F(CanvasFixture, LongTextsAreDrawnButNotKeptWithoutBound) {
  // Forty distinct long hints, as a panel would draw them on every paint.
  QStringList Texts;
  for (int I = 0; I < 40; ++I) Texts << QString(64 * 1024, QChar(u'a' + I % 26)).append(QString::number(I));
  QImage Shown(40, 20, QImage::Format_RGB32), Blank(40, 20, QImage::Format_RGB32);
  Blank.fill(Qt::white);
  const size_t Before = HeapInUse();
  for (int Paint = 0; Paint < 2; ++Paint) {
    QPainter P(&Shown);
    Canvas.BeginPaint(&P);
    Canvas.Brush()->SetStyle(bsClear);
    for (const QString &Text : Texts) {
      Shown.fill(Qt::white);
      Canvas.TextRect(Rect(0, 0, 40, 20), 0, 0, Text);
      ASSERT_NE(Shown, Blank) << "nothing drawn";
    }
    Canvas.EndPaint();
  }
  // Laid out and kept, they would take some 40 MB.
  EXPECT_LT(HeapInUse() - std::min(Before, HeapInUse()), size_t(8) << 20);
}

// What a text holds of line breaks and '&'s, short or long (a long one is
// remembered by its characters' address): a text changed in place, one that
// gives up its characters, or a font change never brings back an old answer.
TEST_F(CanvasFixture, MarksFollowTheTextAsItChanges) {
  for (const qsizetype Length : {qsizetype(40), qsizetype(50000)}) {
    QString Text(Length, QLatin1Char('a'));
    EXPECT_FALSE(Canvas.Marks(Text).Ampersand) << Length;
    EXPECT_FALSE(Canvas.Marks(Text).LineBreak) << Length;
    Text[Length / 2] = QLatin1Char('&');
    EXPECT_TRUE(Canvas.Marks(Text).Ampersand) << Length;
    EXPECT_FALSE(Canvas.Marks(Text).LineBreak) << Length;
    Text[Length - 1] = QLatin1Char('\n');
    EXPECT_TRUE(Canvas.Marks(Text).LineBreak) << Length;
    Canvas.Font()->SetHeight(-15);
    EXPECT_TRUE(Canvas.Marks(Text).Ampersand) << Length;
    const QString Plain(Length, QLatin1Char('b'));
    Text = Plain;  // the same characters as Plain now
    EXPECT_FALSE(Canvas.Marks(Text).Ampersand) << Length;
    EXPECT_FALSE(Canvas.Marks(QStringView(Text).left(Length - 1).toString() + u'&').LineBreak) << Length;
    Canvas.Font()->SetHeight(-11);
  }
}

struct TLongTextCase {
  const char *Name;
  QString Piece;  // repeated past the length from which only the visible part is laid out
  double Shown;   // which part of the text shows: 0 its start, 1 its end
  bool Italic;
};
void PrintTo(const TLongTextCase &Case, std::ostream *Out) { *Out << Case.Name; }

class LongTexts : public CanvasFixture, public ::testing::WithParamInterface<TLongTextCase> {};

// A text far longer than its rectangle gives the pixels the whole text would,
// wherever it is cut, and again when drawn elsewhere from what was kept.
TEST_P(LongTexts, ShowWhatTheWholeTextWould) {
  const TLongTextCase &Case = GetParam();
  if (Case.Italic) Canvas.Font()->SetStyle(fsItalic);
  QString Text;
  for (int I = 0; Text.size() < 20000; ++I) Text += Case.Piece + QString::number(I);
  const QRect Band(5, 5, 50, 20);
  const int Width = Canvas.TextWidth(Text);
  const int X = Band.left() - int(Case.Shown * (Width - Band.width()));
  for (const int Moved : {0, -13, 7}) {
    Image.fill(Qt::white);
    QPainter P(&Image);
    Canvas.BeginPaint(&P);
    Canvas.Brush()->SetColor(clYellow);
    Canvas.TextRect(Rect(5, 5, 55, 25), X + Moved, 6, Text);
    Canvas.EndPaint();
    P.end();
    const QColor Yellow(255, 255, 0);
    ASSERT_EQ(Image, Reference(X + Moved, 6, Text, Band, &Yellow)) << "moved by " << Moved;
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, LongTexts,
    ::testing::Values(TLongTextCase{"Start", QStringLiteral("AVAWATo Ta fi ffl Wa.Yo "), 0, false},
                      TLongTextCase{"Middle", QStringLiteral("AVAWATo Ta fi ffl Wa.Yo "), 0.5, false},
                      TLongTextCase{"End", QStringLiteral("AVAWATo Ta fi ffl Wa.Yo "), 1, false},
                      TLongTextCase{"ItalicMiddle", QStringLiteral("fjord Tyr AWAY "), 0.37, true},
                      TLongTextCase{"MarksAndHan", QStringLiteral("e\u0301a\u0308\u6F22\u5B57 \u2603 "), 0.61, false},
                      TLongTextCase{"RightToLeft", QStringLiteral("\u05E9\u05DC\u05D5\u05DD abc "), 0.5, false}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// A control that notes what its paints were for.
class TPaintProbe : public TCustomControl {
public:
  explicit TPaintProbe(TComponent *AOwner) : TCustomControl(AOwner) { SetBounds(0, 0, 100, 60); }
  std::vector<TRect> ClipRects;
  std::vector<bool> Outside;

protected:
  void Paint() override {
    ClipRects.push_back(Canvas()->ClipRect());
    Outside.push_back(Canvas()->RectVisible(Rect(60, 40, 100, 60)));
  }
};

TEST(Canvas, APaintIsBoundToTheRegionAsked) {
  TPaintProbe Probe(nullptr);
  QImage Image(100, 60, QImage::Format_RGB32);
  Probe.Handle()->render(&Image, QPoint(), QRegion(10, 5, 20, 20));
  Probe.Handle()->render(&Image);
  ASSERT_EQ(Probe.ClipRects.size(), 2u);
  EXPECT_EQ(Probe.ClipRects[0], Rect(10, 5, 30, 25));
  EXPECT_FALSE(Probe.Outside[0]);
  EXPECT_EQ(Probe.ClipRects[1], Rect(0, 0, 100, 60));
  EXPECT_TRUE(Probe.Outside[1]);
  // Outside a paint nothing is drawn, and nothing limits it.
  EXPECT_TRUE(Probe.Canvas()->RectVisible(Rect(60, 40, 100, 60)));
  EXPECT_FALSE(Probe.Canvas()->RectVisible(Rect(60, 40, 60, 60)));
}

}  // namespace
