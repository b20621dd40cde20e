// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The plain-Qt panel: its properties, which children it labels and where,
// what it paints, layouts, right-to-left, tool tips and accessible names.
#include "OrvelPanel.h"

#include "TestSupport.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QStackedLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using TestSupport::Grab;

using TestSupport::AddField;

TEST(QtPanelProperties, NewPanelHoldsTheDefaults) {
  OrvelPanel Panel;
  EXPECT_FALSE(Panel.hintAsLabel());
  EXPECT_EQ(Panel.hintLabelPosition(), OrvelPanel::Left);
  // Fusion, which the tests run in, aligns a form's labels left.
  EXPECT_EQ(Panel.hintLabelAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(Panel.hintLabelWidth(), 0);
  EXPECT_EQ(Panel.hintInterSpace(), 2);
  EXPECT_EQ(Panel.hintLabelEffect(), OrvelPanel::Normal);
  EXPECT_TRUE(Panel.hintLabelAutoWidth());
  EXPECT_FALSE(Panel.hintLabelWordWrap());
  EXPECT_EQ(Panel.rowWrapPolicy(), OrvelPanel::DontWrapRows);
}

struct TWriteCase {
  const char *Name;
  const char *Property;
  QVariant Written;
  QVariant Stored;  // what the property holds afterwards
};
void PrintTo(const TWriteCase &Case, std::ostream *Out) { *Out << Case.Name; }

class QtPanelWrites : public ::testing::TestWithParam<TWriteCase> {};

// What uic's setters and QUiLoader's setProperty deliver, including numbers
// past 16 bits (held at the limits) and ordinals past the last value (refused).
TEST_P(QtPanelWrites, StoreWhatTheLabelsCanUse) {
  const TWriteCase &Case = GetParam();
  OrvelPanel Panel;
  const int Signal = Panel.metaObject()->property(Panel.metaObject()->indexOfProperty(Case.Property)).notifySignalIndex();
  ASSERT_GE(Signal, 0);
  QSignalSpy Changed(&Panel, Panel.metaObject()->method(Signal));
  const QVariant Before = Panel.property(Case.Property);
  ASSERT_TRUE(Panel.setProperty(Case.Property, Case.Written));
  EXPECT_EQ(Panel.property(Case.Property).toInt(), Case.Stored.toInt());
  EXPECT_EQ(Changed.count(), Before.toInt() == Case.Stored.toInt() ? 0 : 1);
  // Writing the same again is no change.
  Panel.setProperty(Case.Property, Case.Written);
  EXPECT_EQ(Changed.count(), Before.toInt() == Case.Stored.toInt() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    All, QtPanelWrites,
    ::testing::Values(TWriteCase{"LabelsOn", "hintAsLabel", true, 1},
                      TWriteCase{"Position", "hintLabelPosition", QVariant::fromValue(OrvelPanel::Below), int(OrvelPanel::Below)},
                      TWriteCase{"PositionPastTheLast", "hintLabelPosition", 4, int(OrvelPanel::Left)},
                      TWriteCase{"PositionLowByteInRange", "hintLabelPosition", 258, int(OrvelPanel::Left)},
                      TWriteCase{"PositionNegative", "hintLabelPosition", -1, int(OrvelPanel::Left)},
                      TWriteCase{"Alignment", "hintLabelAlignment", QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop)),
                                 int(Qt::AlignLeft | Qt::AlignTop)},
                      TWriteCase{"AlignmentTwoWaysAcross", "hintLabelAlignment",
                                 QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignRight)), int(Qt::AlignLeft | Qt::AlignVCenter)},
                      TWriteCase{"AlignmentBaseline", "hintLabelAlignment", QVariant::fromValue(Qt::Alignment(Qt::AlignBaseline)),
                                 int(Qt::AlignLeft | Qt::AlignVCenter)},
                      TWriteCase{"AlignmentUnknownBits", "hintLabelAlignment", 0x10000, int(Qt::AlignLeft | Qt::AlignVCenter)},
                      TWriteCase{"Effect", "hintLabelEffect", QVariant::fromValue(OrvelPanel::Float3D), int(OrvelPanel::Float3D)},
                      TWriteCase{"EffectPastTheLast", "hintLabelEffect", 9, int(OrvelPanel::Normal)},
                      TWriteCase{"EffectLowByteInRange", "hintLabelEffect", 256 + 3, int(OrvelPanel::Normal)},
                      TWriteCase{"AutoWidthOff", "hintLabelAutoWidth", false, 0},
                      TWriteCase{"WordWrapOn", "hintLabelWordWrap", true, 1},
                      TWriteCase{"WrapLongRows", "rowWrapPolicy", QVariant::fromValue(OrvelPanel::WrapLongRows),
                                 int(OrvelPanel::WrapLongRows)},
                      TWriteCase{"WrapAllRowsByNumber", "rowWrapPolicy", 2, int(OrvelPanel::WrapAllRows)},
                      TWriteCase{"WrapPastTheLast", "rowWrapPolicy", 3, int(OrvelPanel::DontWrapRows)},
                      TWriteCase{"WrapLowByteInRange", "rowWrapPolicy", 256 + 1, int(OrvelPanel::DontWrapRows)},
                      TWriteCase{"WrapNegative", "rowWrapPolicy", -1, int(OrvelPanel::DontWrapRows)},
                      TWriteCase{"Width", "hintLabelWidth", 95, 95},
                      TWriteCase{"WidthPast16Bits", "hintLabelWidth", 40000, 32767},
                      TWriteCase{"WidthBelow16Bits", "hintLabelWidth", -2147483647 - 1, -32768},
                      TWriteCase{"InterSpacePast16Bits", "hintInterSpace", 70000, 32767},
                      TWriteCase{"InterSpaceBelow16Bits", "hintInterSpace", -32769, -32768}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Designer, uic and the Python bindings see the enumerations in the class,
