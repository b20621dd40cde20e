// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Dialogs.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The font dialog as the demo fills it, driven by the test as a user would.
// Whatever a check finds, each test's dialog is closed, or Execute would never return.
class FontDialogTest : public ::testing::Test {
protected:
  // These seed values are the baseline later checks compare against: a cancelled dialog must leave
  // exactly them, and the typed cases expect size 8 and fsBold wherever the input does not replace
  // them. Change one here and those expectations have to change with it.
  FontDialogTest() {
    Dialog.Font()->SetName(QStringLiteral("MS Sans Serif"));
    Dialog.Font()->SetSize(8);
    Dialog.Font()->SetStyle(fsBold);
    Dialog.Font()->SetColor(clBlack);
  }

  // Looks Name up by object name among the window's children at any depth. The result is null when
  // no child has that name or when it is of another type than T, which
  // EffectsOnlyWithFdEffectsAndSizesWithinTheLimits uses to show that a box is absent.
  template <class T>
  static T *Find(QWidget *Window, const char *Name) {
    return Window->findChild<T *>(QString::fromLatin1(Name));
  }
  // An ASSERT here returns from this helper only, not from the test, so a caller goes on to its
  // next step, such as pressing the button that closes the dialog.
  static void ClickItem(QWidget *Window, const char *List, const QString &Text) {
    auto *Widget = Find<QListWidget>(Window, List);
    ASSERT_NE(Widget, nullptr) << List;
    const QList<QListWidgetItem *> Items = Widget->findItems(Text, Qt::MatchExactly);
    ASSERT_EQ(Items.size(), 1) << List << " " << Text.toStdString();
    // visualItemRect is in viewport coordinates, and an item further down the list can lie outside
    // the visible part. Without scrolling first, the click would miss it.
    Widget->scrollToItem(Items[0]);
    QTest::mouseClick(Widget->viewport(), Qt::LeftButton, {}, Widget->visualItemRect(Items[0]).center());
  }
  // The window must have a button box named Buttons that holds the button Which, as neither lookup
  // is checked here.
  static void Press(QWidget *Window, QDialogButtonBox::StandardButton Which) {
    QTest::mouseClick(Find<QDialogButtonBox>(Window, "Buttons")->button(Which), Qt::LeftButton);
  }
  // The user picks a face, a style, a size, both effects and a colour.
  static void ChooseEverything(QWidget *Window) {
    ClickItem(Window, "FaceList", QStringLiteral("DejaVu Serif"));
    ClickItem(Window, "StyleList", QStringLiteral("Bold Italic"));
    ClickItem(Window, "SizeList", QStringLiteral("12"));
    // A click toggles the box. The seeded style has neither fsUnderline nor fsStrikeOut, so one
    // click each turns both on; a seed that had them would have them turned off.
    QTest::mouseClick(Find<QCheckBox>(Window, "Underline"), Qt::LeftButton);
    QTest::mouseClick(Find<QCheckBox>(Window, "StrikeOut"), Qt::LeftButton);
    auto *Colors = Find<QComboBox>(Window, "ColorBox");
    // The entry is picked by typing its name, so the combo box needs the focus first. Several
    // colour names may share a first letter, which is why the check below confirms where the
    // typing ended.
    Colors->setFocus();
    QTest::keyClicks(Colors, QStringLiteral("Red"));
    ASSERT_EQ(Colors->currentText(), QStringLiteral("Red"));
  }

  TFontDialog Dialog{nullptr};
};

