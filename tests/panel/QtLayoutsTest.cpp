// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The plain-Qt panel in the layouts programs build: box, grid and form
// layouts nested in each other, at the size hint and larger, both
// directions, small and large fonts; the program's margins and spacing kept
// as it set them; no overflow from the largest values a .ui file can hold.
#include "OrvelPanel.h"

#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>

namespace {

template <class T>
T *Field(const char *Label) {
  auto *Widget = new T;
  Widget->setToolTip(QString::fromLatin1(Label));
  return Widget;
}

// A form as programs write one: a field on its own, a row of a field beside
// a grid of four, and a form layout whose first row has a real QLabel for an
// unlabelled field, whose second a field labelled by the panel.
struct TAddressForm {
  explicit TAddressForm(OrvelPanel *Panel) {
    Top = new QVBoxLayout(Panel);
    Top->addWidget(Name = Field<QLineEdit>("Name:"));
    Row = new QHBoxLayout;
    Top->addLayout(Row);
    Row->addWidget(Street = Field<QLineEdit>("Street:"));
    Grid = new QGridLayout;
    Row->addLayout(Grid);
    Grid->addWidget(Zip = Field<QSpinBox>("Zip:"), 0, 0);
    Grid->addWidget(City = Field<QLineEdit>("City:"), 0, 1);
    Grid->addWidget(Country = Field<QComboBox>("Country:"), 1, 0, 1, 2);
    Form = new QFormLayout;
    Top->addLayout(Form);
    Email = new QLineEdit;
    Form->addRow(EmailLabel = new QLabel(QStringLiteral("Email:")), Email);
    Form->addRow(Phone = Field<QLineEdit>("Phone:"));
    static_cast<QComboBox *>(Country)->addItem(QStringLiteral("Denmark"));
  }

  QList<QWidget *> Labelled() const { return {Name, Street, Zip, City, Country, Phone}; }
  QList<QLayout *> Layouts() const { return {Top, Row, Grid, Form}; }