// with Qt's key names, and the alignment as Qt's flag set.
TEST(QtPanelProperties, EnumerationsAreTheClasssOwn) {
  const QMetaObject &Meta = OrvelPanel::staticMetaObject;
  const struct {
    const char *Property, *Scope, *Enum;
    QStringList Keys;
  } Cases[] = {
      {"hintLabelPosition", "OrvelPanel", "LabelPosition", {"Left", "Right", "Above", "Below"}},
      {"hintLabelEffect", "OrvelPanel", "TextEffect",
       {"Normal", "RaisedLight", "RaisedHeavy", "InsetLight", "InsetHeavy", "Float3D"}},
      {"rowWrapPolicy", "OrvelPanel", "RowWrapPolicy", {"DontWrapRows", "WrapLongRows", "WrapAllRows"}},
      {"hintLabelAlignment", "Qt", "Alignment", {}},
  };
  for (const auto &Case : Cases) {
    const QMetaProperty Property = Meta.property(Meta.indexOfProperty(Case.Property));
    ASSERT_TRUE(Property.isEnumType()) << Case.Property;
    const QMetaEnum Enum = Property.enumerator();
    EXPECT_STREQ(Enum.scope(), Case.Scope) << Case.Property;
    EXPECT_STREQ(Enum.name(), Case.Enum) << Case.Property;
    EXPECT_EQ(Enum.isFlag(), Case.Keys.isEmpty()) << Case.Property;
    if (!Case.Keys.isEmpty()) {
      QStringList Keys;
      for (int I = 0; I < Enum.keyCount(); ++I) Keys << QString::fromLatin1(Enum.key(I));
      EXPECT_EQ(Keys, Case.Keys) << Case.Property;
    }
    EXPECT_TRUE(Property.isDesignable() && Property.isStored() && Property.hasNotifySignal()) << Case.Property;
    EXPECT_EQ(Property.notifySignal().parameterNames().value(0).isEmpty(), false) << Case.Property;
  }
}

// A 300 x 120 panel, labels on, 95-pixel bands, with two fields placed by hand.
class FreePanel : public ::testing::Test {
protected:
  FreePanel() {
    Panel.resize(300, 120);
    Panel.setHintAsLabel(true);
    Panel.setHintLabelWidth(95);
    First = AddField(&Panel, QRect(100, 10, 150, 22), QStringLiteral("First Name:"));
    Last = AddField(&Panel, QRect(100, 50, 150, 22), QStringLiteral("Last Name:"));
  }

  // The panel with its labels, and where it differs from the panel without them.
  QRegion LabelPixels() {
    Panel.setHintAsLabel(false);
    const QImage Bare = Grab(&Panel);
    Panel.setHintAsLabel(true);
    const QImage Labelled = Grab(&Panel);
    return TestSupport::Differing(Bare, Labelled);
  }

