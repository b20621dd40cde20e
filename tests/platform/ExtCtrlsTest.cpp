// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ExtCtrls.h"
#include "FormText.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "StdReg.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A radio group as the demo's pages hold them, with what OnClick saw.
class RadioGroupTest : public ::testing::Test {
protected:
  // The items are set before the index because SetItemIndex keeps the index within the items there
  // are. The form is shown last, so that the tests find a visible window to click and focus.
  RadioGroupTest() {
    Group->SetParent(&Form);
    Group->SetBounds(7, 10, 104, 92);
    Group->SetCaption(QStringLiteral("Bevel Outer"));
    Group->Items()->SetStrings({QStringLiteral("Lowered"), QStringLiteral("None"), QStringLiteral("Raised")});
    Group->SetItemIndex(1);
    // ItemIndex is read inside the handler, so Seen proves that the new index was already in place
    // when OnClick ran, not just afterwards.
    Group->OnClick = TNotifyEvent([this](TObject *Sender) {
      EXPECT_EQ(Sender, Group);
      Seen.push_back(Group->ItemIndex());
    });
    Form.SetBounds(0, 0, 200, 120);
    Form.Show();
  }
  // Relies on the buttons being found in the order of the items. They are looked up on each call,
  // so the result is still right after SetStrings has changed them.
  QRadioButton *Button(int Index) const { return Group->Handle()->findChildren<QRadioButton *>().at(Index); }
  // Must stay declared before Group: members are initialised in declaration order, and Group's
  // initialiser passes the form as owner.
  TForm Form{nullptr};
  TRadioGroup *Group = new TRadioGroup(&Form);
  std::vector<int> Seen;  // ItemIndex at each OnClick
};

TEST_F(RadioGroupTest, UsersClickSelectsAndRunsOnClickWithTheNewIndex) {
  EXPECT_TRUE(Button(1)->isChecked());
  QTest::mouseClick(Button(2), Qt::LeftButton);
  // The braces give one element of value 2, so this checks both the index and that OnClick ran
  // exactly once.
  EXPECT_EQ(Seen, std::vector<int>{2});
  EXPECT_EQ(Group->ItemIndex(), 2);
  EXPECT_FALSE(Button(1)->isChecked());
  // Clicking the selected item again changes nothing.
  QTest::mouseClick(Button(2), Qt::LeftButton);
  EXPECT_EQ(Seen, std::vector<int>{2});
}

struct ArrowCase {
  const char *Name;
  int Selected;  // ItemIndex before
  int Focused;   // the item with the focus before
  std::vector<Qt::Key> Keys;
  // Empty when the keys must not run OnClick.
  std::vector<int> Seen;  // ItemIndex at each OnClick
  int FocusedAfter;
};

void PrintTo(const ArrowCase &C, std::ostream *Out) { *Out << C.Name; }

class RadioArrows : public RadioGroupTest, public ::testing::WithParamInterface<ArrowCase> {};

// Each arrow key moves the focus to the next or previous item, round the
// ends, selects it and runs OnClick, also when it starts on an unselected item.
TEST_P(RadioArrows, MoveTheSelectionAndRunOnClick) {
  const ArrowCase &C = GetParam();
  // Keyboard focus takes effect only in an active window; without the wait focusWidget could be
  // null when the first key is sent.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.Handle()));
  Group->SetItemIndex(C.Selected);
  // Set after the selection because the two can differ: in OntoTheSelectedItemRunsNothing item 1
  // is selected while item 0 has the focus. Giving a button the focus must not select it.
  Button(C.Focused)->setFocus();
  // The focus widget is asked for anew for each key, since the key before has moved it.
  for (Qt::Key Key : C.Keys) QTest::keyClick(QApplication::focusWidget(), Key);
  EXPECT_EQ(Seen, C.Seen);
  EXPECT_EQ(QApplication::focusWidget(), Button(C.FocusedAfter));
  // The last index OnClick saw is the final one; with no event the starting index must still hold.
  // RightThenLeft sees {2, 1} and so ends on 1.
  const int Now = C.Seen.empty() ? C.Selected : C.Seen.back();
  EXPECT_EQ(Group->ItemIndex(), Now);
  for (int I = 0; I < 3; ++I) EXPECT_EQ(Button(I)->isChecked(), I == Now) << I;
}