  QVBoxLayout *Top;
  QHBoxLayout *Row;
  QGridLayout *Grid;
  QFormLayout *Form;
  QWidget *Name, *Street, *Zip, *City, *Country, *Email, *Phone;
  QLabel *EmailLabel;
};

// Each labelled field's band lies inside the panel and meets no other child
// and no other band.
void ExpectBandsClear(OrvelPanel *Panel, const QList<QWidget *> &Labelled, const std::string &Where) {
  const QList<QWidget *> Children = Panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  for (QWidget *Field : Labelled) {
    const QRect Band = Panel->labelRect(Field);
    const std::string Name = Field->toolTip().toStdString() + " " + Where;
    ASSERT_FALSE(Band.isEmpty()) << Name;
    EXPECT_TRUE(Panel->contentsRect().contains(Band)) << Name;
    for (QWidget *Other : Children)
      EXPECT_FALSE(Other->isVisible() && Band.intersects(Other->geometry()))
          << Name << " meets " << Other->metaObject()->className() << " " << Other->toolTip().toStdString();
    for (QWidget *Other : Labelled)
      EXPECT_TRUE(Other == Field || !Band.intersects(Panel->labelRect(Other)))
          << Name << " meets the band of " << Other->toolTip().toStdString();
  }
}

struct TFontCase {
  const char *Name;
  std::function<void(OrvelPanel *)> Apply;
};

const TFontCase Fonts[] = {
    {"8pt", [](OrvelPanel *P) { P->setFont(QFont(QStringLiteral("DejaVu Sans"), 8)); }},
    {"20pt", [](OrvelPanel *P) { P->setFont(QFont(QStringLiteral("DejaVu Sans"), 20)); }},
    {"StyleSheet15pt", [](OrvelPanel *P) { P->setStyleSheet(QStringLiteral("* { font-size: 15pt; }")); }},
};

using TNestedCase = std::tuple<OrvelPanel::LabelPosition, Qt::LayoutDirection, int>;
class NestedLayouts : public ::testing::TestWithParam<TNestedCase> {};

TEST_P(NestedLayouts, BandsClearEveryFieldAndThePanelsEdge) {
  const auto [Position, Direction, FontIndex] = GetParam();
  OrvelPanel Panel;
  Panel.setFrameShape(QFrame::Box);
  Panel.setLayoutDirection(Direction);
  Fonts[FontIndex].Apply(&Panel);
  TAddressForm Form(&Panel);
  Panel.setHintAsLabel(true);
  Panel.setHintLabelWidth(QFontMetrics(Panel.font()).horizontalAdvance(QStringLiteral("Country:")) + 8);
  Panel.setHintLabelPosition(Position);
  const QSize Hint = Panel.sizeHint();
  Panel.resize(Hint);
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  QCoreApplication::processEvents();
  ASSERT_EQ(Panel.size(), Hint);
  ExpectBandsClear(&Panel, Form.Labelled(), "at the size hint");
  Panel.resize(Hint * 3 / 2);
  QCoreApplication::processEvents();
  ExpectBandsClear(&Panel, Form.Labelled(), "at 1.5 times the size hint");
  // The form's own label stays beside its field, as far as the form spaces it.
  const int Gap = Direction == Qt::LeftToRight ? Form.Email->x() - Form.EmailLabel->geometry().right() - 1
                                               : Form.EmailLabel->x() - Form.Email->geometry().right() - 1;
  EXPECT_EQ(Gap, Form.Form->horizontalSpacing());
}

INSTANTIATE_TEST_SUITE_P(
    All, NestedLayouts,
    ::testing::Combine(::testing::Values(OrvelPanel::Left, OrvelPanel::Right, OrvelPanel::Above, OrvelPanel::Below),
                       ::testing::Values(Qt::LeftToRight, Qt::RightToLeft), ::testing::Values(0, 1, 2)),
    [](const auto &Info) {
      return std::string(QMetaEnum::fromType<OrvelPanel::LabelPosition>().valueToKey(std::get<0>(Info.param))) +
             (std::get<1>(Info.param) == Qt::RightToLeft ? "_rtl_" : "_") + Fonts[std::get<2>(Info.param)].Name;
    });

// What a program reads back from a layout, in one struct.
struct TSpacing {
  QMargins Margins;
  int Horizontal, Vertical;
  friend bool operator==(const TSpacing &, const TSpacing &) = default;
};
void PrintTo(const TSpacing &S, std::ostream *Out) {
  *Out << "margins " << S.Margins.left() << "," << S.Margins.top() << "," << S.Margins.right() << ","
       << S.Margins.bottom() << " spacing " << S.Horizontal << "," << S.Vertical;
}

TSpacing SpacingOf(const QLayout *Layout) {
  if (auto *Grid = qobject_cast<const QGridLayout *>(Layout))
    return {Grid->contentsMargins(), Grid->horizontalSpacing(), Grid->verticalSpacing()};
  if (auto *Form = qobject_cast<const QFormLayout *>(Layout))
    return {Form->contentsMargins(), Form->horizontalSpacing(), Form->verticalSpacing()};
  return {Layout->contentsMargins(), Layout->spacing(), Layout->spacing()};
}

void SetSpacing(QLayout *Layout, const TSpacing &S) {
  Layout->setContentsMargins(S.Margins);
  if (auto *Grid = qobject_cast<QGridLayout *>(Layout)) {
    Grid->setHorizontalSpacing(S.Horizontal);
    Grid->setVerticalSpacing(S.Vertical);
  } else if (auto *Form = qobject_cast<QFormLayout *>(Layout)) {
    Form->setHorizontalSpacing(S.Horizontal);
    Form->setVerticalSpacing(S.Vertical);
  } else {
    Layout->setSpacing(S.Horizontal);
  }
}

// Lets the panel lay itself out as a shown window does, and asks its hints.
void LayOut(OrvelPanel *Panel) {
  Panel->sizeHint();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

struct TProgramCase {
  const char *Name;
  TSpacing Set;
};
void PrintTo(const TProgramCase &Case, std::ostream *Out) { *Out << Case.Name; }

class ProgramSpacing : public ::testing::TestWithParam<TProgramCase> {};

// Whatever the program sets on any of the panel's layouts, before labels go
// on, while they are on, or after, reads back as it set it, and the labels
// still get their room.
TEST_P(ProgramSpacing, ReadsBackAsTheProgramSetIt) {
  const TSpacing Set = GetParam().Set;
  OrvelPanel Panel;
  TAddressForm Form(&Panel);
  Panel.setHintLabelWidth(70);
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  for (QLayout *Layout : Form.Layouts()) {
    const TSpacing Before = SpacingOf(Layout);
    Panel.setHintAsLabel(true);
    LayOut(&Panel);
    EXPECT_EQ(SpacingOf(Layout), Before) << Layout->metaObject()->className();
    SetSpacing(Layout, Set);
    LayOut(&Panel);
    EXPECT_EQ(SpacingOf(Layout), Set) << Layout->metaObject()->className();
    Panel.setHintAsLabel(false);
    LayOut(&Panel);
    EXPECT_EQ(SpacingOf(Layout), Set) << Layout->metaObject()->className();
    Panel.setHintAsLabel(true);
    LayOut(&Panel);
    EXPECT_EQ(SpacingOf(Layout), Set) << Layout->metaObject()->className();
    ExpectBandsClear(&Panel, Form.Labelled(), Layout->metaObject()->className());
    SetSpacing(Layout, Before);
    Panel.setHintAsLabel(false);
  }
}

INSTANTIATE_TEST_SUITE_P(All, ProgramSpacing,
                         ::testing::Values(TProgramCase{"Small", {QMargins(1, 2, 3, 4), 10, 10}},
                                           TProgramCase{"None", {QMargins(), 0, 0}}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// The largest margins and spacing a .ui file can give, on a box and a form
// inside it, read back as they are with labels on and off. (Qt's own grid
// loops for ever on its size with them, and a shown window with them
// does too: the panel's hints are what is asked here.)
TEST(LargestProgramSpacing, ReadsBackAsItIs) {
  OrvelPanel Panel;
  auto *Top = new QVBoxLayout(&Panel);
  Top->addWidget(Field<QLineEdit>("Name:"));
  auto *Form = new QFormLayout;
  Top->addLayout(Form);
  Form->addRow(Field<QLineEdit>("Phone:"));
  Form->addRow(QStringLiteral("Email:"), new QLineEdit);
  const TSpacing Largest{QMargins(INT_MAX, INT_MAX, INT_MAX, INT_MAX), INT_MAX, INT_MAX};
  for (QLayout *Layout : {static_cast<QLayout *>(Top), static_cast<QLayout *>(Form)}) SetSpacing(Layout, Largest);
  Panel.setHintLabelWidth(32767);
  Panel.setHintInterSpace(32767);
  for (OrvelPanel::LabelPosition Position : {OrvelPanel::Left, OrvelPanel::Below}) {
    Panel.setHintLabelPosition(Position);
    for (bool On : {true, false}) {
      Panel.setHintAsLabel(On);
      LayOut(&Panel);
      Panel.minimumSizeHint();
      EXPECT_EQ(SpacingOf(Top), Largest) << On;
      EXPECT_EQ(SpacingOf(Form), Largest) << On;
    }
  }
}

// A layout whose items the panel cannot give room one by one (a stack of
// pages) gets it in its margins: a side the program sets while labels are on
// is the program's from then on, and labels off give back exactly what it
// set, up to the largest margins.
TEST(ProgramSpacingOfAStack, SidesSetWhileLabelledAreTheProgramsOwn) {
  for (const int Set : {11, INT_MAX}) {
    OrvelPanel Panel;
    auto *Stack = new QStackedLayout(&Panel);
    Stack->addWidget(Field<QLineEdit>("Name:"));
    Stack->setContentsMargins(5, 5, 5, 5);
    Panel.setHintAsLabel(true);
    Panel.setHintLabelWidth(80);
    LayOut(&Panel);
    EXPECT_EQ(Stack->contentsMargins(), QMargins(85, 5, 5, 5));
    Stack->setContentsMargins(Set, 7, 5, 5);
    LayOut(&Panel);
    EXPECT_EQ(Stack->contentsMargins(), QMargins(Set == INT_MAX ? INT_MAX : Set + 80, 7, 5, 5));
    Panel.setHintAsLabel(false);
    LayOut(&Panel);
    EXPECT_EQ(Stack->contentsMargins(), QMargins(Set, 7, 5, 5));
  }
}

// A box laid out right to left still puts its fields side by side: each
// gets its room across, none down.
TEST(QtLayoutRoom, RightToLeftBoxGetsRoomAcross) {
  OrvelPanel Panel;
  auto *Box = new QBoxLayout(QBoxLayout::RightToLeft, &Panel);
  QLineEdit *First = Field<QLineEdit>("First:"), *Second = Field<QLineEdit>("Second:");
  Box->addWidget(First);
  Box->addWidget(Second);
  const QSize Bare = Panel.sizeHint();
  Panel.setHintLabelWidth(80);
  Panel.setHintAsLabel(true);
  EXPECT_EQ(Panel.sizeHint(), Bare + QSize(2 * 80, 0));
  Panel.resize(Panel.sizeHint());
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  ExpectBandsClear(&Panel, {First, Second}, "right to left");
}

// A field the program moves to another place, asked for the size at once,
// before any event runs: the room is that of a panel built so.
TEST(QtLayoutRoom, FieldMovedAtOnceHasItsNewRoom) {
  const auto Built = [](bool Moved) {
    auto *Panel = new OrvelPanel;
    Panel->setHintAsLabel(true);
    auto *Grid = new QGridLayout(Panel);
    QLineEdit *First = Field<QLineEdit>("First:"), *Second = Field<QLineEdit>("A longer label:");
    Grid->addWidget(First, 0, 0);
    Grid->addWidget(Second, Moved ? 1 : 0, Moved ? 0 : 1);
    if (Moved) {
      Panel->sizeHint();
      Grid->removeWidget(Second);
      Grid->addWidget(Second, 0, 1);
    }
    return std::unique_ptr<OrvelPanel>(Panel);
  };
  EXPECT_EQ(Built(true)->sizeHint(), Built(false)->sizeHint());
  EXPECT_EQ(Built(true)->minimumSizeHint(), Built(false)->minimumSizeHint());
}

// A label aligned away from its field keeps an inter-space from both ends of
// its band, one aligned towards it only from the field: the room follows the
// alignment as it changes.
TEST(QtLayoutRoom, RoomFollowsTheAlignment) {
  OrvelPanel Panel;
  auto *Box = new QVBoxLayout(&Panel);
  Box->addWidget(Field<QLineEdit>("Field:"));
  Panel.setHintAsLabel(true);
  Panel.setHintInterSpace(7);
  Panel.setHintLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const QSize Towards = Panel.sizeHint();
  Panel.setHintLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(Panel.sizeHint(), Towards + QSize(7, 0));
  Panel.setHintLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(Panel.sizeHint(), Towards);
}

// The size hint asked as soon as the layouts are built, before any event
// runs, already holds the room, for a field at any depth.
TEST(QtLayoutRoom, SizeHintAskedAtOnceHoldsTheRoom) {
  OrvelPanel Bare, Labelled;
  Labelled.setHintAsLabel(true);
  Labelled.setHintLabelWidth(60);
  for (OrvelPanel *Panel : {&Bare, &Labelled}) {
    auto *Top = new QVBoxLayout(Panel);
    auto *Row = new QHBoxLayout;
    Top->addLayout(Row);
    Row->addWidget(Field<QLineEdit>("Deep:"));
  }
  EXPECT_EQ(Labelled.sizeHint(), Bare.sizeHint() + QSize(60, 0));
  EXPECT_EQ(Labelled.minimumSizeHint(), Bare.minimumSizeHint() + QSize(60, 0));
}

// Fields that are not labelled (no label text, hidden, a QLabel's buddy in a
// form layout, whose tool tip is then help) take no room: the form's own
// labels stay where the form puts them.
TEST(QtLayoutRoom, UnlabelledFieldsTakeNoRoom) {
  OrvelPanel Bare, Labelled;
  Labelled.setHintAsLabel(true);
  Labelled.setHintLabelWidth(60);
  QList<QFormLayout *> Forms;
  for (OrvelPanel *Panel : {&Bare, &Labelled}) {
    auto *Top = new QHBoxLayout(Panel);
    Top->addWidget(new QLineEdit);
    Top->addWidget(new QCheckBox(QStringLiteral("Subscribe")));
    QLineEdit *Hidden = Field<QLineEdit>("Hidden:");
    Top->addWidget(Hidden);
    Hidden->hide();
    auto *Form = new QFormLayout;
    Form->setLabelAlignment(Qt::AlignRight);  // each label ends where the spacing starts
    Top->addLayout(Form);
    Form->addRow(QStringLiteral("&Name:"), Field<QLineEdit>("Enter your full name"));
    Form->addRow(QStringLiteral("&Age:"), Field<QSpinBox>("In whole years"));
    Forms << Form;
  }
  Labelled.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Labelled));
  EXPECT_EQ(Labelled.sizeHint(), Bare.sizeHint());
  for (int Row = 0; Row < 2; ++Row) {
    QWidget *Label = Forms[1]->itemAt(Row, QFormLayout::LabelRole)->widget();
    QWidget *Field = Forms[1]->itemAt(Row, QFormLayout::FieldRole)->widget();
    EXPECT_FALSE(Labelled.isLabelled(Field)) << Row;
    EXPECT_EQ(Field->x() - Label->geometry().right() - 1, Forms[1]->horizontalSpacing()) << Row;
  }
}

// A dialog made with the panel as its parent is a window of its own, not a
// field: it has no label, whatever its tool tip.
TEST(QtLayoutRoom, ChildWindowIsNotLabelled) {
  OrvelPanel Panel;
  Panel.setHintAsLabel(true);
  Panel.setHintLabelWidth(60);
  Panel.resize(200, 100);
  auto *Dialog = new QDialog(&Panel);
  Dialog->setToolTip(QStringLiteral("Dialog:"));
  Dialog->setGeometry(100, 10, 80, 40);
  Dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog));
  EXPECT_FALSE(Panel.isLabelled(Dialog));
  EXPECT_TRUE(Panel.labelRect(Dialog).isEmpty());
  QImage Labelled(Panel.size(), QImage::Format_RGB32), Unlabelled(Panel.size(), QImage::Format_RGB32);
  Panel.render(&Labelled);
  Panel.setHintAsLabel(false);
  Panel.render(&Unlabelled);
  EXPECT_EQ(Labelled, Unlabelled);
}

