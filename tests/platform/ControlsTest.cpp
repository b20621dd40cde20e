// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ExtCtrls.h"
#include "TestSupport.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <climits>

namespace {

// A non-windowed control, the kind that lists before the windowed ones.
class TTestGraphic : public TGraphicControl {
public:
  explicit TTestGraphic(TComponent *AOwner) : TGraphicControl(AOwner, new QWidget) {}
};

TEST(Controls, ChildrenListNonWindowedFirstEachInInsertionOrder) {
  TPanel Parent(nullptr);
  auto *W1 = new TPanel(&Parent);
  auto *G1 = new TTestGraphic(&Parent);
  auto *W2 = new TPanel(&Parent);
  auto *G2 = new TTestGraphic(&Parent);
  for (TControl *C : std::initializer_list<TControl *>{W1, G1, W2, G2}) C->SetParent(&Parent);
  ASSERT_EQ(Parent.ControlCount(), 4);
  EXPECT_EQ(Parent.Controls(0), G1);
  EXPECT_EQ(Parent.Controls(1), G2);
  EXPECT_EQ(Parent.Controls(2), W1);
  EXPECT_EQ(Parent.Controls(3), W2);
  G1->SetParent(nullptr);
  EXPECT_EQ(Parent.ControlCount(), 3);
  EXPECT_EQ(Parent.Controls(0), G2);
}

TEST(Controls, ChildrenLeaveFromAnywhereAndTheRestKeepTheirOrder) {
  TPanel Parent(nullptr);
  std::vector<TPanel *> C;
  for (int I = 0; I < 6; ++I) {
    C.push_back(new TPanel(&Parent));
    C.back()->SetParent(&Parent);
  }
  C[3]->SetTabOrder(0);  // tab order: 3 0 1 2 4 5
  for (int Leaving : {2, 0, 5}) C[size_t(Leaving)]->SetParent(nullptr);
  ASSERT_EQ(Parent.ControlCount(), 3);
  EXPECT_EQ(Parent.Controls(0), C[1]);
  EXPECT_EQ(Parent.Controls(1), C[3]);
  EXPECT_EQ(Parent.Controls(2), C[4]);
  EXPECT_EQ(C[3]->TabOrder(), 0);
  EXPECT_EQ(C[1]->TabOrder(), 1);
  EXPECT_EQ(C[4]->TabOrder(), 2);
  delete C[3];
  EXPECT_EQ(Parent.Controls(1), C[4]);
  EXPECT_EQ(C[4]->TabOrder(), 1);
}

TEST(Controls, ParentAndOwnerFreeIndependently) {
  auto *Owner = new TComponent(nullptr);
  auto *Parent = new TPanel(nullptr);
  auto *Child = new TPanel(Owner);
  Child->SetParent(Parent);
  QPointer<QWidget> ChildWidget = Child->Handle();
  // The parent frees its child, which leaves its owner's list.
  delete Parent;
  EXPECT_TRUE(ChildWidget.isNull());
  EXPECT_EQ(Owner->ComponentCount(), 0);
  delete Owner;

  // The owner frees the child, which leaves its parent's list.
  auto *Owner2 = new TComponent(nullptr);
  TPanel Parent2(nullptr);
  (new TPanel(Owner2))->SetParent(&Parent2);
  delete Owner2;
  EXPECT_EQ(Parent2.ControlCount(), 0);
}

TEST(Controls, BoundsMapOntoTheWidget) {
  TPanel Parent(nullptr);
  auto *Child = new TPanel(&Parent);
  Child->SetParent(&Parent);
  Child->SetBounds(3, 4, 50, 20);
  EXPECT_EQ(Child->Handle()->geometry(), QRect(3, 4, 50, 20));
  EXPECT_EQ(Child->Handle()->parentWidget(), Parent.Handle());
  EXPECT_EQ(Child->BoundsRect(), Rect(3, 4, 53, 24));
  EXPECT_EQ(Child->ClientRect(), Rect(0, 0, 50, 20));

  // Coordinates are 16-bit: what lies beyond is held at the nearer end, so a
  // control never holds bounds its stored form could not give back.
  Child->SetBounds(100000, INT_MIN, INT_MAX, -32769);
  EXPECT_EQ(Child->BoundsRect(), Rect(32767, -32768, 32767 + 32767, -32768 - 32768));
  Child->SetWidth(40000);
  EXPECT_EQ(Child->Width(), 32767);
}

// Qt may place a child itself; the control's bounds are then where it shows.
struct QtMoveCase {
  const char *Name;
  void (*Move)(TPanel &Parent, TControl *Child);
};

class MovedByQt : public ::testing::TestWithParam<QtMoveCase> {};

TEST_P(MovedByQt, LeftAndTopFollowTheWidget) {
  TPanel Parent(nullptr);
  Parent.SetBounds(0, 0, 200, 100);
  auto *Child = new TPanel(&Parent);
  Child->SetParent(&Parent);
  Child->SetBounds(3, 4, 50, 20);
  Parent.Handle()->show();
  GetParam().Move(Parent, Child);
  const QRect Shown = Child->Handle()->geometry();
  ASSERT_NE(Shown.topLeft(), QPoint(3, 4));
  EXPECT_EQ(Child->BoundsRect(), Rect(Shown.left(), Shown.top(), Shown.right() + 1, Shown.bottom() + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MovedByQt,
    ::testing::Values(QtMoveCase{"move", [](TPanel &, TControl *Child) { Child->Handle()->move(30, 12); }},
                      QtMoveCase{"setGeometry",
                                 [](TPanel &, TControl *Child) { Child->Handle()->setGeometry(40, 25, 60, 30); }},
                      QtMoveCase{"layout",
                                 [](TPanel &Parent, TControl *Child) {
                                   auto *Layout = new QHBoxLayout(Parent.Handle());
                                   Layout->setContentsMargins(17, 9, 0, 0);
                                   Layout->addWidget(Child->Handle(), 0, Qt::AlignLeft | Qt::AlignTop);
                                   Layout->activate();
                                 }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Controls, BoundsBeyondWhatAWidgetTakesStayAsSet) {
  TPanel Parent(nullptr);
  Parent.Handle()->show();
  auto *Child = new TPanel(&Parent);
  Child->SetParent(&Parent);
  // The control holds its bounds at the 16-bit ends; showing the widget does
  // not move them.
  Child->SetBounds(INT_MAX - 5, -INT_MAX, 10, 10);
  Child->Handle()->show();
  EXPECT_EQ(Child->Left(), MaxCoordinate);
  EXPECT_EQ(Child->Top(), MinCoordinate);
}

TEST(Controls, AWidgetWaitsHiddenInItsOwnerUntilTheControlHasAParent) {
  TPanel Owner(nullptr);
  Owner.Handle()->show();
  auto *Child = new TPanel(&Owner);
  EXPECT_FALSE(Child->Handle()->isWindow());
  // Not even when the owner shows again, as a child widget left alone would.
  Owner.Handle()->hide();
  Owner.Handle()->show();
  EXPECT_FALSE(Child->Handle()->isVisible());
  Child->SetParent(&Owner);
  EXPECT_TRUE(Child->Handle()->isVisible());
  // Taken off its parent it is a hidden window again, in the font it showed.
  Owner.Font()->SetHeight(-19);
  Child->SetParent(nullptr);
  EXPECT_FALSE(Child->Handle()->isVisible());
  EXPECT_EQ(Child->Handle()->font().pixelSize(), 19);
  EXPECT_EQ(Child->Font()->Height(), -19);
}

TEST(Controls, FontFollowsTheParentUntilSetOnItsOwn) {
  TPanel Parent(nullptr);
  auto *Follower = new TPanel(&Parent);
  auto *Own = new TPanel(&Parent);
  Follower->SetParent(&Parent);
  Own->SetParent(&Parent);
  Own->Font()->SetName(QStringLiteral("Courier New"));
  EXPECT_FALSE(Own->ParentFont());
  Parent.Font()->SetStyle(fsBold);
  Parent.Font()->SetColor(clRed);
  EXPECT_TRUE(Follower->ParentFont());
  // The follower's widget shows the parent's font with no font object of its own
  // (one is made only when asked for); asked, it is the parent's.
  EXPECT_TRUE(Follower->Handle()->font().bold());
  EXPECT_EQ(Follower->Handle()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(Follower->findChildren<TFont *>(Qt::FindDirectChildrenOnly).isEmpty());
  EXPECT_EQ(Follower->Font()->Style(), TFontStyles(fsBold));
  EXPECT_EQ(Follower->Font()->Color(), clRed);
  EXPECT_EQ(Own->Font()->Style(), TFontStyles());
  Parent.Font()->SetHeight(-17);
  EXPECT_EQ(Follower->Font()->Height(), -17);
  EXPECT_EQ(Follower->Handle()->font().pixelSize(), 17);
}

TEST(Controls, TabOrderMovesWithinTheParent) {
  TPanel Parent(nullptr);
  TWinControl *C[3];
  for (auto *&P : C) {
    P = new TPanel(&Parent);
    P->SetParent(&Parent);
  }
  EXPECT_EQ(C[2]->TabOrder(), 2);
  C[2]->SetTabOrder(0);
  EXPECT_EQ(C[2]->TabOrder(), 0);
  EXPECT_EQ(C[0]->TabOrder(), 1);
  C[0]->SetTabOrder(99);  // clamps to the end
  EXPECT_EQ(C[0]->TabOrder(), 2);
  TPanel Alone(nullptr);
  EXPECT_EQ(Alone.TabOrder(), -1);
}

struct AlignCase {
  const char *Name;
  TAlign Align;
  TRect Expected, AfterResize;
};

class Aligning : public ::testing::TestWithParam<AlignCase> {};

// Aligned children share what is inside the bevels and the border.
TEST_P(Aligning, ChildFillsItsSideOfThePanel) {
  TPanel Parent(nullptr);
  Parent.SetBounds(0, 0, 100, 60);
  Parent.SetBorderWidth(2);  // with the raised outer bevel of 1: an inset of 3
  auto *Child = new TPanel(&Parent);
  Child->SetBounds(40, 40, 10, 10);
  Child->SetParent(&Parent);
  Child->SetAlign(GetParam().Align);
  EXPECT_EQ(Child->BoundsRect(), GetParam().Expected);
  Parent.SetBounds(0, 0, 120, 80);
  EXPECT_EQ(Child->BoundsRect(), GetParam().AfterResize);
}

INSTANTIATE_TEST_SUITE_P(Controls, Aligning,
                         ::testing::Values(AlignCase{"None", alNone, Rect(40, 40, 50, 50), Rect(40, 40, 50, 50)},
                                           AlignCase{"Top", alTop, Rect(3, 3, 97, 13), Rect(3, 3, 117, 13)},
                                           AlignCase{"Bottom", alBottom, Rect(3, 47, 97, 57), Rect(3, 67, 117, 77)},
                                           AlignCase{"Left", alLeft, Rect(3, 3, 13, 57), Rect(3, 3, 13, 77)},
                                           AlignCase{"Right", alRight, Rect(87, 3, 97, 57), Rect(107, 3, 117, 77)},
                                           AlignCase{"Client", alClient, Rect(3, 3, 97, 57), Rect(3, 3, 117, 77)}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Controls, ClickComesFromAMouseReleaseInside) {
  TPanel Panel(nullptr);
  int Clicks = 0;
  Panel.OnClick = TNotifyEvent([&](TObject *Sender) {
    EXPECT_EQ(Sender, &Panel);
    ++Clicks;
  });
  Panel.Handle()->show();
  QTest::mouseClick(Panel.Handle(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(Panel.Handle(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(Clicks, 1);
}

TEST(Controls, HintsPopUpOnlyWhenShownAndAsPlainText) {
  TPanel Parent(nullptr);
  Parent.Handle()->show();
  auto *Child = new TPanel(&Parent);
  Child->SetParent(&Parent);
  Child->SetHint(QStringLiteral("<b>bold</b> & more"));
  auto AskForHint = [&] {
    QToolTip::hideText();
    QHelpEvent Event(QEvent::ToolTip, QPoint(5, 5), Child->Handle()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Child->Handle(), &Event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_TRUE(AskForHint().isEmpty());
  Parent.SetShowHint(true);
  EXPECT_TRUE(Child->ShowHint());
  EXPECT_EQ(AskForHint(), QStringLiteral("<qt>&lt;b&gt;bold&lt;/b&gt; &amp; more</qt>"));
  // Not a tool tip of the widget: that would be read out again as its description.
  EXPECT_TRUE(Child->Handle()->toolTip().isEmpty());
  QToolTip::hideText();
}

}  // namespace
