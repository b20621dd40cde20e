// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Label painting, checked on pixels: each expected image is the base panel's
// painting with the label composed over it by the rules (band fill or none,
// copies of the text at their offsets and colours, clipped to the band), so
// the checks hold whichever font the machine has.
#include "OrvelPnl.h"

#include "TestSupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <vector>

namespace {

using TestSupport::SameImage;

// A windowed child that paints nothing itself.
class TTestBox : public TWinControl {
public:
  explicit TTestBox(TComponent *AOwner) : TWinControl(AOwner, new QWidget) {}
};

// A child without a window of its own.
class TTestMark : public TGraphicControl {
public:
  explicit TTestMark(TComponent *AOwner) : TGraphicControl(AOwner, new QWidget) {}
};

template <class T>
T *AddChild(TWinControl *Parent, int Left, int Top, const QString &Hint) {
  auto *Child = new T(Parent);
  Child->SetParent(Parent);
  Child->SetBounds(Left, Top, 84, 19);
  Child->SetHint(Hint);
  return Child;
}

// What the control itself paints, without its children's widgets on top;
// only Region when one is given, at its place in the control.
QImage GrabOwnPainting(const TControl &Control, const QRegion &Region = QRegion(), int PixelRatio = 1) {
  QImage Image(Control.Handle()->size() * PixelRatio, QImage::Format_RGB32);
  Image.setDevicePixelRatio(PixelRatio);
  Image.fill(Qt::magenta);
  Control.Handle()->render(&Image, Region.boundingRect().topLeft(), Region, QWidget::DrawWindowBackground);
  return Image;
}

// One output of the label text, relative to the text origin.
enum class TInk { Text, Highlight, Shadow };
struct TCopy {
  TInk Ink;
  int DX, DY;
};

// A label as the rules draw it, for composing expected images.
struct TExpectedLabel {
  QString Text;
  QRect Band;
  QPoint Origin;
  bool Opaque;  // the band is filled in the panel's colour first
  std::vector<TCopy> Copies;
};

QColor InkColor(TInk Ink, TColor TextColor) {
  switch (Ink) {
    case TInk::Highlight: return ToQColor(clBtnHighlight);
    case TInk::Shadow: return ToQColor(clBtnShadow);
    default: return ToQColor(TextColor);
  }
}

void Compose(QImage &Image, const TOrvelPanel &Panel, const TExpectedLabel &Label) {
  const QFont &Font = Panel.Font()->Handle();
  QPainter Painter(&Image);
  Painter.setClipRect(Label.Band);
  if (Label.Opaque) Painter.fillRect(Label.Band, ToQColor(Panel.Color()));
  Painter.setFont(Font);
  const int Ascent = QFontMetrics(Font, &Image).ascent();
  for (const TCopy &Copy : Label.Copies) {
    Painter.setPen(InkColor(Copy.Ink, Panel.Font()->Color()));
    Painter.drawText(Label.Origin + QPoint(Copy.DX, Copy.DY + Ascent), Label.Text);
  }
}

// A 200 x 60 raised panel with 95-pixel bands and the other settings at their
// defaults: left of the child, centred, right-aligned, 2 pixels from it.
class LabelPainting : public ::testing::Test {
protected:
  LabelPainting() {
    Panel.SetBounds(0, 0, 200, 60);
    Panel.SetHintLabelWidth(95);
  }

  // The label of an 84 x 19 child at (Left, Top) under the default layout.
  TExpectedLabel LabelOf(int Left, int Top, const QString &Text, bool Opaque, std::vector<TCopy> Copies) const {
    const QFontMetrics Metrics(Panel.Font()->Handle());
    const int TW = Metrics.horizontalAdvance(Text), TH = Metrics.height();
    const QRect Band(Left - 95, Top, 95, 19);
    // Right-aligned: W - TW - S across the band; centred: half(CH) - half(TH) down it.
    return {Text, Band, Band.topLeft() + QPoint(95 - TW - 2, 19 / 2 - TH / 2), Opaque, std::move(Copies)};
  }