// The nested form shown as a window: at its size hint and at 1.5 times it,
// in both directions, the screen holds what a fresh render of it gives, so
// the bands the layouts made room for are painted where they are.
TEST(QtLayoutRoom, ShownNestedFormShowsAFreshRender) {
  for (Qt::LayoutDirection Direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    OrvelPanel Panel;
    Panel.setLayoutDirection(Direction);
    Panel.setHintAsLabel(true);
    const TAddressForm Form(&Panel);
    for (QWidget *Child : Panel.findChildren<QWidget *>()) Child->setFocusPolicy(Qt::NoFocus);  // no blinking cursor
    Panel.resize(Panel.sizeHint());
    Panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
    const std::string Where = Direction == Qt::LeftToRight ? "left to right" : "right to left";
    EXPECT_TRUE(TestSupport::SameImage(TestSupport::OnScreen(&Panel), TestSupport::Grab(&Panel))) << Where;
    ExpectBandsClear(&Panel, Form.Labelled(), Where);
    Panel.resize(Panel.sizeHint() * 3 / 2);
    EXPECT_TRUE(TestSupport::SameImage(TestSupport::OnScreen(&Panel), TestSupport::Grab(&Panel))) << Where << ", 1.5x";
    ExpectBandsClear(&Panel, Form.Labelled(), Where + ", 1.5x");
  }
}

}  // namespace

