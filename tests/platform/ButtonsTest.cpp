// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Buttons.h"
#include "FormText.h"
#include "Forms.h"
#include "StdReg.h"
#include "TestSupport.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <climits>

namespace {

struct LayoutCase {
  const char *Name;
  TSize Glyph, Text;
  int Margin, Spacing;
  TPoint GlyphAt, TextAt;
  friend void PrintTo(const LayoutCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class BitBtnLayout : public ::testing::TestWithParam<LayoutCase> {};

// On a 77 x 27 button, as the demo's.
TEST_P(BitBtnLayout, PlacesGlyphAndCaption) {
  const LayoutCase &Case = GetParam();
  const TBitBtnLayout Layout = LayoutBitBtn({77, 27}, Case.Glyph, Case.Text, Case.Margin, Case.Spacing);
  EXPECT_EQ(Layout.Glyph.X, Case.GlyphAt.X);
  EXPECT_EQ(Layout.Glyph.Y, Case.GlyphAt.Y);
  EXPECT_EQ(Layout.Text.X, Case.TextAt.X);
  EXPECT_EQ(Layout.Text.Y, Case.TextAt.Y);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, BitBtnLayout,
    ::testing::Values(
        // The caption centred in the room right of the glyph: (77 - 2 - 16 - 30) / 2 = 14.
        LayoutCase{"MarginAndCentredCaption", {16, 16}, {30, 13}, 2, -1, {2, 5}, {32, 7}},
        LayoutCase{"MarginAndSpacing", {16, 16}, {30, 13}, 2, 4, {2, 5}, {22, 7}},
        // Margin, glyph, spacing and caption centred together: (77 - 50) / 2 = 13.
        LayoutCase{"CentredGroup", {16, 16}, {30, 13}, -1, 4, {13, 5}, {33, 7}},
        // Margin and spacing share the room equally: (77 - 46) / 3 = 10.
        LayoutCase{"EqualShares", {16, 16}, {30, 13}, -1, -1, {10, 5}, {36, 7}},
        LayoutCase{"CaptionAloneIsCentred", {0, 0}, {30, 13}, -1, -1, {23, 13}, {23, 7}},
        LayoutCase{"GlyphAloneIsCentred", {16, 16}, {0, 13}, -1, 4, {30, 5}, {46, 7}},
        // Margins and spacings at the ends of int: worked out without overflow,
        // the places held at the 16-bit ends.
        LayoutCase{"HugeMargin", {16, 16}, {30, 13}, INT_MAX, 4, {32767, 5}, {32767, 7}},
        LayoutCase{"HugeSpacing", {16, 16}, {30, 13}, 2, INT_MAX, {2, 5}, {32767, 7}},
        LayoutCase{"HugeMarginCentredCaption", {16, 16}, {30, 13}, INT_MAX, INT_MIN, {32767, 5}, {32767, 7}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

struct KindCase {
  const char *Name;
  TBitBtnKind Kind;
  const char *Caption;
  TModalResult Result;
  bool Default, Cancel;
  QStyle::StandardPixmap Glyph;
  bool InTextColour = false;  // the style's glyph is in greys only: it takes the caption's colour
  friend void PrintTo(const KindCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class BitBtnKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(BitBtnKinds, BringCaptionResultRoleAndGlyph) {
  const KindCase &Case = GetParam();
  TBitBtn Button(nullptr);
  Button.SetKind(Case.Kind);
  EXPECT_EQ(Button.Caption(), QString::fromLatin1(Case.Caption));
  EXPECT_EQ(static_cast<QPushButton *>(Button.Handle())->text(), QString::fromLatin1(Case.Caption));
  EXPECT_EQ(Button.ModalResult(), Case.Result);
  EXPECT_EQ(Button.Default(), Case.Default);
  EXPECT_EQ(Button.Cancel(), Case.Cancel);
  const QImage Standard = Button.Handle()->style()->standardIcon(Case.Glyph).pixmap(16).toImage();
  const QImage Glyph = Button.Glyph().pixmap(16).toImage();
  if (!Case.InTextColour) {
    EXPECT_EQ(Glyph, Standard);
  } else {
    // The style's shape, its opaque pixels in the caption's colour.
    EXPECT_EQ(Glyph.convertToFormat(QImage::Format_Alpha8), Standard.convertToFormat(QImage::Format_Alpha8));
    const QRgb Text = Button.Handle()->palette().color(QPalette::ButtonText).rgb();
    int Opaque = 0;
    for (int Y = 0; Y < Glyph.height(); ++Y)
      for (int X = 0; X < Glyph.width(); ++X)
        if (qAlpha(Glyph.pixel(X, Y)) == 255) {
          ++Opaque;
          EXPECT_EQ(Glyph.pixel(X, Y), Text) << X << ", " << Y;
        }
    EXPECT_GT(Opaque, 0);
  }
  EXPECT_FALSE(Button.IsCustomCaption());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, BitBtnKinds,
    ::testing::Values(KindCase{"OK", bkOK, "OK", mrOk, true, false, QStyle::SP_DialogOkButton},
                      KindCase{"Cancel", bkCancel, "Cancel", mrCancel, false, true, QStyle::SP_DialogCancelButton},
                      KindCase{"Close", bkClose, "&Close", mrNone, false, false, QStyle::SP_DialogCloseButton, true},
                      KindCase{"Yes", bkYes, "&Yes", mrYes, true, false, QStyle::SP_DialogYesButton},
                      KindCase{"No", bkNo, "&No", mrNo, false, true, QStyle::SP_DialogNoButton},
                      KindCase{"Help", bkHelp, "&Help", mrNone, false, false, QStyle::SP_DialogHelpButton},
                      KindCase{"Abort", bkAbort, "Abort", mrAbort, false, false, QStyle::SP_DialogAbortButton},
                      KindCase{"Retry", bkRetry, "&Retry", mrRetry, false, false, QStyle::SP_DialogRetryButton},
                      KindCase{"Ignore", bkIgnore, "&Ignore", mrIgnore, false, false, QStyle::SP_DialogIgnoreButton},
                      KindCase{"All", bkAll, "&All", mrAll, false, false, QStyle::SP_DialogYesToAllButton}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// What a kind sets is not written, and a stored caption survives its kind on reading.
TEST(Buttons, StoredBitBtnKeepsOnlyWhatItsKindDoesNotSet) {
  RegisterStandardClasses();
  TForm Form(nullptr);
  Form.SetName(QStringLiteral("Form1"));
  auto *OK = new TBitBtn(&Form);
  OK->SetName(QStringLiteral("OKBtn"));
  OK->SetParent(&Form);
  OK->SetKind(bkOK);
  const QString Text = WriteComponentText(&Form);
  EXPECT_TRUE(Text.contains(QStringLiteral("Kind = bkOK")));
  for (const char *Unwritten : {"Caption", "Default", "ModalResult", "IsCustom"})
    EXPECT_FALSE(Text.contains(QString::fromLatin1(Unwritten))) << Unwritten;

  TForm Read(nullptr);
  ReadComponentText(QStringLiteral("object Form1: TForm\n"
                                   "  object OKBtn: TBitBtn\n"
                                   "    Caption = '&Done'\n"
                                   "    Kind = bkOK\n"
                                   "  end\n"
                                   "end\n"),
                    &Read);
  auto *Done = qobject_cast<TBitBtn *>(Read.FindComponent(QStringLiteral("OKBtn")));
  ASSERT_NE(Done, nullptr);
  EXPECT_EQ(Done->Caption(), QStringLiteral("&Done"));
  EXPECT_EQ(Done->ModalResult(), mrOk);
  EXPECT_TRUE(Done->IsCustomCaption());
}

// The glyph is the style's own, drawn Margin pixels from the left edge and centred
// vertically; the caption lies in the room right of it, about centred.
TEST(Buttons, BitBtnPaintsItsGlyphAtTheMargin) {
  TBitBtn Button(nullptr);
  Button.SetBounds(0, 0, 77, 27);
  Button.SetKind(bkClose);
  Button.SetMargin(2);
  Button.SetSpacing(-1);
  const QImage Painted = TestSupport::Grab(Button.Handle());

  // The same button without glyph or caption is the bevel; the glyph goes over it.
  TBitBtn Bare(nullptr);
  Bare.SetBounds(0, 0, 77, 27);
  QImage Expected = TestSupport::Grab(Bare.Handle());
  const int Size = Button.Handle()->style()->pixelMetric(QStyle::PM_ButtonIconSize);
  const QRect GlyphRect(2, (27 - Size) / 2, Size, Size);
  {
    QPainter Painter(&Expected);
    Painter.drawPixmap(GlyphRect.topLeft(), Button.Glyph().pixmap(Size));
  }
  EXPECT_EQ(Painted.copy(GlyphRect), Expected.copy(GlyphRect));

  // Every pixel the caption changes lies right of the glyph, its ink about centred there.
  int Left = 77, Right = -1;
  for (int Y = 0; Y < 27; ++Y)
    for (int X = GlyphRect.right() + 1; X < 77; ++X)
      if (Painted.pixel(X, Y) != Expected.pixel(X, Y)) {
        Left = std::min(Left, X);
        Right = std::max(Right, X);
      }
  ASSERT_LE(Left, Right) << "no caption painted";
  const int RoomLeft = GlyphRect.right() + 1;
  EXPECT_NEAR(Left - RoomLeft, 77 - 1 - Right, 3);
}

}  // namespace

// Every icon a style hands out is a new one, whose pixmaps Qt caches again:
// fetched at each paint, a bitmap button's glyph made memory grow with every
// repaint. The glyph is now one icon per kind, kept however often it is painted
// and shared by every button of that kind.
TEST(Buttons, BitBtnGlyphIsOneIconPerKindHoweverOftenPainted) {
  TBitBtn First(nullptr), Second(nullptr), Other(nullptr);
  First.SetKind(bkOK);
  Second.SetKind(bkOK);
  Other.SetKind(bkClose);
  First.SetBounds(0, 0, 77, 27);
  const qint64 Key = First.Glyph().cacheKey();
  for (int I = 0; I < 3; ++I) TestSupport::Grab(First.Handle());
  EXPECT_EQ(First.Glyph().cacheKey(), Key);
  EXPECT_EQ(Second.Glyph().cacheKey(), Key);
  EXPECT_NE(Other.Glyph().cacheKey(), Key);
}