  OrvelPanel Panel;
  QLineEdit *First, *Last;
};

TEST_F(FreePanel, EachLabelIsDrawnInItsBandAndNothingElsewhere) {
  EXPECT_EQ(Panel.labelRect(First), QRect(5, 10, 95, 22));
  EXPECT_EQ(Panel.labelRect(Last), QRect(5, 50, 95, 22));
  for (OrvelPanel::TextEffect Effect : {OrvelPanel::Normal, OrvelPanel::RaisedHeavy, OrvelPanel::Float3D}) {
    Panel.setHintLabelEffect(Effect);
    const QRegion Drawn = LabelPixels();
    EXPECT_TRUE(Drawn.intersects(Panel.labelRect(First))) << int(Effect);
    EXPECT_TRUE(Drawn.intersects(Panel.labelRect(Last))) << int(Effect);
    EXPECT_TRUE((Drawn - Panel.labelRect(First) - Panel.labelRect(Last)).isEmpty()) << int(Effect);
  }
}

TEST_F(FreePanel, HiddenOrUntippedChildHasNoLabel) {
  Last->hide();
  EXPECT_TRUE(Panel.labelRect(Last).isEmpty());
  QRegion Drawn = LabelPixels();
  EXPECT_TRUE((Drawn - Panel.labelRect(First)).isEmpty());
  Last->show();
  Last->setToolTip(QString());
  EXPECT_FALSE(Panel.isLabelled(Last));
  Drawn = LabelPixels();
  EXPECT_TRUE((Drawn - Panel.labelRect(First)).isEmpty());
  EXPECT_FALSE(Drawn.isEmpty());
}

TEST_F(FreePanel, TextIsInThePalettesForegroundColour) {
  QPalette Red = Panel.palette();
  Red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  Panel.setPalette(Red);
  const QImage Image = Grab(&Panel);
  int RedPixels = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (Image.pixel(X, Y) == qRgb(255, 0, 0)) {
        ++RedPixels;
        EXPECT_TRUE(Panel.labelRect(First).contains(X, Y) || Panel.labelRect(Last).contains(X, Y)) << X << "," << Y;
      }
  EXPECT_GT(RedPixels, 10);
}

// The labels are in the panel's own font, whatever it is: their text spans
// what that font measures, in a small font and in a large one.
TEST_F(FreePanel, LabelsAreInThePanelsFont) {
  Panel.setHintLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Panel.setHintInterSpace(0);
  Panel.setHintLabelWidth(190);
  First->move(200, 10);
  for (int PixelSize : {9, 17}) {
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(PixelSize);
    Font.setBold(PixelSize > 10);
    Panel.setFont(Font);
    const QRect Text = (LabelPixels() & Panel.labelRect(First)).boundingRect();
    const QFontMetrics Metrics(Font);
    const QRect Glyphs = Metrics.tightBoundingRect(First->toolTip());
    EXPECT_NEAR(Text.width(), Glyphs.width(), 2) << PixelSize;
    EXPECT_NEAR(Text.height(), Glyphs.height(), 2) << PixelSize;
  }
}

// The effects' copies take the panel's own palette, not the application's.
TEST_F(FreePanel, EffectCopiesTakeThePanelsPalette) {
  QPalette Own = Panel.palette();
  // A mid-grey face, which both edge colours stand out from, so they are used as they are.
  Own.setColor(QPalette::Button, QColor(128, 128, 128));
  Own.setColor(QPalette::Light, QColor(0, 200, 0));
  Own.setColor(QPalette::Dark, QColor(0, 0, 200));
  Panel.setPalette(Own);
  Panel.setHintLabelEffect(OrvelPanel::RaisedHeavy);
  const QImage Image = Grab(&Panel);
  bool Light = false, Dark = false;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) {
      Light = Light || Image.pixel(X, Y) == qRgb(0, 200, 0);
      Dark = Dark || Image.pixel(X, Y) == qRgb(0, 0, 200);
    }
  EXPECT_TRUE(Light);
  EXPECT_TRUE(Dark);
}