namespace {

// A shown window whose panel holds fields in a group box, in a plain widget
// inside it, and in a panel of its own inside the group box.
class NestedFields : public ::testing::Test {
protected:
  NestedFields() {
    Panel.setHintAsLabel(true);
    auto *Top = new QVBoxLayout(&Panel);
    Top->addWidget(Name = Field<QLineEdit>("&Name:"));
    Group = new QGroupBox(QStringLiteral("Address"));
    Top->addWidget(Group);
    auto *Rows = new QVBoxLayout(Group);
    Rows->addWidget(Street = Field<QLineEdit>("&Street:"));
    Plain = new QWidget;
    Rows->addWidget(Plain);
    (new QHBoxLayout(Plain))->addWidget(Zip = Field<QSpinBox>("&Zip:"));
    Inner = new OrvelPanel;
    Inner->setHintAsLabel(true);
    Rows->addWidget(Inner);
    (new QVBoxLayout(Inner))->addWidget(Own = Field<QLineEdit>("Own:"));
  }

  static void Settle() {
    for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
  }

  OrvelPanel Panel;
  QGroupBox *Group;
  QWidget *Plain;
  OrvelPanel *Inner;
  QLineEdit *Name, *Street, *Own;
  QSpinBox *Zip;
};

QString AccessibleName(QWidget *Widget) {
  QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Widget);
  return Interface ? Interface->text(QAccessible::Name) : QString();
}

