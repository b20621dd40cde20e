// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The 3D text effects and bevels on light, dark and high-contrast themes,
// measured on the rendered pixels: every light copy of a label must come out
// lighter than the face it is drawn on and every shade copy darker, each at
// least 1.4:1 from it, or the effect cannot be told from plain text. The
// glyph of the demo's Close button stands out from its face as text does.
#include "Buttons.h"
#include "OrvelPnl.h"
#include "StdCtrls.h"
#include "TestSupport.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <vector>

namespace {

using TestSupport::Contrast;
using TestSupport::Luminance;

struct ThemeCase {
  const char *Name;
  QColor Button, Light, Dark, Text;  // a null Button: the style's own light palette
};
void PrintTo(const ThemeCase &C, std::ostream *Out) { *Out << C.Name; }

const ThemeCase Themes[] = {
    {"LightDefault", {}, {}, {}, {}},
    // A dark desktop with its edge colours the wrong way round.
    {"Dark", QColor(49, 54, 59), QColor(24, 27, 29), QColor(98, 108, 118), QColor(239, 240, 241)},
    {"HighContrastBlack", QColor(0, 0, 0), QColor(255, 255, 255), QColor(128, 128, 128), QColor(255, 255, 255)},
    {"HighContrastWhite", QColor(255, 255, 255), QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0)},
};

// The theme as the application's palette for one test, then the old one back.
class ThemeScope {
public:
  explicit ThemeScope(const ThemeCase &Theme) : Saved(QApplication::palette()) {
    QPalette Palette = Saved;
    if (Theme.Button.isValid()) {
      Palette.setColor(QPalette::Button, Theme.Button);
      Palette.setColor(QPalette::Window, Theme.Button);
      Palette.setColor(QPalette::Light, Theme.Light);
      Palette.setColor(QPalette::Dark, Theme.Dark);
      Palette.setColor(QPalette::ButtonText, Theme.Text);
      Palette.setColor(QPalette::WindowText, Theme.Text);
    }
    QApplication::setPalette(Palette);
  }
  ~ThemeScope() { QApplication::setPalette(Saved); }

private:
  QPalette Saved;
};

// One copy of the text, relative to the text origin.
struct TextCopy {
  int DX, DY;
  std::optional<bool> Light;  // none: the main text
};

struct EffectCase {
  const char *Name;
  TLabelFont3D Effect;
  std::vector<TextCopy> Copies;  // in drawing order
};
void PrintTo(const EffectCase &C, std::ostream *Out) { *Out << C.Name; }

const EffectCase EffectCases[] = {
    {"Normal", tfNormal, {{0, 0, {}}}},
    {"RaisedLight", tfRaisedLight, {{-1, -1, true}, {0, 0, {}}}},
    {"RaisedHeavy", tfRaisedHeavy, {{-2, -1, true}, {0, 1, false}, {-1, 0, {}}}},
    {"InsetLight", tfInsetLight, {{0, 1, true}, {-1, 0, {}}}},
    {"InsetHeavy", tfInsetHeavy, {{0, 1, true}, {-2, -1, false}, {-1, 0, {}}}},
    {"Float3D", tfFloat3D, {{1, 1, false}, {-1, 0, {}}}},
};

// A panel with one large bold label in the theme's button text colour, on
// the theme's face.
struct LabelledPanel {
  LabelledPanel() {
    Panel.SetBounds(0, 0, 160, 60);
    Panel.SetBevelOuter(bvNone);
    Panel.Font()->SetName(QStringLiteral("Liberation Sans"));
    Panel.Font()->SetHeight(-32);
    Panel.Font()->SetStyle(fsBold);
    Panel.Font()->SetColor(clBtnText);
    Panel.SetHintAsLabel(true);
    Panel.SetHintLabelWidth(130);
    auto *Edit = new TEdit(&Panel);
    Edit->SetParent(&Panel);
    Edit->SetBounds(140, 10, 10, 40);
    Edit->SetHint(QStringLiteral("EHEH"));
  }
  QImage Render(TLabelFont3D Effect) {
    Panel.SetHintLabelFont3D(Effect);
    return TestSupport::Grab(Panel.Handle());
  }

  TOrvelPanel Panel{nullptr};
  const QRect Band{10, 10, 130, 40};
};

using EffectContrast = ::testing::TestWithParam<std::tuple<ThemeCase, EffectCase>>;

