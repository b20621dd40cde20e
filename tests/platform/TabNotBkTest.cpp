// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "FormText.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "StdReg.h"
#include "TabNotBk.h"
#include "TestSupport.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Reads a small form with a three-page notebook from text and compares two views of it: the
// component's own properties and the Qt tab widget behind its handle. Each test starts with Read,
// because Book stays null until then. Tests that look at visibility, tab geometry or user input
// also show the form before checking. TabsOf casts without a check, so it relies on the notebook's
// handle being a QTabWidget.
QTabWidget *TabsOf(const TTabbedNotebook *Book) { return static_cast<QTabWidget *>(Book->Handle()); }

// A notebook read from a stored form, as the demo's: the page index comes
// before the pages, and each page carries a control.
class NotebookTest : public ::testing::Test {
protected:
  // Returns void because ASSERT_NE may only be used in a function that returns nothing.
  void Read(int PageIndex) {
    RegisterStandardClasses();
    // The values are chosen to tell cases apart: a bold form against a regular tab font, and four
    // tabs per row against three pages.
    ReadComponentText(QStringLiteral("object Form1: TForm\n"
                                     "  Font.Style = [fsBold]\n"
                                     "  object TabbedNotebook1: TTabbedNotebook\n"
                                     "    Left = 1\n"
                                     "    Top = 178\n"
                                     "    Width = 400\n"
                                     "    Height = 139\n"
                                     "    PageIndex = %1\n"
                                     "    TabsPerRow = 4\n"
                                     "    TabFont.Color = clRed\n"
                                     "    TabFont.Height = -11\n"
                                     "    TabFont.Name = 'MS Sans Serif'\n"
                                     "    TabFont.Style = []\n"
                                     "    object TabPage1: TTabPage\n"
                                     "      Caption = 'What is it?'\n"
                                     "      object Edit1: TEdit\n"
                                     "        Left = 4\n"
                                     "        Top = 7\n"
                                     "      end\n"
                                     "    end\n"
                                     "    object TabPage2: TTabPage\n"
                                     "      Caption = '&Orvel Panel'\n"
                                     "    end\n"
                                     "    object TabPage3: TTabPage\n"
                                     "      Caption = 'Font 3D'\n"
                                     "    end\n"
                                     "  end\n"
                                     "end\n")
                          .arg(PageIndex),
                      &Form);
    Book = qobject_cast<TTabbedNotebook *>(Form.FindComponent(QStringLiteral("TabbedNotebook1")));
    ASSERT_NE(Book, nullptr);
    // The stored text gives the form no size. The notebook reaches x = 1 + 400 = 401 and y = 178 +
    // 139 = 317, within these bounds.
    Form.SetBounds(0, 0, 487, 323);
  }
  // Index counts from 0 but the stored names count from 1, so Page(2) looks up TabPage3. A
  // component of another type gives null.
  TTabPage *Page(int Index) const {
    return qobject_cast<TTabPage *>(Form.FindComponent(QStringLiteral("TabPage%1").arg(Index + 1)));
  }
  TForm Form{nullptr};
  TTabbedNotebook *Book = nullptr;
};

TEST_F(NotebookTest, PagesAreTabsInOrderAndTheFirstShowsAtStart) {
  Read(0);
  Form.Show();
  QTabWidget *Tabs = TabsOf(Book);
  // The counts are fatal checks, so the indexed lookups below run only when there are three pages.
  ASSERT_EQ(Tabs->count(), 3);
  ASSERT_EQ(Book->PageCount(), 3);
  EXPECT_EQ(Tabs->tabText(0), QStringLiteral("What is it?"));
  EXPECT_EQ(Tabs->tabText(1), QStringLiteral("&Orvel Panel"));
  for (int I = 0; I < 3; ++I) EXPECT_EQ(Book->Pages(I), Page(I)) << I;
  EXPECT_EQ(Tabs->currentIndex(), 0);
  // Qt reports a widget as visible only when its ancestors are shown too, hence the Show above.
  EXPECT_TRUE(Page(0)->Handle()->isVisible());
  EXPECT_FALSE(Page(1)->Handle()->isVisible());
  // Controls on a page show inside it.
  auto *Edit = qobject_cast<TEdit *>(Form.FindComponent(QStringLiteral("Edit1")));
  EXPECT_EQ(Edit->Handle()->parentWidget(), Page(0)->Handle());
  // pos() is relative to the parent widget, so the stored Left and Top come back unchanged.
  EXPECT_EQ(Edit->Handle()->pos(), QPoint(4, 7));
}

TEST_F(NotebookTest, StoredPageIndexTakesEffectOnceItsPageExists) {
  // A QTabWidget makes the first page added current, so a lost index would show up as 0 here.
  Read(2);
  EXPECT_EQ(TabsOf(Book)->currentIndex(), 2);
  EXPECT_EQ(Book->PageIndex(), 2);
}

TEST_F(NotebookTest, UserPicksAPageByClickAndByKey) {
  Read(0);
  Form.Show();
  QTabBar *Bar = TabsOf(Book)->tabBar();
  QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->tabRect(2).center());
  EXPECT_EQ(Book->PageIndex(), 2);
  // The left arrow moves one tab back from the clicked one, from 2 to 1.
  QTest::keyClick(Bar, Qt::Key_Left);
  EXPECT_EQ(Book->PageIndex(), 1);
  EXPECT_TRUE(Page(1)->Handle()->isVisible());
  Book->SetPageIndex(0);
  EXPECT_TRUE(Page(0)->Handle()->isVisible());
  // Page 0 is current by now, so this renames a tab that is not selected.
  Page(1)->SetCaption(QStringLiteral("Renamed"));
  EXPECT_EQ(Bar->tabText(1), QStringLiteral("Renamed"));
}

TEST_F(NotebookTest, TabsShareTheWidthAndUseTheTabFont) {
  Read(0);
  Form.Show();
  QTabBar *Bar = TabsOf(Book)->tabBar();
  // Three tabs of 100 pixels leave a quarter of the width empty: the divisor is the tabs per row,
  // not the page count.
  for (int I = 0; I < 3; ++I) EXPECT_EQ(Bar->tabRect(I).width(), 400 / 4) << I;
  Book->SetTabsPerRow(3);
  // Integer division gives 133.
  EXPECT_EQ(Bar->tabRect(0).width(), 400 / 3);
  // The tabs have their own, regular font and colour; the pages follow the notebook's.
  EXPECT_FALSE(Bar->font().bold());
  EXPECT_EQ(Bar->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_TRUE(Page(0)->Font()->Style().testFlag(fsBold));
  EXPECT_TRUE(Page(0)->Handle()->font().bold());
}

TEST_F(NotebookTest, PagesStoreNoBoundsAndTakeTheNotebooks) {
  Read(0);
  Form.Show();
  Page(0)->SetBounds(50, 50, 10, 10);
  EXPECT_EQ(Page(0)->Handle()->size(), TabsOf(Book)->currentWidget()->size());
  // 300 lies well above the requested width of 10 and leaves room for a frame inside the
  // notebook's 400.
  EXPECT_GT(Page(0)->Width(), 300);
  const QString Text = WriteComponentText(&Form);
  const qsizetype PageAt = Text.indexOf(QStringLiteral("object TabPage1: TTabPage"));
  // Section 0 is the object line itself, so section 1 is the first property written for the page.
  EXPECT_EQ(Text.mid(PageAt).section(QLatin1Char('\n'), 1, 1).trimmed(), QStringLiteral("Caption = 'What is it?'"));
}

}  // namespace
