// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ExtCtrls.h"
#include "FormText.h"
#include "StdReg.h"
#include "TestSupport.h"

#include <QMetaProperty>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(PanelBase, PublishesThePlatformSetInOrder) {
  const QStringList Expected{
      "Name",        "Tag",         "Left",         "Top",           "Width",       "Height",     "Cursor",
      "Hint",        "HelpContext", "Align",        "Alignment",     "BevelInner",  "BevelOuter", "BevelWidth",
      "BorderWidth", "BorderStyle", "DragCursor",   "DragMode",      "Enabled",     "Caption",    "Color",
      "Ctl3D",       "Font",        "Locked",       "ParentColor",   "ParentCtl3D", "ParentFont", "ParentShowHint",
      "PopupMenu",   "ShowHint",    "TabOrder",     "TabStop",       "Visible",     "OnClick",    "OnDblClick",
      "OnDragDrop",  "OnDragOver",  "OnEndDrag",    "OnEnter",       "OnExit",      "OnMouseDown", "OnMouseMove",
      "OnMouseUp",   "OnResize"};
  const QMetaObject &Meta = TPanel::staticMetaObject;
  QStringList Names;
  // Property indexes run through the base classes first, so starting at QObject's count skips
  // QObject's own properties and keeps those of the classes between it and TPanel. Moving a
  // declaration in any of these classes therefore changes the list.
  for (int I = QObject::staticMetaObject.propertyCount(); I < Meta.propertyCount(); ++I)
    Names << QString::fromLatin1(Meta.property(I).name());
  EXPECT_EQ(Names, Expected);
}

TEST(PanelBase, NewPanelHasThePlatformDefaults) {
  TPanel Panel(nullptr);
  EXPECT_EQ(Panel.Width(), 185);
  EXPECT_EQ(Panel.Height(), 41);
  EXPECT_EQ(Panel.Alignment(), taCenter);
  EXPECT_EQ(Panel.BevelOuter(), bvRaised);
  EXPECT_EQ(Panel.BevelInner(), bvNone);
  EXPECT_EQ(Panel.BevelWidth(), 1);
  EXPECT_EQ(Panel.BorderWidth(), 0);
  EXPECT_EQ(Panel.BorderStyle(), bsNone);
  EXPECT_EQ(Panel.Color(), clBtnFace);
  EXPECT_FALSE(Panel.ParentColor());
  EXPECT_TRUE(Panel.ParentFont());
  EXPECT_TRUE(Panel.Visible());
  EXPECT_TRUE(Panel.Enabled());
  EXPECT_FALSE(Panel.TabStop());
  EXPECT_TRUE(Panel.Caption().isEmpty());
  // Every declared default is what a new panel holds.
  const QMetaObject *Meta = Panel.metaObject();
  // Defaults are stored as class infos with keys such as "default Width". Counting from 0 takes in
  // those inherited from base classes too.
  for (int I = 0; I < Meta->classInfoCount(); ++I) {
    const QString Key = QString::fromLatin1(Meta->classInfo(I).name());
    if (!Key.startsWith("default ")) continue;
    // The prefix "default " is 8 characters long, so mid(8) turns "default Width" into "Width". A
    // key that names no property gives index -1 and an invalid property, which the assertion below
    // reports.
    const QMetaProperty P = Meta->property(Meta->indexOfProperty(Key.mid(8).toLatin1()));
    ASSERT_TRUE(P.isValid()) << Key.toStdString();
    const QVariant V = P.read(&Panel);
    const QString Default = QString::fromLatin1(Meta->classInfo(I).value());
    QString Text;
    // The value is turned into the spelling the declared default uses: enumerator name, True or
    // False, quoted string, nil for no menu. Enums are tested first so that they compare by name,
    // not by number. An empty caption becomes two quotes and not an empty text.
    if (P.isEnumType())
      Text = QString::fromLatin1(P.enumerator().valueToKey(V.toInt()));
    else if (V.typeId() == QMetaType::Bool)
      Text = V.toBool() ? "True" : "False";
    else if (V.typeId() == QMetaType::QString)
      Text = "'" + V.toString() + "'";
    else if (P.name() == QByteArray("PopupMenu"))
      Text = V.value<TComponent *>() ? "set" : "nil";
    else
      Text = V.toString();
    EXPECT_EQ(Text, Default) << P.name();
  }
}