// The callback must be handed over before Execute, because Execute comes back only once the dialog
// is closed, and it is the callback that closes it.
TEST_F(FontDialogTest, AcceptedGivesTheChosenFont) {
  TestSupport::OnNextModal([](QWidget *Window) {
    ChooseEverything(Window);
    Press(Window, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(Dialog.Execute());
  const TFont *Font = Dialog.Font();
  EXPECT_EQ(Font->Name(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(Font->Size(), 12);
  // Bold Italic from the style list supplies the first two flags and the check boxes the other
  // two. Comparing the whole set also catches a flag too many.
  EXPECT_EQ(Font->Style(), TFontStyles(fsBold | fsItalic | fsUnderline | fsStrikeOut));
  EXPECT_EQ(Font->Color(), clRed);
}

// The picks are the same as in the accepted case and only the button differs, so a changed value
// here can come only from Cancel failing to discard them.
TEST_F(FontDialogTest, CancelledLeavesTheFontAsItWas) {
  TestSupport::OnNextModal([](QWidget *Window) {
    ChooseEverything(Window);
    Press(Window, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(Dialog.Execute());
  const TFont *Font = Dialog.Font();
  EXPECT_EQ(Font->Name(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(Font->Size(), 8);
  // At 96 pixels per inch 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
  EXPECT_EQ(Font->Height(), -11);
  EXPECT_EQ(Font->Style(), TFontStyles(fsBold));
  EXPECT_EQ(Font->Color(), clBlack);
}

// The demo's options: the size and style lists open with nothing selected,
// the face its own even where the desktop substitutes it; what the user leaves
// alone stays as it was.
TEST_F(FontDialogTest, ListsOpenUnselectedUnderNoSizeSelAndNoStyleSel) {
  // fdEffects has to stay in the set, since the callback reads ColorBox, which exists only with
  // it.
  Dialog.SetOptions(fdEffects | fdNoSizeSel | fdNoStyleSel);
  Dialog.Font()->SetColor(clWindowText);
  TestSupport::OnNextModal([](QWidget *Window) {
    EXPECT_TRUE(Find<QListWidget>(Window, "SizeList")->selectedItems().isEmpty());
    EXPECT_TRUE(Find<QListWidget>(Window, "StyleList")->selectedItems().isEmpty());
    const QList<QListWidgetItem *> Face = Find<QListWidget>(Window, "FaceList")->selectedItems();
    EXPECT_EQ(Face.size(), 1);
    // EXPECT_EQ above does not stop the callback, so an empty selection must not be indexed. Going
    // on also lets the click on OK below still happen.
    if (!Face.isEmpty()) EXPECT_EQ(Face[0]->text(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Find<QComboBox>(Window, "ColorBox")->currentText(), QStringLiteral("Window Text"));
    // Only the size is chosen. The style list has no selection when OK is pressed, yet the font
    // must come back with fsBold and not with an empty style.
    ClickItem(Window, "SizeList", QStringLiteral("10"));
    Press(Window, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.Font()->Size(), 10);
  EXPECT_EQ(Dialog.Font()->Style(), TFontStyles(fsBold));
  EXPECT_EQ(Dialog.Font()->Name(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(Dialog.Font()->Color(), clWindowText);
}

TEST_F(FontDialogTest, EffectsOnlyWithFdEffectsAndSizesWithinTheLimits) {
  Dialog.SetOptions(fdLimitSize);
  Dialog.SetMinFontSize(10);
  Dialog.SetMaxFontSize(20);
  QStringList Sizes;
  // Sizes is captured by reference, which holds because the callback runs inside Execute, while
  // this test's locals are alive.
  TestSupport::OnNextModal([&](QWidget *Window) {
    EXPECT_EQ(Find<QCheckBox>(Window, "Underline"), nullptr);
    EXPECT_EQ(Find<QComboBox>(Window, "ColorBox"), nullptr);
    const auto *List = Find<QListWidget>(Window, "SizeList");
    for (int I = 0; I < List->count(); ++I) Sizes << List->item(I)->text();
    Press(Window, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(Dialog.Execute());
  // Both limits are inclusive: 10 and 20 are themselves in the list.
  EXPECT_EQ(Sizes, (QStringList{"10", "11", "12", "14", "16", "18", "20"}));
}

// What the user types into the face or the size box, reached with its Alt
// key as a keyboard user would, and accepts with Enter.
struct TypedCase {
  // Also becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char *Name;
  Qt::Key Alt;  // Key_F: the face box, Key_S: the size box
  const char *Typed;
  const char *Face;
  // Expected afterwards; 8, the seeded size, where the input is refused or goes to the face box.
  int Size;
  bool Limited = false;  // fdLimitSize, 10 to 20 points
};

void PrintTo(const TypedCase &C, std::ostream *Out) { *Out << C.Name; }

class TypedFont : public FontDialogTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedFont, ReachesTheChosenFont) {
  const TypedCase &C = GetParam();
  Dialog.SetOptions(fdEffects | fdNoSizeSel | fdNoStyleSel | (C.Limited ? fdLimitSize : TFontDialogOptions()));
  // With 0 for both and no fdLimitSize there is no bound, as the cases 7 and 300 show.
  Dialog.SetMinFontSize(C.Limited ? 10 : 0);
  Dialog.SetMaxFontSize(C.Limited ? 20 : 0);
  TestSupport::OnNextModal([&C](QWidget *Window) {
    QTest::keyClick(TestSupport::KeyTarget(Window), C.Alt, Qt::AltModifier);
    // Asked again because the Alt key has moved the focus; the target before it was another
    // widget.
    QWidget *Box = TestSupport::KeyTarget(Window);
    ASSERT_NE(qobject_cast<QLineEdit *>(Box), nullptr) << "Alt did not reach a box to type into";
    QTest::keyClicks(Box, QString::fromLatin1(C.Typed));
    QTest::keyClick(Box, Qt::Key_Return);
  });
  // Refused input does not keep the dialog open: Enter still accepts, and the old size stays.
  // Typing 30 under the limits 10 to 20 gives 8, even though 8 is itself below the minimum.
  EXPECT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.Font()->Name(), QString::fromLatin1(C.Face));
  EXPECT_EQ(Dialog.Font()->Size(), C.Size);
  EXPECT_EQ(Dialog.Font()->Style(), TFontStyles(fsBold));
}

// A face typed in other case takes the spelling of the listed one, while a face the desktop lacks
// is kept just as typed.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, TypedFont,
    ::testing::Values(TypedCase{"SizeNotInTheList", Qt::Key_S, "13", "MS Sans Serif", 13},
                      TypedCase{"SizeBelowTheList", Qt::Key_S, "7", "MS Sans Serif", 7},
                      TypedCase{"SizeAboveTheList", Qt::Key_S, "300", "MS Sans Serif", 300},
                      TypedCase{"SizeInTheList", Qt::Key_S, "12", "MS Sans Serif", 12},
                      TypedCase{"SizeZeroIsRefused", Qt::Key_S, "0", "MS Sans Serif", 8},
                      TypedCase{"LettersAreRefused", Qt::Key_S, "x", "MS Sans Serif", 8},
                      TypedCase{"SizeWithinTheLimits", Qt::Key_S, "13", "MS Sans Serif", 13, true},
                      TypedCase{"SizePastTheLimits", Qt::Key_S, "30", "MS Sans Serif", 8, true},
                      TypedCase{"FaceInOtherCase", Qt::Key_F, "dejavu serif", "DejaVu Serif", 8},
                      TypedCase{"FaceTheDesktopLacks", Qt::Key_F, "Orvel Test Face", "Orvel Test Face", 8}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Screen readers announce the lists and the boxes by their labels, and the
// colour box names a colour it has no entry for.
TEST_F(FontDialogTest, ListsAreNamedByTheirLabelsAndTheColourByItsName) {
  struct Named {
    const char *Object, *Name;
  };
  const Named Expected[] = {{"FaceList", "Font:"}, {"FaceEdit", "Font:"}, {"StyleList", "Font style:"},
                            {"SizeList", "Size:"}, {"SizeEdit", "Size:"}};
  const std::pair<TColor, const char *> Colours[] = {{clWindowText, "Window Text"},
                                                     {clBtnFace, "Button Face"},
                                                     {RGB(1, 2, 3), "Custom (1, 2, 3)"},
                                                     {clRed, "Red"}};
  // Each colour needs a dialog of its own, so the callback is handed over again before every
  // Execute. Cancel closes each one, and the next round sets its colour afresh.
  for (const auto &Row : Colours) {
    const char *Name = Row.second;
    Dialog.Font()->SetColor(Row.first);
    TestSupport::OnNextModal([&](QWidget *Window) {
      for (const Named &N : Expected) {
        QWidget *Widget = Find<QWidget>(Window, N.Object);
        ASSERT_NE(Widget, nullptr) << N.Object;
        QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Widget);
        ASSERT_NE(Interface, nullptr) << N.Object;
        EXPECT_EQ(Interface->text(QAccessible::Name), QString::fromLatin1(N.Name)) << N.Object;
      }
      EXPECT_EQ(Find<QComboBox>(Window, "ColorBox")->currentText(), QString::fromLatin1(Name));
      Press(Window, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(Dialog.Execute());
  }
}

}  // namespace
