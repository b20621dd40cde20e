// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The demo as a keyboard user meets it from start-up: where the focus is
// shown, how the radio groups take the focus and the arrow keys, a typed font
// size, and the About box opened from the keyboard.
#include "Orvelabt.h"
#include "Orvelunt.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Both forms made as the program makes them, the main form shown and active.
class DemoByKeyboard : public ::testing::Test {
protected:
  void SetUp() override {
    Application->CreateForm(frmMain);
    Application->CreateForm(AboutBox);
    ASSERT_EQ(Application->MainForm(), frmMain);
    frmMain->Show();
    QApplication::setActiveWindow(frmMain->Handle());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain->Handle(), TestSupport::WaitLimitMs));
  }
  void TearDown() override {
    delete AboutBox;
    AboutBox = nullptr;
    delete frmMain;
    frmMain = nullptr;
  }

  static void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
  }
  static QAbstractButton *Item(TRadioGroup *Group, int Index) {
    return Group->Handle()->findChildren<QAbstractButton *>().value(Index);
  }
};

// Close has the focus at start, and Enter or Space would act on it at once:
// its focus frame shows before any key has been pressed.
TEST_F(DemoByKeyboard, FocusFrameShowsOnCloseFromTheStart) {
  ASSERT_EQ(QApplication::focusWidget(), frmMain->OKBtn->Handle());
  const QImage AtStart = TestSupport::Grab(frmMain->OKBtn->Handle());
  Press(Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), frmMain->OKBtn->Handle());
  const QImage Unfocused = TestSupport::Grab(frmMain->OKBtn->Handle());
  int Differing = 0;
  for (int Y = 0; Y < AtStart.height(); ++Y)
    for (int X = 0; X < AtStart.width(); ++X) Differing += AtStart.pixel(X, Y) != Unfocused.pixel(X, Y);
  // A frame, not a stray pixel: at least the length of the button's shorter side.
  EXPECT_GE(Differing, AtStart.height()) << "the focused Close button looks like an unfocused one";
}

struct ArrowStep {
  const char *Name;
  Qt::Key Key;
  TLabelPos Position;
  qint16 Width;
};

void PrintTo(const ArrowStep &S, std::ostream *Out) { *Out << S.Name; }

const ArrowStep LabelPositionSteps[] = {
    {"DownToRight", Qt::Key_Down, tpRight, 95}, {"DownRoundToAbove", Qt::Key_Down, tpAbove, 40},
    {"DownToBelow", Qt::Key_Down, tpBelow, 40}, {"UpToAbove", Qt::Key_Up, tpAbove, 40},
    {"UpRoundToRight", Qt::Key_Up, tpRight, 95}, {"LeftToLeft", Qt::Key_Left, tpLeft, 95},
};

// Tab reaches the notebook, Right twice turns to "Label Position", Tab goes
// into the "Label Position" group on its selected item, "Left"; then each
// arrow key selects the next or previous item and the panel follows.
TEST_F(DemoByKeyboard, TabLandsOnTheSelectedItemAndArrowsMoveTheLabels) {
  for (int I = 0; I < 4; ++I) Press(Qt::Key_Tab);
  ASSERT_TRUE(frmMain->TabbedNotebook1->Handle()->isAncestorOf(QApplication::focusWidget()));
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Item(frmMain->RadioGroup3, 2)) << "Tab did not land on the selected item";
  for (const ArrowStep &Step : LabelPositionSteps) {
    Press(Step.Key);
    EXPECT_EQ(frmMain->OrvelPanel1->HintLabelPosition(), Step.Position) << Step.Name;
    EXPECT_EQ(frmMain->OrvelPanel1->HintLabelWidth(), Step.Width) << Step.Name;
    EXPECT_EQ(QApplication::focusWidget(), Item(frmMain->RadioGroup3, frmMain->RadioGroup3->ItemIndex())) << Step.Name;
  }
}

// "Font...", then Alt+S to the size box, 13 and Enter: not a size of the
// list, and the panel and its edit boxes get it.
TEST_F(DemoByKeyboard, TypedFontSizeReachesThePanel) {
  frmMain->Button1->SetFocus();
  TestSupport::OnNextModal([](QWidget *Dialog) {
    QTest::keyClick(TestSupport::KeyTarget(Dialog), Qt::Key_S, Qt::AltModifier);
    QWidget *Size = TestSupport::KeyTarget(Dialog);
    ASSERT_EQ(Size->objectName(), QStringLiteral("SizeEdit")) << "Alt+S did not reach the size box";
    QTest::keyClicks(Size, QStringLiteral("13"));
    QTest::keyClick(Size, Qt::Key_Return);
  });
  Press(Qt::Key_Space);
  EXPECT_EQ(frmMain->OrvelPanel1->Font()->Size(), 13);
  EXPECT_EQ(frmMain->Edit1->Font()->Size(), 13);
  EXPECT_EQ(frmMain->OrvelPanel1->Font()->Name(), QStringLiteral("MS Sans Serif"));
}

// "Information" by Space opens the About box as a dialog of the main form,
// for the window manager and for screen readers alike; Enter closes it.
TEST_F(DemoByKeyboard, AboutBoxIsADialogOfTheMainForm) {
  frmMain->Button2->SetFocus();
  bool Opened = false;
  TestSupport::OnNextModal([&Opened](QWidget *Window) {
    Opened = true;
    EXPECT_EQ(Window, AboutBox->Handle());
    ASSERT_NE(Window->windowHandle(), nullptr);
    EXPECT_EQ(Window->windowHandle()->transientParent(), frmMain->Handle()->windowHandle());
    EXPECT_EQ(Window->windowType(), Qt::Dialog);
    QAccessibleInterface *Box = QAccessible::queryAccessibleInterface(Window);
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->role(), QAccessible::Dialog);
    EXPECT_TRUE(Box->state().modal);
    EXPECT_EQ(Box->text(QAccessible::Name), QStringLiteral("About"));
    QTest::keyClick(TestSupport::KeyTarget(Window), Qt::Key_Return);
  });
  Press(Qt::Key_Space);
  EXPECT_TRUE(Opened);
  EXPECT_FALSE(AboutBox->Handle()->isVisible());
  QAccessibleInterface *Main = QAccessible::queryAccessibleInterface(frmMain->Handle());
  ASSERT_NE(Main, nullptr);
  EXPECT_EQ(Main->role(), QAccessible::Window);
  EXPECT_FALSE(Main->state().modal);
  EXPECT_EQ(frmMain->Handle()->windowType(), Qt::Window);
}

}  // namespace