// The base painting, composed from its rules: rings of bevel, border and
// bevel, then the background.
QImage ComposeBase(int W, int H, TBevelCut Outer, int BorderWidth, TBevelCut Inner, int BevelWidth, QColor Face) {
  QImage Image(W, H, QImage::Format_RGB32);
  // A colour none of the cases paints with, so a pixel the steps below miss would stand out in the
  // expected image.
  Image.fill(Qt::magenta);
  QPainter P(&Image);
  const QColor Light = ToQColor(clBtnHighlight), Dark = ToQColor(clBtnShadow);
  QRect R(0, 0, W, H);
  // Draws Width nested one-pixel rings and shrinks R by one pixel on each side after each. The top
  // and left lines stop one pixel short, so the top right and bottom left corners take the Bottom
  // colour: on 30 x 20 the top line covers x 0 to 28 and the right line fills x 29 over all 20
  // rows.
  auto Ring = [&](QColor Top, QColor Bottom, int Width) {
    // The empty check bounds the loop by the size of the image, whatever Width is. On 30 x 20, ten
    // rings leave 10 x 0 and the loop ends, even for INT_MAX.
    for (int I = 0; I < Width && !R.isEmpty(); ++I) {
      P.fillRect(R.left(), R.top(), R.width() - 1, 1, Top);
      P.fillRect(R.left(), R.top(), 1, R.height() - 1, Top);
      P.fillRect(R.right(), R.top(), 1, R.height(), Bottom);
      P.fillRect(R.left(), R.bottom(), R.width(), 1, Bottom);
      R.adjust(1, 1, -1, -1);
    }
  };
  // Raised has the light colour at the top and left, lowered swaps the two. Any other cut draws
  // nothing and leaves R as it is, so BevelWidth takes no room then.
  auto Bevel = [&](TBevelCut Cut) {
    if (Cut == bvRaised) Ring(Light, Dark, BevelWidth);
    if (Cut == bvLowered) Ring(Dark, Light, BevelWidth);
  };
  // The order matters, as each step paints inside what the one before left in R. For the
  // BorderInColor case 2 + 3 + 2 pixels go from each side, so 30 x 20 leaves 16 x 6 for the
  // background.
  Bevel(Outer);
  Ring(Face, Face, BorderWidth);
  Bevel(Inner);
  P.fillRect(R, Face);
  return Image;
}

// One set of panel properties. The same values go to the panel's setters and to ComposeBase, so a
// row needs no expected picture of its own.
struct BaseCase {
  const char *Name;
  TBevelCut Outer;
  int BorderWidth;
  TBevelCut Inner;
  int BevelWidth;
  TColor Color;
};

class BasePainting : public ::testing::TestWithParam<BaseCase> {};

TEST_P(BasePainting, BevelsBorderAndBackground) {
  const BaseCase &C = GetParam();
  TPanel Panel(nullptr);
  // The size has to match the one given to ComposeBase below, because the images are compared
  // whole.
  Panel.SetBounds(0, 0, 30, 20);
  Panel.SetBevelOuter(C.Outer);
  Panel.SetBorderWidth(C.BorderWidth);
  Panel.SetBevelInner(C.Inner);
  Panel.SetBevelWidth(C.BevelWidth);
  Panel.SetColor(C.Color);
  EXPECT_EQ(TestSupport::Grab(Panel.Handle()),
            ComposeBase(30, 20, C.Outer, C.BorderWidth, C.Inner, C.BevelWidth, ToQColor(C.Color)));
}