TEST_F(FreePanel, PaintingPartOfThePanelDrawsThatPartAlike) {
  const QImage Whole = Grab(&Panel);
  const QRect Part(40, 0, 100, 60);  // cuts the first band and holds none of the second
  QImage Partial(Panel.size(), QImage::Format_RGB32);
  Partial.fill(Qt::magenta);
  Panel.render(&Partial, Part.topLeft(), Part);
  EXPECT_EQ(Partial.copy(Part), Whole.copy(Part));
}

TEST_F(FreePanel, ChildFarDownALongFormIsLabelledWhereItIs) {
  Panel.resize(300, 70000);
  Last->move(100, 50000);
  EXPECT_EQ(Panel.labelRect(Last), QRect(5, 50000, 95, 22));
  QImage Window(300, 40, QImage::Format_RGB32);
  Window.fill(Qt::magenta);
  Panel.render(&Window, QPoint(), QRegion(0, 49990, 300, 40));
  Panel.setHintAsLabel(false);
  QImage Bare(300, 40, QImage::Format_RGB32);
  Bare.fill(Qt::magenta);
  Panel.render(&Bare, QPoint(), QRegion(0, 49990, 300, 40));
  EXPECT_NE(Window.copy(5, 10, 95, 22), Bare.copy(5, 10, 95, 22));
  EXPECT_EQ(Window.copy(100, 0, 200, 40), Bare.copy(100, 0, 200, 40));
}

// Right to left, left and right swap for positions and alignments.
TEST_F(FreePanel, RightToLeftMirrorsSidesAndAlignments) {
  Panel.setHintLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Panel.setLayoutDirection(Qt::RightToLeft);
  First->move(50, 10);
  EXPECT_EQ(Panel.labelRect(First), QRect(200, 10, 95, 22));
  Panel.setHintLabelPosition(OrvelPanel::Right);
  EXPECT_EQ(Panel.labelRect(First), QRect(-45, 10, 95, 22));
  Panel.setHintLabelPosition(OrvelPanel::Left);

  // Right-aligned text in a band to the right of the field starts at its near (left) end.
  const QRegion Drawn = LabelPixels() & Panel.labelRect(First);
  ASSERT_FALSE(Drawn.isEmpty());
  EXPECT_LE(Drawn.boundingRect().left(), 200 + 2 + 2);
  EXPECT_LT(Drawn.boundingRect().right(), 200 + 95 - 10);
}

using TestSupport::TPaintedRegion;

struct TChildChange {
  const char *Name;
  std::function<void(QWidget *)> Change;
};
void PrintTo(const TChildChange &Case, std::ostream *Out) { *Out << Case.Name; }

class ChildChanges : public ::testing::TestWithParam<TChildChange> {};

// Whatever moves, hides or renames a label makes the panel paint the band it
// left and the band it took, so no label is left where its child was.
TEST_P(ChildChanges, RepaintTheOldAndTheNewBand) {
  OrvelPanel Panel;
  Panel.resize(300, 80);
  Panel.setHintAsLabel(true);
  Panel.setHintLabelWidth(95);
  QLineEdit *Field = AddField(&Panel, QRect(100, 10, 150, 22), QStringLiteral("Name:"));
  TPaintedRegion Paints;
  Panel.installEventFilter(&Paints);
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Paints.Painted.isEmpty(); }));
  QCoreApplication::processEvents();
  const QRect Before = Panel.labelRect(Field);
  Paints.Painted = QRegion();
  GetParam().Change(Field);
  const QRegion Bands = QRegion(Before) + Panel.labelRect(Field);
  EXPECT_TRUE(QTest::qWaitFor([&] { return (Bands - Paints.Painted).isEmpty(); }));
}