// FromAnUnselectedItem starts with the focus on item 0 and nothing selected, so the first Down
// gives 1 and the second 2. In the last case Down moves the focus from 0 to 1, which is already
// selected, so no event is due.
INSTANTIATE_TEST_SUITE_P(
    ExtCtrls, RadioArrows,
    ::testing::Values(ArrowCase{"Up", 1, 1, {Qt::Key_Up}, {0}, 0}, ArrowCase{"Down", 1, 1, {Qt::Key_Down}, {2}, 2},
                      ArrowCase{"DownFromTheLastWrapsToTheFirst", 2, 2, {Qt::Key_Down}, {0}, 0},
                      ArrowCase{"UpFromTheFirstWrapsToTheLast", 0, 0, {Qt::Key_Up}, {2}, 2},
                      ArrowCase{"RightThenLeft", 1, 1, {Qt::Key_Right, Qt::Key_Left}, {2, 1}, 1},
                      ArrowCase{"FromAnUnselectedItem", -1, 0, {Qt::Key_Down, Qt::Key_Down}, {1, 2}, 2},
                      ArrowCase{"OntoTheSelectedItemRunsNothing", 1, 0, {Qt::Key_Down}, {}, 1}),
    [](const auto &Info) { return std::string(Info.param.Name); });

struct TabCase {
  const char *Name;
  int Selected;
  int Lands;  // the item Tab puts the focus on
};

void PrintTo(const TabCase &C, std::ostream *Out) { *Out << C.Name; }

class RadioTab : public RadioGroupTest, public ::testing::WithParamInterface<TabCase> {};

// The group is one stop in the tab order, on its selected item.
TEST_P(RadioTab, LandsOnTheSelectedItemAndLeavesWithTheNextTab) {
  // The edit gives the form a second tab stop. With just two stops, Tab from the edit wraps round
  // to the group, and the next Tab must leave the group again instead of walking through its
  // buttons.
  auto *Edit = new TEdit(&Form);
  Edit->SetParent(&Form);
  Edit->SetBounds(120, 10, 60, 20);
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.Handle()));
  Group->SetItemIndex(GetParam().Selected);
  Edit->SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Button(GetParam().Lands));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Edit->Handle());
  // Going backwards must also reach the selected item and not the last button, which comes just
  // before the edit.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Button(GetParam().Lands));
  // Arriving by Tab only moves the focus. In NoneSelected it lands on item 0, which must neither
  // be selected by that nor run OnClick.
  EXPECT_TRUE(Seen.empty());
}