// In HugeBorderThenBevel the outer bevel takes one ring, the border the other nine, and the inner
// bevel finds nothing left. In HugeBevelsBothSides the sum of the two widths does not fit in an
// int, so the panel must get by without forming it.
INSTANTIATE_TEST_SUITE_P(PanelBase, BasePainting,
                         ::testing::Values(BaseCase{"Default", bvRaised, 0, bvNone, 1, clBtnFace},
                                           BaseCase{"Flat", bvNone, 0, bvNone, 1, clBtnFace},
                                           BaseCase{"LoweredRaised", bvLowered, 0, bvRaised, 1, clBtnFace},
                                           BaseCase{"BorderInColor", bvRaised, 3, bvLowered, 2, clTeal},
                                           BaseCase{"Wide", bvLowered, 1, bvNone, 4, RGB(10, 200, 30)},
                                           // Widths past the middle: rings to the centre, no background, no overflow.
                                           BaseCase{"HugeBevel", bvRaised, 0, bvNone, INT_MAX, clBtnFace},
                                           BaseCase{"HugeBorderThenBevel", bvRaised, INT_MAX, bvLowered, 1, clTeal},
                                           BaseCase{"HugeBevelsBothSides", bvLowered, 0, bvRaised, INT_MAX - 1, clBtnFace}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// The same from a stored form of three lines, as a 400 x 200 panel: bevel and
// border rings up to the middle, nothing past it, no overflow and no loop of
// 2^31 rings.
TEST(PanelBase, HugeWidthsFromAStoredFormPaintRingsOnly) {
  RegisterStandardClasses();
  for (const char *Widths : {"  BevelWidth = 2147483647\n", "  BevelInner = bvLowered\n  BorderWidth = 2147483647\n"}) {
    TPanel Panel(nullptr);
    // Each Widths text ends its lines itself, so "end" starts on a new line after %1 is filled in.
    ReadComponentText(QStringLiteral("object Panel1: TPanel\n  Width = 400\n  Height = 200\n%1end\n").arg(QLatin1String(Widths)),
                      &Panel);
    // Widths and inner bevel are read back from the panel, while size, outer bevel and colour are
    // fixed here. A height of 200 is used up after 100 rings: all bevel in the first form, one
    // bevel ring and 99 border rings in the second.
    EXPECT_EQ(TestSupport::Grab(Panel.Handle()), ComposeBase(400, 200, bvRaised, Panel.BorderWidth(), Panel.BevelInner(),
                                                             Panel.BevelWidth(), ToQColor(clBtnFace)))
        << Widths;
  }
}

// Bevels past the middle leave the caption an inside-out rectangle: nothing to
// draw it in, and no arithmetic on its width (it overflowed placing the text).
TEST(PanelBase, CaptionOfAPanelFullOfBevelIsNotDrawn) {
  // Each alignment works out the text position in its own way, so each one has to cope with the
  // inside-out rectangle.
  for (TAlignment Alignment : {taLeftJustify, taCenter, taRightJustify}) {
    TPanel Panel(nullptr);
    Panel.SetBounds(0, 0, 30, 20);
    Panel.SetBevelWidth(INT_MAX);
    Panel.SetCaption(QStringLiteral("WWW"));
    Panel.SetAlignment(Alignment);
    // ComposeBase knows nothing of captions, so a single pixel of text would make the images
    // differ.
    EXPECT_EQ(TestSupport::Grab(Panel.Handle()), ComposeBase(30, 20, bvRaised, 0, bvNone, INT_MAX, ToQColor(clBtnFace)))
        << int(Alignment);
  }
}

struct CaptionCase {
  const char *Name;
  TAlignment Alignment;
};

class CaptionPlacement : public ::testing::TestWithParam<CaptionCase> {};

// Each paint draws in the font the panel has then: painted first in another
// face, then in another colour only, the caption follows both changes.
TEST_P(CaptionPlacement, CentredVerticallyPlacedByAlignment) {
  TPanel Panel(nullptr);
  Panel.SetBounds(0, 0, 120, 31);
  // Without bevel or border the caption has the full 120 x 31 to sit in, which keeps the placement
  // sums below simple.
  Panel.SetBevelOuter(bvNone);
  Panel.SetCaption(QStringLiteral("Caption <b>"));
  Panel.SetAlignment(GetParam().Alignment);
  Panel.Font()->SetName(QStringLiteral("DejaVu Serif"));
  TestSupport::Grab(Panel.Handle());
  Panel.Font()->SetName(QStringLiteral("Liberation Sans"));

  const auto Expected = [&](TColor Color) {
    QImage Image = ComposeBase(120, 31, bvNone, 0, bvNone, 1, ToQColor(clBtnFace));
    QPainter P(&Image);
    const QFont &F = Panel.Font()->Handle();
    // Metrics are taken for the image that is drawn on, so that they follow its resolution and not
    // that of a screen.
    const QFontMetrics M(F, &Image);
    const int W = M.horizontalAdvance(Panel.Caption());
    // For a text 80 pixels wide this gives 0 for left, 40 for right and 20 for centred.
    const int X = GetParam().Alignment == taLeftJustify ? 0 : GetParam().Alignment == taRightJustify ? 120 - W : (120 - W) / 2;
    const int Top = (31 - M.height()) / 2;
    // Parts of a glyph that reach outside the line's height are cut off here, so the panel has to
    // cut them too.
    P.setClipRect(0, Top, 120, M.height());
    P.setFont(F);
    P.setPen(ToQColor(Color));
    // Drawing at a point places the baseline there, not the top of the text, hence the added
    // ascent.
    P.drawText(QPoint(X, Top + M.ascent()), Panel.Caption());
    P.end();
    return Image;
  };
  for (TColor Color : {clNavy, clMaroon}) {
    Panel.Font()->SetColor(Color);
    EXPECT_EQ(TestSupport::Grab(Panel.Handle()), Expected(Color)) << Color;
  }
}

INSTANTIATE_TEST_SUITE_P(PanelBase, CaptionPlacement,
                         ::testing::Values(CaptionCase{"Left", taLeftJustify}, CaptionCase{"Center", taCenter},
                                           CaptionCase{"Right", taRightJustify}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