  // Renders the panel without labels, then with them.
  QImage BaseThenLabelled(int PixelRatio = 1) {
    Panel.SetHintAsLabel(false);
    QImage Base = GrabOwnPainting(Panel, QRegion(), PixelRatio);
    Panel.SetHintAsLabel(true);
    return Base;
  }

  TOrvelPanel Panel{nullptr};
};

struct TEffectCase {
  const char *Name;
  TLabelFont3D Effect;
  bool Opaque;
  std::vector<TCopy> Copies;
};
void PrintTo(const TEffectCase &Case, std::ostream *Out) { *Out << Case.Name; }

// Highlight and shadow pinned to colours unlike each other and the text,
// so a copy in the wrong colour or place shows.
class LabelEffects : public LabelPainting, public ::testing::WithParamInterface<TEffectCase> {
protected:
  void SetUp() override {
    QPalette Palette = Saved;
    Palette.setColor(QPalette::Light, QColor(255, 220, 0));
    Palette.setColor(QPalette::Dark, QColor(0, 0, 200));
    QApplication::setPalette(Palette);
  }
  void TearDown() override { QApplication::setPalette(Saved); }

  const QPalette Saved = QApplication::palette();
};

TEST_P(LabelEffects, DrawTheCopiesInOrderOverTheBasePainting) {
  const TEffectCase &Case = GetParam();
  AddChild<TTestBox>(&Panel, 100, 20, QStringLiteral("First Name:"));
  Panel.SetHintLabelFont3D(Case.Effect);
  QImage Expected = BaseThenLabelled();
  Compose(Expected, Panel, LabelOf(100, 20, QStringLiteral("First Name:"), Case.Opaque, Case.Copies));

  EXPECT_TRUE(SameImage(GrabOwnPainting(Panel), Expected));
  // The next paint starts from the same state: the saved colour and a solid brush.
  EXPECT_EQ(Panel.Canvas()->Font()->Color(), clWindowText);
  EXPECT_EQ(Panel.Canvas()->Brush()->Style(), bsSolid);
  EXPECT_EQ(Panel.Canvas()->Brush()->Color(), clBtnFace);
}

INSTANTIATE_TEST_SUITE_P(
    All, LabelEffects,
    ::testing::Values(
        TEffectCase{"Normal", tfNormal, true, {{TInk::Text, 0, 0}}},
        TEffectCase{"RaisedLight", tfRaisedLight, false, {{TInk::Highlight, -1, -1}, {TInk::Text, 0, 0}}},
        TEffectCase{"RaisedHeavy",
                    tfRaisedHeavy,
                    false,
                    {{TInk::Highlight, -2, -1}, {TInk::Shadow, 0, 1}, {TInk::Text, -1, 0}}},
        TEffectCase{"InsetLight", tfInsetLight, false, {{TInk::Highlight, 0, 1}, {TInk::Text, -1, 0}}},
        TEffectCase{"InsetHeavy",
                    tfInsetHeavy,
                    false,
                    {{TInk::Highlight, 0, 1}, {TInk::Shadow, -2, -1}, {TInk::Text, -1, 0}}},
        TEffectCase{"Float3D", tfFloat3D, false, {{TInk::Shadow, 1, 1}, {TInk::Text, -1, 0}}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// The same panel, children and settings as a plain TPanel paints them.
QImage PlainPanelPainting(const TOrvelPanel &Like) {
  TPanel Plain(nullptr);
  Plain.SetBounds(Like.Left(), Like.Top(), Like.Width(), Like.Height());
  Plain.SetCaption(Like.Caption());
  Plain.SetBevelInner(Like.BevelInner());
  return GrabOwnPainting(Plain);
}

TEST_F(LabelPainting, WithoutHintAsLabelIsThePlainPanel) {
  Panel.SetCaption(QStringLiteral("Caption"));
  Panel.SetBevelInner(bvLowered);
  AddChild<TTestBox>(&Panel, 100, 20, QStringLiteral("First Name:"));
  AddChild<TTestMark>(&Panel, 100, 40, QStringLiteral("Last Name:"));
  Panel.SetHintLabelFont3D(tfRaisedHeavy);
  EXPECT_TRUE(SameImage(GrabOwnPainting(Panel), PlainPanelPainting(Panel)));
}

TEST_F(LabelPainting, WithoutChildrenIsThePlainPanel) {
  Panel.SetCaption(QStringLiteral("Caption"));
  Panel.SetHintAsLabel(true);
  for (TLabelFont3D Effect : {tfNormal, tfInsetHeavy}) {
    Panel.SetHintLabelFont3D(Effect);
    EXPECT_TRUE(SameImage(GrabOwnPainting(Panel), PlainPanelPainting(Panel))) << int(Effect);
  }
}

// The band lies over the caption, the only thing there that differs from the
// panel's colour: an opaque band wipes it, a transparent one leaves it.
TEST_F(LabelPainting, EmptyHintFillsTheBandOnlyWhenPlain) {
  Panel.SetCaption(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
  AddChild<TTestBox>(&Panel, 100, 21, QString());
  QImage Filled = BaseThenLabelled();
  const QImage Base = Filled;
  Compose(Filled, Panel, LabelOf(100, 21, QString(), true, {}));
  ASSERT_NE(Filled, Base);

  Panel.SetHintLabelFont3D(tfNormal);
  EXPECT_TRUE(SameImage(GrabOwnPainting(Panel), Filled));
  Panel.SetHintLabelFont3D(tfRaisedLight);
  EXPECT_TRUE(SameImage(GrabOwnPainting(Panel), Base));
}

// A negative band depth turns the band inside out: its right edge lies left of
// its left edge (beside the child), or its bottom above its top (above or
// below it). Such a band is empty, so neither fill nor text reaches the
// caption under it, whatever the effect.
TEST_F(LabelPainting, InsideOutBandDrawsNothing) {
  Panel.SetCaption(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
  AddChild<TTestBox>(&Panel, 100, 21, QStringLiteral("First Name:"));
  const QImage Base = BaseThenLabelled();
  Panel.SetHintLabelWidth(-40);
  for (TLabelPos Position : {tpLeft, tpRight, tpAbove, tpBelow})
    for (TLabelFont3D Effect : {tfNormal, tfRaisedHeavy}) {
      Panel.SetHintLabelPosition(Position);
      Panel.SetHintLabelFont3D(Effect);
      EXPECT_TRUE(SameImage(GrabOwnPainting(Panel), Base)) << int(Position) << " " << int(Effect);
    }
}

// A windowed child put on first comes after a non-windowed one put on later,
// so its band is drawn last.
TEST_F(LabelPainting, LaterChildCoversAnEarlierLabelOnlyWhenPlain) {
  AddChild<TTestBox>(&Panel, 100, 20, QStringLiteral("Windowed"));
  AddChild<TTestMark>(&Panel, 100, 28, QStringLiteral("Graphic"));
  for (const auto &[Effect, Opaque, Copies] :
       {std::tuple{tfNormal, true, std::vector<TCopy>{{TInk::Text, 0, 0}}},
        std::tuple{tfFloat3D, false, std::vector<TCopy>{{TInk::Shadow, 1, 1}, {TInk::Text, -1, 0}}}}) {
    Panel.SetHintLabelFont3D(Effect);
    const QImage Base = BaseThenLabelled();
    const TExpectedLabel Graphic = LabelOf(100, 28, QStringLiteral("Graphic"), Opaque, Copies);
    const TExpectedLabel Windowed = LabelOf(100, 20, QStringLiteral("Windowed"), Opaque, Copies);
    QImage Expected = Base, InCreationOrder = Base;
    Compose(Expected, Panel, Graphic);
    Compose(Expected, Panel, Windowed);
    Compose(InCreationOrder, Panel, Windowed);
    Compose(InCreationOrder, Panel, Graphic);
    if (Opaque) ASSERT_NE(Expected, InCreationOrder);

    EXPECT_TRUE(SameImage(GrabOwnPainting(Panel), Expected)) << int(Effect);
  }
}

TEST_F(LabelPainting, HiddenChildIsStillLabelled) {
  AddChild<TTestBox>(&Panel, 100, 20, QStringLiteral("First Name:"))->Hide();
  AddChild<TTestMark>(&Panel, 100, 40, QStringLiteral("Age:"))->Hide();
  QImage Expected = BaseThenLabelled();
  Compose(Expected, Panel, LabelOf(100, 40, QStringLiteral("Age:"), true, {{TInk::Text, 0, 0}}));
  Compose(Expected, Panel, LabelOf(100, 20, QStringLiteral("First Name:"), true, {{TInk::Text, 0, 0}}));
  EXPECT_TRUE(SameImage(GrabOwnPainting(Panel), Expected));
}

// Text longer than a band that starts one pixel below the text's top is cut at
// the band's edges, and nothing is drawn outside the region being painted.
// A child 65636 pixels to the right would wrap round to 100 in 16 bits and
// get its label drawn on the panel; it is held at the limit instead.
TEST_F(LabelPainting, FarAwayChildDoesNotWrapRoundOntoThePanel) {
  AddChild<TTestBox>(&Panel, 65636, 20, QStringLiteral("First Name:"));
  const QImage Base = BaseThenLabelled();
  EXPECT_TRUE(SameImage(GrabOwnPainting(Panel), Base));
}

TEST_F(LabelPainting, OutputIsClippedToTheBandAndThePaintRegion) {
  Panel.SetHintLabelWidth(30);
  Panel.SetHintInterSpace(0);
  Panel.SetHintLabelHPosition(thLeft);
  Panel.SetHintLabelVPosition(tvTop);
  Panel.SetHintLabelFont3D(tfInsetHeavy);
  const QString Text = QStringLiteral("Much longer than its band");
  AddChild<TTestBox>(&Panel, 100, 20, Text);
  QImage Expected = BaseThenLabelled();
  Compose(Expected, Panel, {Text, QRect(70, 20, 30, 19), QPoint(70, 19), false,
                            {{TInk::Highlight, 0, 1}, {TInk::Shadow, -2, -1}, {TInk::Text, -1, 0}}});
  EXPECT_TRUE(SameImage(GrabOwnPainting(Panel), Expected));

  const QRect Region(80, 0, 120, 60);
  QImage Partial(Expected.size(), QImage::Format_RGB32);
  Partial.fill(Qt::magenta);
  QPainter(&Partial).drawImage(Region, Expected, Region);
  EXPECT_TRUE(SameImage(GrabOwnPainting(Panel, Region), Partial));
}

struct TFontColorCase {
  const char *Name;
  TColor Color;
};
void PrintTo(const TFontColorCase &Case, std::ostream *Out) { *Out << Case.Name; }

class LabelFontColors : public LabelPainting, public ::testing::WithParamInterface<TFontColorCase> {};

TEST_P(LabelFontColors, MainTextIsInThePanelsFontColor) {
  const TColor Color = GetParam().Color;
  Panel.Font()->SetColor(Color);
  Panel.SetHintLabelFont3D(tfRaisedHeavy);
  AddChild<TTestBox>(&Panel, 100, 20, QStringLiteral("First Name:"));
  AddChild<TTestBox>(&Panel, 100, 40, QStringLiteral("Last Name:"));
  const std::vector<TCopy> Copies{{TInk::Highlight, -2, -1}, {TInk::Shadow, 0, 1}, {TInk::Text, -1, 0}};
  QImage Expected = BaseThenLabelled();
  Compose(Expected, Panel, LabelOf(100, 20, QStringLiteral("First Name:"), false, Copies));
  Compose(Expected, Panel, LabelOf(100, 40, QStringLiteral("Last Name:"), false, Copies));

  EXPECT_TRUE(SameImage(GrabOwnPainting(Panel), Expected));
  EXPECT_EQ(Panel.Canvas()->Font()->Color(), Color);
}

INSTANTIATE_TEST_SUITE_P(All, LabelFontColors,
                         ::testing::Values(TFontColorCase{"Rgb", RGB(200, 30, 40)},
                                           TFontColorCase{"System", clHighlight}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace

namespace {

// Each pixel of Image as a Factor x Factor square.
QImage Enlarged(const QImage &Image, int Factor) {
  QImage Big(Image.size() * Factor, QImage::Format_RGB32);
  for (int Y = 0; Y < Big.height(); ++Y)
    for (int X = 0; X < Big.width(); ++X) Big.setPixel(X, Y, Image.pixel(X / Factor, Y / Factor));
  return Big;
}

// At a device pixel ratio of 2 everything is placed by the same rules in
// logical pixels, and the text is drawn at the finer resolution.
TEST_F(LabelPainting, AtPixelRatioTwoSamePlacesFinerText) {
  Panel.SetBevelInner(bvLowered);
  Panel.SetHintLabelFont3D(tfFloat3D);
  AddChild<TTestBox>(&Panel, 100, 20, QStringLiteral("First Name:"));
  const std::vector<TCopy> Copies{{TInk::Shadow, 1, 1}, {TInk::Text, -1, 0}};
  const TExpectedLabel Label = LabelOf(100, 20, QStringLiteral("First Name:"), false, Copies);

  const QImage Base1 = BaseThenLabelled(1);
  QImage Expected2 = BaseThenLabelled(2);
  // Bevels, border and background: the ratio-1 painting, each pixel doubled.
  EXPECT_TRUE(SameImage(Expected2.convertToFormat(QImage::Format_RGB32), Enlarged(Base1, 2)));
  Compose(Expected2, Panel, Label);
  const QImage Actual2 = GrabOwnPainting(Panel, QRegion(), 2);
  EXPECT_TRUE(SameImage(Actual2, Expected2));

  QImage Labelled1 = Base1;
  Compose(Labelled1, Panel, Label);
  const QRect Band2(Label.Band.topLeft() * 2, Label.Band.size() * 2);
  EXPECT_NE(Actual2.copy(Band2), Enlarged(Labelled1, 2).copy(Band2)) << "the text is only magnified";
}

// A dark theme: bevels, background and every copy take the palette's colours.
TEST_F(LabelPainting, DarkPaletteColoursBevelsBackgroundAndEffects) {
  const QPalette Saved = QApplication::palette();
  QPalette Dark;
  Dark.setColor(QPalette::Button, QColor(53, 53, 53));
  Dark.setColor(QPalette::Light, QColor(110, 110, 110));
  Dark.setColor(QPalette::Dark, QColor(20, 20, 20));
  Dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  QApplication::setPalette(Dark);
  Panel.Font()->SetColor(clBtnText);
  Panel.SetHintLabelFont3D(tfRaisedHeavy);
  AddChild<TTestBox>(&Panel, 100, 20, QStringLiteral("First Name:"));
  QImage Expected = BaseThenLabelled();
  Compose(Expected, Panel,
          LabelOf(100, 20, QStringLiteral("First Name:"), false,
                  {{TInk::Highlight, -2, -1}, {TInk::Shadow, 0, 1}, {TInk::Text, -1, 0}}));
  const QImage Actual = GrabOwnPainting(Panel);
  QApplication::setPalette(Saved);

  EXPECT_TRUE(SameImage(Actual, Expected));
  EXPECT_EQ(QColor(Actual.pixel(0, 0)), QColor(110, 110, 110));    // raised bevel, lit edge
  EXPECT_EQ(QColor(Actual.pixel(199, 59)), QColor(20, 20, 20));    // and its shaded edge
  EXPECT_EQ(QColor(Actual.pixel(100, 50)), QColor(53, 53, 53));    // background
}

}  // namespace