INSTANTIATE_TEST_SUITE_P(ExtCtrls, RadioTab,
                         ::testing::Values(TabCase{"Second", 1, 1}, TabCase{"Last", 2, 2}, TabCase{"NoneSelected", -1, 0}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(RadioGroupTest, CodeSelectsWithoutOnClick) {
  Group->SetItemIndex(0);
  EXPECT_TRUE(Button(0)->isChecked());
  Group->SetItemIndex(7);  // past the end: the last item
  EXPECT_EQ(Group->ItemIndex(), 2);
  EXPECT_TRUE(Button(2)->isChecked());
  Group->SetItemIndex(-1);
  EXPECT_EQ(Group->ItemIndex(), -1);
  // Qt does not let the checked button of an exclusive group be unchecked on its own, so an
  // ItemIndex of -1 alone would not prove that the buttons were cleared.
  for (int I = 0; I < 3; ++I) EXPECT_FALSE(Button(I)->isChecked()) << I;
  EXPECT_TRUE(Seen.empty());
}

// Index 2 is past the end of the two new items, so the selection moves to the last one, index 1.
TEST_F(RadioGroupTest, NewItemsKeepTheSelectionWhereTheyCan) {
  Group->SetItemIndex(2);
  Group->Items()->SetStrings({QStringLiteral("Only"), QStringLiteral("Two")});
  EXPECT_EQ(Group->ItemIndex(), 1);
  // An ASSERT, because Button indexes this list below. The count also shows that the three old
  // buttons are gone at once, not at some later turn of the event loop.
  ASSERT_EQ(Group->Handle()->findChildren<QRadioButton *>().size(), 2);
  EXPECT_EQ(Button(0)->text(), QStringLiteral("Only"));
  EXPECT_TRUE(Button(1)->isChecked());
  EXPECT_EQ(static_cast<QGroupBox *>(Group->Handle())->title(), QStringLiteral("Bevel Outer"));
}

// The buttons share the client area below the caption in equal rows.
TEST_F(RadioGroupTest, ButtonsFillEqualRowsBelowTheCaption) {
  const QRect Client = Group->Handle()->contentsRect();
  const int Rows = 3, Height = Client.height() / Rows;
  // Pixels that do not divide evenly are split above and below: a height of 71 gives three rows of
  // 23 and leaves 2, so the first row starts 1 pixel down.
  const int Top = Client.top() + (Client.height() % Rows) / 2;
  for (int I = 0; I < Rows; ++I)
    EXPECT_EQ(Button(I)->geometry(), QRect(8, Top + I * Height, 104 - 10, Height)) << I;
  Group->SetColumns(2);
  // Three items in two columns need two rows, so the third button heads the second column at 8 +
  // 94 / 2 = 55.
  EXPECT_EQ(Button(2)->geometry().left(), 8 + (104 - 10) / 2);
  EXPECT_EQ(Button(2)->geometry().top(), Button(0)->geometry().top());
}

struct BoundsCase {
  const char *Name;
  int Count, Columns;
  TRect Area;
  std::vector<TRect> Expected;
  friend void PrintTo(const BoundsCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

// RadioButtonBounds works on plain numbers, so these cases need no form.
class RadioBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(RadioBounds, ShareTheAreaEvenly) {
  const BoundsCase &Case = GetParam();
  EXPECT_EQ(RadioButtonBounds(Case.Count, Case.Columns, Case.Area), Case.Expected);
}

// ColumnsFillTopToBottom has 3 items in 2 columns, hence 2 rows and cells of 50 x 20, with the
// third at the top of the second column. A column count of 0 is taken as 1.
INSTANTIATE_TEST_SUITE_P(
    ExtCtrls, RadioBounds,
    ::testing::Values(
        BoundsCase{"LeftoverSplitAboveAndBelow", 3, 1, Rect(8, 18, 102, 89),
                   {Rect(8, 19, 102, 42), Rect(8, 42, 102, 65), Rect(8, 65, 102, 88)}},
        BoundsCase{"ColumnsFillTopToBottom", 3, 2, Rect(0, 0, 100, 40),
                   {Rect(0, 0, 50, 20), Rect(0, 20, 50, 40), Rect(50, 0, 100, 20)}},
        BoundsCase{"NoItemsNoButtons", 0, 1, Rect(0, 0, 100, 40), {}},
        BoundsCase{"ColumnsBelowOneAreOne", 2, 0, Rect(0, 0, 10, 10), {Rect(0, 0, 10, 5), Rect(0, 5, 10, 10)}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// A stored form gives ItemIndex before Items; the selection must survive that order.
TEST(ExtCtrls, StoredRadioGroupSelectsItsItemIndex) {
  // The reader finds TRadioGroup by its name in the text, so the class has to be registered first.
  RegisterStandardClasses();
  TForm Form(nullptr);
  ReadComponentText(QStringLiteral("object Form1: TForm\n"
                                   "  object RadioGroup1: TRadioGroup\n"
                                   "    ItemIndex = 2\n"
                                   "    Items.Strings = (\n"
                                   "      'Above'\n"
                                   "      'Below'\n"
                                   "      'Left')\n"
                                   "  end\n"
                                   "end\n"),
                    &Form);
  auto *Group = qobject_cast<TRadioGroup *>(Form.FindComponent(QStringLiteral("RadioGroup1")));
  ASSERT_NE(Group, nullptr);
  EXPECT_EQ(Group->ItemIndex(), 2);
  EXPECT_TRUE(Group->Handle()->findChildren<QRadioButton *>().at(2)->isChecked());
}

// A 3 x 2 picture of four distinct colours, as BMP file bytes.
QByteArray SmallBitmap() {
  QImage Image(3, 2, QImage::Format_RGB32);
  const QRgb Colors[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
  // The first row comes out red, green, blue and the second yellow, red, green, so no pixel equals
  // its neighbour beside, above or below, and a shifted or swapped picture shows up.
  for (int Y = 0; Y < 2; ++Y)
    for (int X = 0; X < 3; ++X) Image.setPixel(X, Y, Colors[(X + Y * 3) % 4]);
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  Image.save(&Buffer, "BMP");
  return Bytes;
}

TEST(ExtCtrls, ImageShowsItsPictureStretchedPixelForPixel) {
  TImage Image(nullptr);
  Image.SetBounds(0, 0, 6, 4);
  Image.Picture()->SetData(SmallBitmap());
  const QImage Source = Image.Picture()->Image();
  auto *View = static_cast<QLabel *>(Image.Handle());
  // Without Stretch the picture keeps its own size although the control is 6 x 4.
  EXPECT_EQ(View->pixmap().size(), QSize(3, 2));
  Image.SetStretch(true);
  // Both sides are brought to one format because images of different formats do not compare equal,
  // and a pixmap may use another one than the source.
  EXPECT_EQ(View->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            Source.scaled(6, 4).convertToFormat(QImage::Format_RGB32));
  // Doubling makes each source pixel a 2 x 2 block, so (1, 1) still belongs to (0, 0) and must be
  // its exact colour, not a blend.
  EXPECT_EQ(View->pixmap().toImage().pixel(1, 1), Source.pixel(0, 0));
  // Resizing scales the picture anew, and 9 x 2 shows that its proportions are not kept.
  Image.SetBounds(0, 0, 9, 2);
  EXPECT_EQ(View->pixmap().size(), QSize(9, 2));
}

TEST(ExtCtrls, AutoSizedImageTakesThePicturesSize) {
  TImage Image(nullptr);
  Image.SetAutoSize(true);
  Image.Picture()->SetData(SmallBitmap());
  EXPECT_EQ(Image.BoundsRect(), Rect(0, 0, 3, 2));
  // Data that is no picture must clear the view, not leave the old picture showing.
  Image.Picture()->SetData(QByteArray("no image"));
  EXPECT_TRUE(static_cast<QLabel *>(Image.Handle())->pixmap().isNull());
}

}  // namespace