// A field in a container, at any depth, is labelled as a child of the panel
// is: its label, its room, its key and its name; one in a panel inside is
// that panel's.
TEST_F(NestedFields, AreLabelledAsDirectChildrenAre) {
  Panel.show();
  QApplication::setActiveWindow(&Panel);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Panel));
  Settle();
  for (QWidget *Field : {static_cast<QWidget *>(Street), static_cast<QWidget *>(Zip)}) {
    EXPECT_TRUE(Panel.isLabelled(Field)) << Panel.labelText(Field).toStdString();
    const QRect Band = Panel.labelRect(Field);
    EXPECT_FALSE(Band.isEmpty());
    // Its container gave it the room: the band lies inside it, clear of the field.
    const QRect Host(Field->parentWidget()->mapTo(&Panel, QPoint(0, 0)), Field->parentWidget()->size());
    EXPECT_TRUE(Host.contains(Band));
    EXPECT_FALSE(Band.intersects(QRect(Field->mapTo(&Panel, QPoint(0, 0)), Field->size())));
  }
  EXPECT_FALSE(Panel.isLabelled(Own));
  EXPECT_FALSE(Panel.isLabelled(Group));
  EXPECT_FALSE(Panel.isLabelled(Plain));
  EXPECT_TRUE(Inner->isLabelled(Own));
  QTest::keyClick(&Panel, Qt::Key_Z, Qt::AltModifier);
  EXPECT_TRUE(Zip->hasFocus());
  QTest::keyClick(&Panel, Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(Street->hasFocus());
  TestSupport::TScreenReader Reader;
  EXPECT_EQ(AccessibleName(Zip), QStringLiteral("Zip:"));
  QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Street);
  ASSERT_NE(Interface, nullptr);
  // Qt relates a group box's children to the group box's title as well.
  QList<QAccessibleInterface *> Labels;
  for (const auto &[Label, Kind] : Interface->relations(QAccessible::Label))
    if (Label->object() != Group) Labels << Label;
  ASSERT_EQ(Labels.size(), 1);
  EXPECT_EQ(Labels[0]->text(QAccessible::Name), QStringLiteral("Street:"));
  EXPECT_EQ(Labels[0]->rect(), Panel.labelRect(Street).translated(Panel.mapToGlobal(QPoint(0, 0))));
}

