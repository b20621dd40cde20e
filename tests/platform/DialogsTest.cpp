#include "Dialogs.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The font dialog as the demo fills it, driven by the test as a user would.
// Whatever a check finds, each test's dialog is closed, or Execute would never return.
class FontDialogTest : public ::testing::Test {
protected:
  FontDialogTest() {
    Dialog.Font()->SetName(QStringLiteral("MS Sans Serif"));
    Dialog.Font()->SetSize(8);
    Dialog.Font()->SetStyle(fsBold);
    Dialog.Font()->SetColor(clBlack);
  }

  template <class T>
  static T *Find(QWidget *Window, const char *Name) {
    return Window->findChild<T *>(QString::fromLatin1(Name));
  }
  static void ClickItem(QWidget *Window, const char *List, const QString &Text) {
    auto *Widget = Find<QListWidget>(Window, List);
    ASSERT_NE(Widget, nullptr) << List;
    const QList<QListWidgetItem *> Items = Widget->findItems(Text, Qt::MatchExactly);
    ASSERT_EQ(Items.size(), 1) << List << " " << Text.toStdString();
    Widget->scrollToItem(Items[0]);
    QTest::mouseClick(Widget->viewport(), Qt::LeftButton, {}, Widget->visualItemRect(Items[0]).center());
  }
  static void Press(QWidget *Window, QDialogButtonBox::StandardButton Which) {
    QTest::mouseClick(Find<QDialogButtonBox>(Window, "Buttons")->button(Which), Qt::LeftButton);
  }
  // The user picks a face, a style, a size, both effects and a colour.
  static void ChooseEverything(QWidget *Window) {
    ClickItem(Window, "FaceList", QStringLiteral("DejaVu Serif"));
    ClickItem(Window, "StyleList", QStringLiteral("Bold Italic"));
    ClickItem(Window, "SizeList", QStringLiteral("12"));
    QTest::mouseClick(Find<QCheckBox>(Window, "Underline"), Qt::LeftButton);
    QTest::mouseClick(Find<QCheckBox>(Window, "StrikeOut"), Qt::LeftButton);
    auto *Colors = Find<QComboBox>(Window, "ColorBox");
    Colors->setFocus();
    QTest::keyClicks(Colors, QStringLiteral("Red"));
    ASSERT_EQ(Colors->currentText(), QStringLiteral("Red"));
  }

  TFontDialog Dialog{nullptr};
};

TEST_F(FontDialogTest, AcceptedGivesTheChosenFont) {
  TestSupport::OnNextModal([](QWidget *Window) {
    ChooseEverything(Window);
    Press(Window, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(Dialog.Execute());
  const TFont *Font = Dialog.Font();
  EXPECT_EQ(Font->Name(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(Font->Size(), 12);
  EXPECT_EQ(Font->Style(), TFontStyles(fsBold | fsItalic | fsUnderline | fsStrikeOut));
  EXPECT_EQ(Font->Color(), clRed);
}

TEST_F(FontDialogTest, CancelledLeavesTheFontAsItWas) {
  TestSupport::OnNextModal([](QWidget *Window) {
    ChooseEverything(Window);
    Press(Window, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(Dialog.Execute());
  const TFont *Font = Dialog.Font();
  EXPECT_EQ(Font->Name(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(Font->Size(), 8);
  EXPECT_EQ(Font->Height(), -11);
  EXPECT_EQ(Font->Style(), TFontStyles(fsBold));
  EXPECT_EQ(Font->Color(), clBlack);
}

// The demo's options: the size and style lists open with nothing selected,
// the face its own even where the desktop substitutes it; what the user leaves
// alone stays as it was.
TEST_F(FontDialogTest, ListsOpenUnselectedUnderNoSizeSelAndNoStyleSel) {
  Dialog.SetOptions(fdEffects | fdNoSizeSel | fdNoStyleSel);
  Dialog.Font()->SetColor(clWindowText);
  TestSupport::OnNextModal([](QWidget *Window) {
    EXPECT_TRUE(Find<QListWidget>(Window, "SizeList")->selectedItems().isEmpty());
    EXPECT_TRUE(Find<QListWidget>(Window, "StyleList")->selectedItems().isEmpty());
    const QList<QListWidgetItem *> Face = Find<QListWidget>(Window, "FaceList")->selectedItems();
    EXPECT_EQ(Face.size(), 1);
    if (!Face.isEmpty()) EXPECT_EQ(Face[0]->text(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Find<QComboBox>(Window, "ColorBox")->currentText(), QStringLiteral("Custom"));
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
  TestSupport::OnNextModal([&](QWidget *Window) {
    EXPECT_EQ(Find<QCheckBox>(Window, "Underline"), nullptr);
    EXPECT_EQ(Find<QComboBox>(Window, "ColorBox"), nullptr);
    const auto *List = Find<QListWidget>(Window, "SizeList");
    for (int I = 0; I < List->count(); ++I) Sizes << List->item(I)->text();
    Press(Window, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(Dialog.Execute());
  EXPECT_EQ(Sizes, (QStringList{"10", "11", "12", "14", "16", "18", "20"}));
}

}  // namespace
