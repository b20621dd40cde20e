// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The cast is unchecked, so it holds only as long as a label's handle really is a QLabel.
QLabel *LabelWidget(const TLabel &Label) { return static_cast<QLabel *>(Label.Handle()); }

struct CaptionCase {
  const char *Name;
  const char *Caption;
  bool ShowAccelChar;
  const char *Shown;
  // GoogleTest finds this function by its name and prints the row's name with it, instead of the
  // raw bytes of the struct.
  friend void PrintTo(const CaptionCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class LabelCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(LabelCaptions, ShowAsPlainTextWithoutAcceleratorMarks) {
  TLabel Label(nullptr);
  Label.SetShowAccelChar(GetParam().ShowAccelChar);
  Label.SetCaption(QString::fromUtf8(GetParam().Caption));
  EXPECT_EQ(LabelWidget(Label)->text(), QString::fromUtf8(GetParam().Shown));
  EXPECT_EQ(LabelWidget(Label)->textFormat(), Qt::PlainText);
  // Only the widget gets the converted text. The property must give back exactly what was set,
  // marks and line ends included.
  EXPECT_EQ(Label.Caption(), QString::fromUtf8(GetParam().Caption));
}

// In "a&&&b" the first two ampersands give one and the third marks the b, which leaves "a&b". In
// "&amp;" the ampersand is an ordinary mark and goes, so "amp;" stays. Both "\n\r" and "\r\n"
// count as one break.
INSTANTIATE_TEST_SUITE_P(
    StdCtrls, LabelCaptions,
    ::testing::Values(CaptionCase{"DoubleAmpersandIsOne", "Use, copy && change", true, "Use, copy & change"},
                      CaptionCase{"AcceleratorMarkIsHidden", "&File", true, "File"},
                      CaptionCase{"MarkThenDoubleAmpersand", "a&&&b", true, "a&b"},
                      CaptionCase{"TrailingAmpersandStays", "more &", true, "more &"},
                      CaptionCase{"MarkupStaysText", "<b>bold</b> &amp;", true, "<b>bold</b> amp;"},
                      CaptionCase{"LineFeedCarriageReturnBreaksOnce", "one\n\r\n\rtwo\r\nthree", true,
                                  "one\n\ntwo\nthree"},
                      CaptionCase{"AmpersandsAsTheyAreWithoutAccelChar", "Fish && &Chips", false,
                                  "Fish && &Chips"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// What the label draws, not only its text: "A&&B" looks exactly like a plain "A&B".
TEST(StdCtrls, LabelWithDoubleAmpersandDrawsOne) {
  TLabel Label(nullptr);
  Label.SetCaption(QStringLiteral("A&&B"));
  QLabel Reference(QStringLiteral("A&B"));
  Reference.setTextFormat(Qt::PlainText);
  Reference.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Reference.setAutoFillBackground(true);
  // Font and size are copied after the caption is set, since a caption can resize the label. With
  // alignment and background matched as well, only the drawn text can make the two images differ.
  Reference.setFont(Label.Handle()->font());
  Reference.resize(Label.Handle()->size());
  EXPECT_EQ(TestSupport::Grab(Label.Handle()), TestSupport::Grab(&Reference));
}

class LabelSizing : public ::testing::Test {
protected:
  LabelSizing() {
    Label->SetParent(&Panel);
    Label->SetBounds(100, 10, 60, 40);
  }
  // Measures the text apart from the label. The rectangle does not limit the result: with no
  // flags, a width of 0 still gives the text's natural size, while with Qt::TextWordWrap Width is
  // where lines break.
  QRect Extent(const QString &Text, int Width = 0, int Flags = 0) const {
    return QFontMetrics(Label->Font()->Handle()).boundingRect(QRect(0, 0, Width, 0), Flags, Text);
  }
  // Has to stay declared before Label, whose initialiser passes the panel's address.
  TPanel Panel{nullptr};
  TLabel *Label = new TLabel(&Panel);
};

TEST_F(LabelSizing, TakesItsTextsWidthAndHeight) {
  Label->SetCaption(QStringLiteral("Two\n\rlines, the second longer"));
  const QRect Text = Extent(QStringLiteral("Two\nlines, the second longer"));
  // The fixture's 60 x 40 gives way to the size of the text, while the corner at 100, 10 stays.
  // The next check makes sure the widget moved along with the properties.
  EXPECT_EQ(Label->BoundsRect(), Rect(100, 10, 100 + Text.width(), 10 + Text.height()));
  EXPECT_EQ(Label->Handle()->geometry(), QRect(100, 10, Text.width(), Text.height()));
}

TEST_F(LabelSizing, RightJustifiedKeepsItsRightEdge) {
  Label->SetAlignment(taRightJustify);
  Label->SetCaption(QStringLiteral("Right"));
  // The fixture puts the label at 100 with a width of 60, so its right edge is 160. A text 30 wide
  // has to move the left edge to 130.
  EXPECT_EQ(Label->BoundsRect().Right, 160);
  EXPECT_EQ(Label->Width(), Extent(QStringLiteral("Right")).width());
}

TEST_F(LabelSizing, WordWrapKeepsTheWidthAndGrowsTheHeight) {
  Label->SetWordWrap(true);
  const QString Caption = QStringLiteral("Change the Border style of a panel.");
  Label->SetCaption(Caption);
  EXPECT_EQ(Label->Width(), 60);
  EXPECT_EQ(Label->Height(), Extent(Caption, 60, Qt::TextWordWrap).height());
  // Three lines at least, to prove that the text really wrapped. The check above would also hold
  // if both sides measured a single line.
  EXPECT_GE(Label->Height(), 3 * QFontMetrics(Label->Font()->Handle()).height());
}

TEST_F(LabelSizing, FollowsANewFontAndStopsWithoutAutoSize) {
  Label->SetCaption(QStringLiteral("Grows"));
  // Set on the panel, not on the label: the label takes the font from its parent and has to
  // measure its caption again.
  Panel.Font()->SetHeight(-30);
  EXPECT_EQ(Label->Height(), Extent(QStringLiteral("Grows")).height());
  Label->SetAutoSize(false);
  // The bounds are set again because automatic sizing has already changed them. Rect takes edges,
  // so the 60 x 40 at 100, 10 reads 100, 10, 160, 50 below.
  Label->SetBounds(100, 10, 60, 40);
  Label->SetCaption(QStringLiteral("A caption far wider than sixty pixels"));
  EXPECT_EQ(Label->BoundsRect(), Rect(100, 10, 160, 50));
}

TEST(StdCtrls, EditTakesItsParentsFontUntilItHasItsOwn) {
  TForm Form(nullptr);
  Form.Font()->SetStyle(fsBold);
  auto *Panel = new TPanel(&Form);
  Panel->SetParent(&Form);
  Panel->Font()->SetStyle({});  // the panel's own, regular font
  auto *Follower = new TEdit(&Form);
  Follower->SetParent(Panel);
  auto *Own = new TEdit(&Form);
  Own->SetParent(Panel);
  // Changing just the name is enough to give this edit a font of its own, cut off from the panel's
  // in its other attributes too.
  Own->Font()->SetName(QStringLiteral("Courier New"));
  EXPECT_FALSE(Follower->Font()->Style().testFlag(fsBold));

  Panel->Font()->SetHeight(-20);
  EXPECT_TRUE(Follower->ParentFont());
  EXPECT_EQ(Follower->Font()->Height(), -20);
  // A negative height is a size in pixels, so -20 has to reach Qt as pixel size 20.
  EXPECT_EQ(Follower->Handle()->font().pixelSize(), 20);
  EXPECT_FALSE(Own->ParentFont());
  // Still the height from before the panel's change to -20, although only the name was ever set on
  // this edit.
  EXPECT_EQ(Own->Font()->Height(), -11);
}

TEST(StdCtrls, EditTextAndOnChange) {
  TEdit Edit(nullptr);
  QStringList Seen;
  Edit.OnChange = TNotifyEvent([&](TObject *) { Seen << Edit.Text(); });
  Edit.Handle()->show();
  QTest::keyClicks(Edit.Handle(), QStringLiteral("Ab"));
  Edit.SetText(QStringLiteral("set"));
  // One event for each key typed and one for the whole of SetText, and in each the handler already
  // reads the new text.
  EXPECT_EQ(Seen, (QStringList{"A", "Ab", "set"}));
  Edit.SetMaxLength(2);
  Edit.SetText(QStringLiteral("long"));
  EXPECT_EQ(Edit.Text(), QStringLiteral("lo"));

  // Bound late, through the property a stored form writes, on a box already shown and typed in.
  TEdit Late(nullptr);
  Late.Handle()->show();
  QTest::keyClicks(Late.Handle(), QStringLiteral("x"));
  QStringList LateSeen;
  Late.setProperty("OnChange", QVariant::fromValue(TNotifyEvent([&](TObject *) { LateSeen << Late.Text(); })));
  QTest::keyClicks(Late.Handle(), QStringLiteral("y"));
  QTest::keyClick(Late.Handle(), Qt::Key_Backspace);
  EXPECT_EQ(LateSeen, (QStringList{"xy", "x"}));

  // Bound before anything reached the editor, then cut by a shorter limit.
  TEdit Cut(nullptr);
  Cut.SetText(QStringLiteral("abc"));
  int Cuts = 0;
  Cut.OnChange = TNotifyEvent([&](TObject *) { ++Cuts; });
  // Shortening the limit cuts "abc" to "a". That changes the text, so it must raise the event, and
  // just once.
  Cut.SetMaxLength(1);
  EXPECT_EQ(Cut.Text(), QStringLiteral("a"));
  EXPECT_EQ(Cuts, 1);
}

class MemoTest : public ::testing::Test {
protected:
  MemoTest() {
    Memo->SetParent(&Form);
    Next->SetParent(&Form);
  }
  // An unchecked cast, which relies on the memo's handle being a QPlainTextEdit.
  QPlainTextEdit *Editor() const { return static_cast<QPlainTextEdit *>(Memo->Handle()); }
  // Declared before the two controls because their initialisers pass its address.
  TForm Form{nullptr};
  TMemo *Memo = new TMemo(&Form);
  // A second control on the form, so that Tab has somewhere to go when it leaves the memo.
  TEdit *Next = new TEdit(&Form);
};

TEST_F(MemoTest, LinesAreTheTextWithTabsAndTrailingSpaces) {
  const QStringList Lines{QStringLiteral("Name\t- what it is "), QString(), QStringLiteral("\u00B7 dot"), QString()};
  Memo->Lines()->SetStrings(Lines);
  // The lines are joined with no extra line feed at the end. The last, empty line is what gives
  // the text its final "\n", and it counts as the fourth block.
  EXPECT_EQ(Editor()->toPlainText(), Lines.join(u'\n'));
  EXPECT_EQ(Editor()->document()->blockCount(), 4);
  // A tab stop every eight average characters of the memo's font.
  EXPECT_DOUBLE_EQ(Editor()->tabStopDistance(), 8 * QFontMetricsF(Memo->Font()->Handle()).averageCharWidth());
  // The tab distance is in pixels and belongs to one font, so a new font has to set it again.
  Memo->Font()->SetHeight(-20);
  EXPECT_DOUBLE_EQ(Editor()->tabStopDistance(), 8 * QFontMetricsF(Memo->Font()->Handle()).averageCharWidth());
}

TEST_F(MemoTest, UserEditsReachLines) {
  int Changes = 0;
  // Bound before the lines are set, so that SetStrings is counted as well.
  Memo->OnChange = TNotifyEvent([&](TObject *) { ++Changes; });
  Memo->Lines()->SetStrings({QStringLiteral("first")});
  Form.Show();
  // Puts the cursor after "first", so that Return opens a new line below it instead of splitting
  // or pushing down the text.
  Editor()->moveCursor(QTextCursor::End);
  QTest::keyClick(Editor(), Qt::Key_Return);
  QTest::keyClicks(Editor(), QStringLiteral("next"));
  EXPECT_EQ(Memo->Lines()->Strings(), (QStringList{"first", "next"}));
  // One for SetStrings, one for Return and four for the letters of "next".
  EXPECT_EQ(Changes, 6);
}

TEST_F(MemoTest, ReadOnlyMemoPassesTabOnAndKeepsItsText) {
  Memo->Lines()->SetStrings({QStringLiteral("fixed")});
  Memo->SetReadOnly(true);
  Form.SetActiveControl(Memo);
  Form.Show();
  // Focus needs an active window. These two checks are fatal because the key presses below prove
  // nothing unless the memo has the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.Handle()));
  ASSERT_TRUE(Memo->Focused());
  QTest::keyClicks(Editor(), QStringLiteral("typed"));
  // An editor that takes input would normally keep Tab as a character. When read-only it has to
  // let it move the focus on.
  QTest::keyClick(Editor(), Qt::Key_Tab);
  EXPECT_TRUE(Next->Focused());
  EXPECT_EQ(Memo->Lines()->Strings(), QStringList{QStringLiteral("fixed")});
}

TEST_F(MemoTest, ScrollBarsShowAlwaysAndWordWrapTurnsOff) {
  // Wrapping is on in a new memo, so the change below really turns something off.
  EXPECT_EQ(Editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  Memo->SetWordWrap(false);
  EXPECT_EQ(Editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
  struct {
    TScrollStyle Style;
    Qt::ScrollBarPolicy Horizontal, Vertical;
  } const Cases[] = {{ssNone, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
                     {ssHorizontal, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff},
                     {ssVertical, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn},
                     {ssBoth, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOn}};
  // The same memo goes through the styles in turn, so each one also has to undo what the one
  // before switched on.
  for (const auto &Case : Cases) {
    Memo->SetScrollBars(Case.Style);
    EXPECT_EQ(Editor()->horizontalScrollBarPolicy(), Case.Horizontal) << Case.Style;
    EXPECT_EQ(Editor()->verticalScrollBarPolicy(), Case.Vertical) << Case.Style;
  }
}

TEST(StdCtrls, ButtonCaptionAcceleratorClicksIt) {
  TForm Form(nullptr);
  auto *Button = new TButton(&Form);
  Button->SetParent(&Form);
  Button->SetCaption(QStringLiteral("&Font..."));
  auto *Edit = new TEdit(&Form);
  Edit->SetParent(&Form);
  // The edit holds the focus, so Alt+F below can reach the button only through its accelerator and
  // not as a key sent to the button itself.
  Form.SetActiveControl(Edit);
  int Clicks = 0;
  Button->OnClick = TNotifyEvent([&](TObject *Sender) {
    EXPECT_EQ(Sender, Button);
    ++Clicks;
  });
  Form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.Handle()));
  // Unlike a label, the button passes the ampersand on to Qt, which makes the Alt+F shortcut from
  // it.
  EXPECT_EQ(static_cast<QPushButton *>(Button->Handle())->text(), QStringLiteral("&Font..."));
  QTest::keyClick(Edit->Handle(), Qt::Key_F, Qt::AltModifier);
  // A mnemonic presses the button visibly, so the click comes a moment later.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Clicks == 1; }));
  QTest::mouseClick(Button->Handle(), Qt::LeftButton);
  // The accelerator's click plus this one. The mouse click is handled before mouseClick returns,
  // so it needs no waiting.
  EXPECT_EQ(Clicks, 2);
}

}  // namespace