// Containers and fields that come, go, hide and show while the window shows:
// the labels follow, and the screen holds what a fresh render gives.
TEST_F(NestedFields, FollowContainersThatChange) {
  for (QWidget *Child : Panel.findChildren<QWidget *>()) Child->setFocusPolicy(Qt::NoFocus);  // no blinking cursor
  Panel.resize(500, 400);  // room to grow: the window keeps its size
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  const auto Shows = [this](const char *When) {
    // The screen first: it lets the pending layout and paints run.
    const QImage Screen = TestSupport::OnScreen(&Panel);
    const QImage Fresh = TestSupport::Grab(&Panel);
    EXPECT_TRUE(TestSupport::SameImage(Screen, Fresh)) << When;
  };
  Shows("shown");
  // A field added later to the shown container.
  QLineEdit *City = Field<QLineEdit>("City:");
  City->setFocusPolicy(Qt::NoFocus);
  Plain->layout()->addWidget(City);
  Settle();
  EXPECT_TRUE(Panel.isLabelled(City));
  EXPECT_FALSE(Panel.labelRect(City).intersects(QRect(Zip->mapTo(&Panel, QPoint(0, 0)), Zip->size())));
  Shows("a field added");
  City->setToolTip(QStringLiteral("Town or city:"));
  Shows("a label changed");
  // The container hidden: its fields are not labelled, nor named.
  Plain->hide();
  EXPECT_FALSE(Panel.isLabelled(Zip));
  Shows("the container hidden");
  Plain->show();
  EXPECT_TRUE(Panel.isLabelled(Zip));
  Shows("the container shown again");
  // The group box taken off the panel takes its fields' labels and keys with it.
  QWidget Elsewhere;
  Group->setParent(&Elsewhere);
  EXPECT_FALSE(Panel.isLabelled(Street));
  EXPECT_FALSE(Panel.isLabelled(Zip));
  QTest::keyClick(&Panel, Qt::Key_Z, Qt::AltModifier);
  EXPECT_FALSE(Zip->hasFocus());
  Shows("the group box gone");
  // Put back, with a field added to it meanwhile.
  QLineEdit *Floor = Field<QLineEdit>("Floor:");
  Floor->setFocusPolicy(Qt::NoFocus);
  Group->layout()->addWidget(Floor);
  Panel.layout()->addWidget(Group);
  Group->show();
  Settle();
  EXPECT_TRUE(Panel.isLabelled(Floor));
  EXPECT_TRUE(Panel.isLabelled(Zip));
  Shows("the group box back");
}

}  // namespace