INSTANTIATE_TEST_SUITE_P(
    All, ChildChanges,
    ::testing::Values(TChildChange{"Move", [](QWidget *Field) { Field->move(120, 40); }},
                      TChildChange{"Resize", [](QWidget *Field) { Field->resize(100, 30); }},
                      TChildChange{"Hide", [](QWidget *Field) { Field->hide(); }},
                      TChildChange{"ToolTip", [](QWidget *Field) { Field->setToolTip(QStringLiteral("Surname:")); }},
                      TChildChange{"ToolTipCleared", [](QWidget *Field) { Field->setToolTip(QString()); }},
                      TChildChange{"TakenOff", [](QWidget *Field) { Field->setParent(nullptr); }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Asks for a tool tip over Target as the mouse would; true when a pop-up
// with Text shows.
bool PopsUp(QWidget *Target, const QString &Text) {
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return true;
  QHelpEvent Help(QEvent::ToolTip, QPoint(5, 5), Target->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Target, &Help);
  const bool Shown = QToolTip::isVisible() && QToolTip::text() == Text;
  QToolTip::hideText();
  return Shown;
}

TEST_F(FreePanel, LabelledChildShowsNoToolTipPopUp) {
  // The pop-up is asked of the widget under the mouse: a spin box's inner editor.
  auto *Spin = new QSpinBox(&Panel);
  Spin->setToolTip(QStringLiteral("Age:"));
  Spin->setGeometry(100, 90, 80, 22);
  auto *Editor = Spin->findChild<QLineEdit *>();
  ASSERT_NE(Editor, nullptr);
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  EXPECT_FALSE(PopsUp(First, First->toolTip()));
  EXPECT_FALSE(PopsUp(Editor, Spin->toolTip()));
  Panel.setHintAsLabel(false);
  EXPECT_TRUE(PopsUp(First, First->toolTip()));
  EXPECT_TRUE(PopsUp(Editor, Spin->toolTip()));
}

QString AccessibleName(QWidget *Widget) {
  QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Widget);
  return Interface ? Interface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

using TestSupport::TScreenReader;

TEST_F(FreePanel, ChildrenAreAnnouncedByTheirLabels) {
  // Children labelled before a screen reader starts are named when it does.
  TScreenReader Reader;
  EXPECT_EQ(AccessibleName(First), QStringLiteral("First Name:"));
  EXPECT_EQ(AccessibleName(Last), QStringLiteral("Last Name:"));
  First->setToolTip(QStringLiteral("Given Name:"));
  EXPECT_EQ(AccessibleName(First), QStringLiteral("Given Name:"));
  Panel.setHintAsLabel(false);
  EXPECT_TRUE(AccessibleName(First).isEmpty());
  Panel.setHintAsLabel(true);
  // A field added later, given its tool tip after.
  auto *Spin = new QSpinBox(&Panel);
  Spin->setToolTip(QStringLiteral("Age:"));
  EXPECT_EQ(AccessibleName(Spin), QStringLiteral("Age:"));
  // Taken off the panel, it loses the name; put back, it has it again.
  QWidget Elsewhere;
  Spin->setParent(&Elsewhere);
  EXPECT_TRUE(AccessibleName(Spin).isEmpty());
  Spin->setParent(&Panel);
  EXPECT_EQ(AccessibleName(Spin), QStringLiteral("Age:"));
}

TEST_F(FreePanel, TheProgramsOwnNameWins) {
  TScreenReader Reader;
  Last->setAccessibleName(QStringLiteral("Family name"));
  Last->setToolTip(QStringLiteral("Surname:"));
  Panel.setHintAsLabel(false);
  Panel.setHintAsLabel(true);
  EXPECT_EQ(AccessibleName(Last), QStringLiteral("Family name"));
  // A child deleted while named leaves nothing behind that a new one could meet.
  delete First;
  First = AddField(&Panel, QRect(100, 10, 150, 22), QStringLiteral("Again:"));
  EXPECT_EQ(AccessibleName(First), QStringLiteral("Again:"));
}

// Every label position and direction, with the fields in a vertical box,
// a horizontal box or a 2 x 2 grid: at the panel's size hint, no band meets a
// field or leaves the panel.
enum class TLayoutKind { Column, Row, Grid };

QLayout *LayOut(QWidget *Panel, TLayoutKind Kind, const QList<QWidget *> &Fields) {
  if (Kind == TLayoutKind::Grid) {
    auto *Grid = new QGridLayout(Panel);
    for (int I = 0; I < Fields.size(); ++I) Grid->addWidget(Fields[I], I / 2, I % 2);
    Grid->setSpacing(4);
    return Grid;
  }
  auto *Box = Kind == TLayoutKind::Row ? static_cast<QBoxLayout *>(new QHBoxLayout(Panel)) : new QVBoxLayout(Panel);
  for (QWidget *Field : Fields) Box->addWidget(Field);
  Box->setSpacing(4);
  return Box;
}

using TLaidOut = std::tuple<OrvelPanel::LabelPosition, Qt::LayoutDirection, TLayoutKind>;
class LaidOutPanel : public ::testing::TestWithParam<TLaidOut> {};

std::string LaidOutName(const TLaidOut &Case) {
  const char *Kinds[] = {"column", "row", "grid"};
  return std::string(QMetaEnum::fromType<OrvelPanel::LabelPosition>().valueToKey(std::get<0>(Case))) + "_" +
         Kinds[int(std::get<2>(Case))] + (std::get<1>(Case) == Qt::RightToLeft ? "_rtl" : "");
}

TEST_P(LaidOutPanel, BandsClearTheFieldsAndThePanelsEdge) {
  const auto [Position, Direction, Kind] = GetParam();
  OrvelPanel Panel;
  Panel.setFrameShape(QFrame::Box);
  Panel.setLayoutDirection(Direction);
  QList<QWidget *> Fields{new QLineEdit, new QSpinBox, new QComboBox, new QLineEdit};
  for (QWidget *Field : Fields) Field->setToolTip(QStringLiteral("Field:"));
  QLayout *Layout = LayOut(&Panel, Kind, Fields);
  const QMargins Margins = Layout->contentsMargins();
  const QSize Bare = Panel.sizeHint();
  Panel.setHintAsLabel(true);
  Panel.setHintLabelWidth(80);
  Panel.setHintInterSpace(3);
  Panel.setHintLabelPosition(Position);
  EXPECT_GE(Panel.sizeHint().width() + Panel.sizeHint().height(), Bare.width() + Bare.height() + 80);
  Panel.resize(Panel.sizeHint());
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  QCoreApplication::processEvents();
  EXPECT_LE(Panel.minimumSizeHint().width(), Panel.sizeHint().width());
  for (QWidget *Field : Fields) {
    const QRect Band = Panel.labelRect(Field);
    ASSERT_FALSE(Band.isEmpty());
    EXPECT_TRUE(Panel.contentsRect().contains(Band)) << Band.x() << "," << Band.y() << " " << Band.width() << "x" << Band.height();
    for (QWidget *Other : Fields) EXPECT_FALSE(Band.intersects(Other->geometry()));
  }
  // Turned the other way, the room moves to the other side.
  Panel.setLayoutDirection(Direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
  QCoreApplication::processEvents();
  for (QWidget *Field : Fields) EXPECT_TRUE(Panel.contentsRect().contains(Panel.labelRect(Field)));
  Panel.setLayoutDirection(Direction);
  // Labels off, the layout has the program's own margins and spacing again.
  Panel.setHintAsLabel(false);
  EXPECT_EQ(Layout->contentsMargins(), Margins);
  EXPECT_EQ(Layout->spacing(), 4);
  EXPECT_EQ(Panel.sizeHint(), Bare);
}

INSTANTIATE_TEST_SUITE_P(
    All, LaidOutPanel,
    ::testing::Combine(::testing::Values(OrvelPanel::Left, OrvelPanel::Right, OrvelPanel::Above, OrvelPanel::Below),
                       ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                       ::testing::Values(TLayoutKind::Column, TLayoutKind::Row, TLayoutKind::Grid)),
    [](const auto &Info) { return LaidOutName(Info.param); });

// A layout with one spacing for both directions and no known direction (a
// stack of pages here) gets the room once: asking for its size again, as each
// layout request does, leaves its margins and spacing as they were.
TEST(LaidOutPanelOther, RoomIsGivenOnce) {
  OrvelPanel Panel;
  auto *Stack = new QStackedLayout(&Panel);
  auto *Field = new QLineEdit;
  Field->setToolTip(QStringLiteral("Field:"));
  Stack->addWidget(Field);
  Stack->setContentsMargins(5, 5, 5, 5);
  Panel.setHintAsLabel(true);
  Panel.setHintLabelWidth(80);
  Panel.sizeHint();
  const QMargins Given = Stack->contentsMargins();
  EXPECT_EQ(Given, QMargins(85, 5, 5, 5));
  const int Spacing = Stack->spacing();
  for (int I = 0; I < 3; ++I) {
    Stack->invalidate();
    QCoreApplication::sendPostedEvents(&Panel, QEvent::LayoutRequest);
    Panel.sizeHint();
  }
  EXPECT_EQ(Stack->contentsMargins(), Given);
  EXPECT_EQ(Stack->spacing(), Spacing);
  Panel.setHintAsLabel(false);
  EXPECT_EQ(Stack->contentsMargins(), QMargins(5, 5, 5, 5));
}

}  // namespace