TEST_P(EffectContrast, EachCopyStandsOutFromTheFaceOnItsOwnSide) {
  const auto &[Theme, Effect] = GetParam();
  ThemeScope Scope(Theme);
  LabelledPanel Fixture;

  // Where the plain text covers its pixels fully (exactly the text colour)
  // and where not at all (exactly the face): the glyph mask at the origin.
  const QImage Plain = Fixture.Render(tfNormal);
  const QColor Face = Plain.pixelColor(Fixture.Band.topLeft());
  const QColor Text = ToQColor(ColorToRGB(clBtnText));
  const auto Full = [&](QPoint P) { return Fixture.Band.contains(P) && Plain.pixelColor(P) == Text; };
  const auto None = [&](QPoint P) { return !Fixture.Band.contains(P) || Plain.pixelColor(P) == Face; };

  const QImage Image = Fixture.Render(Effect.Effect);
  EXPECT_EQ(Image.pixelColor(Fixture.Band.topLeft()), Face) << "the effect's background is not the face";
  // However the face is toned, the text itself stays plainly legible on it.
  EXPECT_GE(Contrast(Text, Face), 4.5) << Text.name().toStdString() << " on " << Face.name().toStdString();
  for (size_t I = 0; I < Effect.Copies.size(); ++I) {
    const TextCopy &Copy = Effect.Copies[I];
    if (!Copy.Light) continue;
    // The pixels this copy covers fully and no later output touches show its colour alone.
    std::set<QRgb> Colours;
    int Count = 0;
    for (int Y = Fixture.Band.top(); Y <= Fixture.Band.bottom(); ++Y)
      for (int X = Fixture.Band.left(); X <= Fixture.Band.right(); ++X) {
        const QPoint P(X, Y);
        if (!Full(P - QPoint(Copy.DX, Copy.DY))) continue;
        bool Covered = false;
        for (size_t J = I + 1; J < Effect.Copies.size(); ++J)
          Covered |= !None(P - QPoint(Effect.Copies[J].DX, Effect.Copies[J].DY));
        if (Covered) continue;
        Colours.insert(Image.pixel(P));
        ++Count;
      }
    const char *Kind = *Copy.Light ? "light" : "shade";
    ASSERT_GE(Count, 20) << "the " << Kind << " copy shows too few pixels to measure: " << Count;
    ASSERT_EQ(Colours.size(), 1u) << "the " << Kind << " copy is not of one colour";
    const QColor Colour = QColor::fromRgb(*Colours.begin());
    const std::string Seen = Colour.name().toStdString() + " on " + Face.name().toStdString();
    EXPECT_GE(Contrast(Colour, Face), 1.4) << Kind << " copy " << Seen;
    if (*Copy.Light)
      EXPECT_GT(Luminance(Colour), Luminance(Face)) << "light copy not lighter than the face: " << Seen;
    else
      EXPECT_LT(Luminance(Colour), Luminance(Face)) << "shade copy not darker than the face: " << Seen;
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, EffectContrast,
                         ::testing::Combine(::testing::ValuesIn(Themes), ::testing::ValuesIn(EffectCases)),
                         [](const auto &Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" + std::get<1>(Info.param).Name;
                         });

using BevelContrast = ::testing::TestWithParam<ThemeCase>;

// A raised bevel is lit at its top left and shaded at its bottom right, a
// lowered one the other way, both visibly, on every theme.
TEST_P(BevelContrast, RaisedIsLitAboveAndLoweredBelow) {
  ThemeScope Scope(GetParam());
  TPanel Panel(nullptr);
  Panel.SetBounds(0, 0, 40, 30);
  for (const TBevelCut Cut : {bvRaised, bvLowered}) {
    Panel.SetBevelOuter(Cut);
    const QImage Image = TestSupport::Grab(Panel.Handle());
    const QColor TopLeft = Image.pixelColor(5, 0), BottomRight = Image.pixelColor(5, 29), Face = Image.pixelColor(20, 15);
    const QColor Lit = Cut == bvRaised ? TopLeft : BottomRight, Shaded = Cut == bvRaised ? BottomRight : TopLeft;
    const std::string Seen = "lit " + Lit.name().toStdString() + ", shaded " + Shaded.name().toStdString() +
                             ", face " + Face.name().toStdString();
    EXPECT_GT(Luminance(Lit), Luminance(Face)) << Seen;
    EXPECT_LT(Luminance(Shaded), Luminance(Face)) << Seen;
    EXPECT_GE(Contrast(Lit, Face), 1.4) << Seen;
    EXPECT_GE(Contrast(Shaded, Face), 1.4) << Seen;
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, BevelContrast, ::testing::ValuesIn(Themes),
                         [](const auto &Info) { return std::string(Info.param.Name); });

using GlyphContrast = ::testing::TestWithParam<ThemeCase>;

// The Close glyph's own pixels, in the rectangle its margin and the style's
// icon size give it, against the face beside it on the same row (the face
// may be a gradient from top to bottom): enough of them as legible as the
// caption must be.
TEST_P(GlyphContrast, CloseGlyphShowsOnTheFace) {
  ThemeScope Scope(GetParam());
  TBitBtn Button(nullptr);
  Button.SetBounds(0, 0, 77, 27);
  Button.SetKind(bkClose);
  Button.SetMargin(4);
  const QImage Image = TestSupport::Grab(Button.Handle());
  const int Size = Button.Handle()->style()->pixelMetric(QStyle::PM_ButtonIconSize);
  const QRect Glyph(4, (27 - Size) / 2, Size, Size);
  int Legible = 0;
  double Best = 1;
  for (int Y = Glyph.top(); Y <= Glyph.bottom(); ++Y) {
    const QColor Face = Image.pixelColor(Glyph.right() + 2, Y);
    for (int X = Glyph.left(); X <= Glyph.right(); ++X) {
      const double Ratio = Contrast(Image.pixelColor(X, Y), Face);
      Best = std::max(Best, Ratio);
      Legible += Ratio >= 4.5;
    }
  }
  EXPECT_GE(Legible, 20) << "the glyph barely shows: its best contrast with the face is " << Best << ":1";
}

INSTANTIATE_TEST_SUITE_P(Themes, GlyphContrast, ::testing::ValuesIn(Themes),
                         [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