namespace {

struct TKeptCase {
  const char *Name;
  OrvelPanel::LabelPosition Position;
  // Builds the layout on the panel; gives the check of what it must keep,
  // run with labels on, after they came on while shown.
  std::function<std::function<void()>(OrvelPanel *)> Build;
};
void PrintTo(const TKeptCase &Case, std::ostream *Out) { *Out << Case.Name; }

class RoomItemKeeps : public ::testing::TestWithParam<TKeptCase> {};

// What the layout says of a field it holds stays true once the field is put
// in a room item: its stretch, span, alignment, fixed or largest size and
// height for its width; and a change in a layout inside reaches the room.
TEST_P(RoomItemKeeps, WhatTheLayoutSaysOfTheField) {
  OrvelPanel Panel;
  Panel.setHintLabelPosition(GetParam().Position);
  const std::function<void()> Check = GetParam().Build(&Panel);
  Panel.resize(600, 400);
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  Panel.setHintAsLabel(true);
  LayOut(&Panel);
  Check();
}

const TKeptCase KeptCases[] = {
    {"BoxStretch", OrvelPanel::Left,
     [](OrvelPanel *Panel) -> std::function<void()> {
       auto *Row = new QHBoxLayout(Panel);
       QLineEdit *Narrow = Field<QLineEdit>("A:"), *Wide = Field<QLineEdit>("B:");
       Row->addWidget(Narrow, 1);
       Row->addWidget(Wide, 3);
       return [=] {
         EXPECT_EQ(Row->stretch(0), 1);
         EXPECT_EQ(Row->stretch(1), 3);
         EXPECT_GT(Wide->width(), 2 * Narrow->width());
       };
     }},
    {"GridSpanAndAlignment", OrvelPanel::Left,
     [](OrvelPanel *Panel) -> std::function<void()> {
       auto *Grid = new QGridLayout(Panel);
       QLineEdit *Wide = Field<QLineEdit>("Wide:"), *Right = Field<QLineEdit>("Right:");
       Right->setFixedWidth(50);
       Grid->addWidget(Field<QLineEdit>("One:"), 0, 0);
       Grid->addWidget(Field<QLineEdit>("Two:"), 0, 1);
       Grid->addWidget(Wide, 1, 0, 1, 2);
       Grid->addWidget(Right, 2, 0, 1, 2, Qt::AlignRight);
       return [=] {
         int Row, Column, Rows, Columns;
         Grid->getItemPosition(Grid->indexOf(Wide), &Row, &Column, &Rows, &Columns);
         EXPECT_EQ(QList<int>({Row, Column, Rows, Columns}), QList<int>({1, 0, 1, 2}));
         EXPECT_EQ(Grid->itemAtPosition(2, 0)->alignment(), Qt::AlignRight);
         EXPECT_EQ(Right->geometry().right(), Wide->geometry().right());
         EXPECT_GT(Wide->width(), Grid->cellRect(0, 1).width());
       };
     }},
    {"FixedAndLargestWidths", OrvelPanel::Left,
     [](OrvelPanel *Panel) -> std::function<void()> {
       auto *Column = new QVBoxLayout(Panel);
       QLineEdit *Fixed = Field<QLineEdit>("Fixed:"), *Capped = Field<QLineEdit>("Capped:");
       Fixed->setFixedWidth(60);
       Capped->setMaximumWidth(90);
       Column->addWidget(Fixed);
       Column->addWidget(Capped);
       return [=] {
         EXPECT_EQ(Fixed->width(), 60);
         EXPECT_EQ(Capped->width(), 90);
         EXPECT_FALSE(Panel->labelRect(Fixed).intersects(Fixed->geometry()));
       };
     }},
    {"HeightForWidthAbove", OrvelPanel::Above,
     [](OrvelPanel *Panel) -> std::function<void()> {
       auto *Column = new QVBoxLayout(Panel);
       auto *Notes = new QLabel(QStringLiteral("A long note that wraps at the width it is given, line after line."));
       Notes->setWordWrap(true);
       Notes->setProperty("hintLabel", QStringLiteral("Notes:"));
       Column->addWidget(Notes);
       Column->addStretch();
       return [=] {
         EXPECT_EQ(Notes->height(), Notes->heightForWidth(Notes->width()));
         EXPECT_GE(Notes->y() - Panel->labelRect(Notes).bottom(), Panel->hintInterSpace());
         // Narrower, the note takes more lines and the panel grows to hold them.
         const int Before = Panel->layout()->totalHeightForWidth(600);
         EXPECT_GT(Panel->layout()->totalHeightForWidth(200), Before);
       };
     }},
    {"HeightForWidthWrappingLongRows", OrvelPanel::Left,
     [](OrvelPanel *Panel) -> std::function<void()> {
       Panel->setRowWrapPolicy(OrvelPanel::WrapLongRows);
       auto *Column = new QVBoxLayout(Panel);
       auto *Notes = new QLabel(QStringLiteral("A long note that wraps at the width it is given, line after line."));
       Notes->setWordWrap(true);
       Notes->setMinimumWidth(60);
       Notes->setProperty("hintLabel", QStringLiteral("Notes for the courier:"));
       Column->addWidget(Notes);
       Column->addStretch();
       return [=] {
         // Wide, the label lies beside the note; at the least width, above it.
         EXPECT_EQ(Notes->height(), Notes->heightForWidth(Notes->width()));
         EXPECT_LT(Panel->labelRect(Notes).right(), Notes->x());
         Panel->resize(Panel->minimumSizeHint().width(), 400);
         LayOut(Panel);
         EXPECT_EQ(Notes->height(), Notes->heightForWidth(Notes->width()));
         EXPECT_GE(Notes->y() - Panel->labelRect(Notes).bottom(), Panel->hintInterSpace());
         EXPECT_GT(Panel->layout()->totalHeightForWidth(Panel->width()), Panel->layout()->totalHeightForWidth(600));
       };
     }},
    {"InnerLayoutInvalidated", OrvelPanel::Left,
     [](OrvelPanel *Panel) -> std::function<void()> {
       auto *Top = new QVBoxLayout(Panel);
       auto *Inner = new QHBoxLayout;
       Top->addLayout(Inner);
       QLineEdit *Deep = Field<QLineEdit>("Deep:");
       Inner->addWidget(Deep);
       return [=] {
         const int Before = Deep->x();
         Deep->setToolTip(QStringLiteral("A much deeper label:"));
         LayOut(Panel);
         EXPECT_GT(Deep->x(), Before);
         EXPECT_FALSE(Panel->labelRect(Deep).intersects(Deep->geometry()));
         EXPECT_GE(Panel->labelRect(Deep).left(), Panel->contentsRect().left());
       };
     }},
};

INSTANTIATE_TEST_SUITE_P(All, RoomItemKeeps, ::testing::ValuesIn(KeptCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
