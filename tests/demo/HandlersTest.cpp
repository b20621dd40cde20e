// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The main form's handlers, driven as a user drives them: radio items
// clicked, the font dialog answered, the About box opened and closed.
#include "DemoForms.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Everything the radio groups change on the panel.
struct TPanelState {
  TBevelCut BevelOuter, BevelInner;
  TLabelPos Position;
  qint16 Width;
  TLabelVPos VPosition;
  TLabelHPos HPosition;
  TLabelFont3D Font3D;
  // Comparing every field means that a handler which also disturbs a property of another group
  // fails the test.
  friend bool operator==(const TPanelState &, const TPanelState &) = default;
  // gtest uses this to print both states when they differ; the enums appear as their ordinals.
  friend std::ostream &operator<<(std::ostream &Out, const TPanelState &S) {
    return Out << "{outer " << int(S.BevelOuter) << ", inner " << int(S.BevelInner) << ", position "
               << int(S.Position) << ", width " << S.Width << ", v " << int(S.VPosition) << ", h "
               << int(S.HPosition) << ", 3D " << int(S.Font3D) << "}";
  }
};

// The values must follow the order of the struct's members. The two bevels share a type, so
// swapping them would still compile.
TPanelState StateOf(const TOrvelPanel *P) {
  return {P->BevelOuter(),         P->BevelInner(),         P->HintLabelPosition(), P->HintLabelWidth(),
          P->HintLabelVPosition(), P->HintLabelHPosition(), P->HintLabelFont3D()};
}

// The panel as the stored form leaves it. LayoutTest.cpp checks the same values in
// PanelStartsAsTheRadioGroupsShow, so a change to the stored form has to be made in both places.
const TPanelState Start = {bvNone, bvNone, tpLeft, 95, tvCenter, thRight, tfNormal};

// The radio button of item Index, as the user sees it.
QAbstractButton *Item(TRadioGroup *Group, int Index) {
  // Relies on the buttons being found in the order of the items. An index past the end gives null;
  // callers pass 0 or more.
  const auto Buttons = Group->Handle()->findChildren<QAbstractButton *>();
  return Index < Buttons.size() ? Buttons[Index] : nullptr;
}

// Clicks another item of the group first, so that every row changes something.
void Choose(TRadioGroup *Group, int Index) {
  // For "Left", item 2 of 4, this clicks item 3 and then item 2; for the last of 3 items the
  // remainder wraps to item 0. Without the detour, a row that equals the starting state would pass
  // even if no handler ran.
  Item(Group, (Index + 1) % Group->Items()->Count())->click();
  Item(Group, Index)->click();
}

struct THandlerRow {
  const char *Name;
  int Group;  // RadioGroupN
  int Index;
  // Turns the starting state into the expected one. The rows of NoMatches leave it empty, so it
  // may be called only for rows of Handlers.
  std::function<void(TPanelState &)> Change;
};

// Results are spelled as enumerators and not computed from Index, so no row depends on the items
// being in the order of the enum. The group 3 rows set two fields, because the handler also
// changes the label width: 40 for above and below, 95 for left and right.
const THandlerRow Handlers[] = {
    {"BevelOuterLowered", 1, 0, [](TPanelState &S) { S.BevelOuter = bvLowered; }},
    {"BevelOuterNone", 1, 1, [](TPanelState &S) { S.BevelOuter = bvNone; }},
    {"BevelOuterRaised", 1, 2, [](TPanelState &S) { S.BevelOuter = bvRaised; }},
    {"BevelInnerLowered", 2, 0, [](TPanelState &S) { S.BevelInner = bvLowered; }},
    {"BevelInnerNone", 2, 1, [](TPanelState &S) { S.BevelInner = bvNone; }},
    {"BevelInnerRaised", 2, 2, [](TPanelState &S) { S.BevelInner = bvRaised; }},
    {"Above", 3, 0, [](TPanelState &S) { S.Position = tpAbove, S.Width = 40; }},
    {"Below", 3, 1, [](TPanelState &S) { S.Position = tpBelow, S.Width = 40; }},
    {"Left", 3, 2, [](TPanelState &S) { S.Position = tpLeft, S.Width = 95; }},
    {"Right", 3, 3, [](TPanelState &S) { S.Position = tpRight, S.Width = 95; }},
    {"VerticalBottom", 4, 0, [](TPanelState &S) { S.VPosition = tvBottom; }},
    {"VerticalCenter", 4, 1, [](TPanelState &S) { S.VPosition = tvCenter; }},
    {"VerticalTop", 4, 2, [](TPanelState &S) { S.VPosition = tvTop; }},
    {"HorizontalLeft", 5, 0, [](TPanelState &S) { S.HPosition = thLeft; }},
    {"HorizontalCenter", 5, 1, [](TPanelState &S) { S.HPosition = thCenter; }},
    {"HorizontalRight", 5, 2, [](TPanelState &S) { S.HPosition = thRight; }},
    {"Normal", 6, 0, [](TPanelState &S) { S.Font3D = tfNormal; }},
    {"InsetLight", 6, 1, [](TPanelState &S) { S.Font3D = tfInsetLight; }},
    {"InsetHeavy", 6, 2, [](TPanelState &S) { S.Font3D = tfInsetHeavy; }},
    {"RaisedLightIsNotOrdinal3", 6, 3, [](TPanelState &S) { S.Font3D = tfRaisedLight; }},
    {"RaisedHeavy", 6, 4, [](TPanelState &S) { S.Font3D = tfRaisedHeavy; }},
    {"Float3D", 6, 5, [](TPanelState &S) { S.Font3D = tfFloat3D; }},
};

class HandlerTest : public DemoTable<THandlerRow> {
protected:
  // Builds the component's name from the number, so 3 finds RadioGroup3; the cast gives null if
  // that component is missing or of another class.
  TRadioGroup *Group(int N) const {
    return qobject_cast<TRadioGroup *>(frmMain->FindComponent(QStringLiteral("RadioGroup%1").arg(N)));
  }
};

TEST_P(HandlerTest, ClickingTheItemSetsThePanel) {
  const THandlerRow &Row = GetParam();
  Choose(Group(Row.Group), Row.Index);
  // The fixture builds new forms for every test, so the panel began at Start and may differ from
  // it only by this row's change.
  TPanelState Expected = Start;
  Row.Change(Expected);
  EXPECT_EQ(StateOf(frmMain->OrvelPanel1), Expected);
}

INSTANTIATE_TEST_SUITE_P(RadioGroups, HandlerTest, ::testing::ValuesIn(Handlers), RowName());

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
  // Qt drops the filter when the counter is destroyed. In the test the counter is a local
  // variable, so it is gone before TearDown deletes the panel.
  explicit PaintCounter(QWidget *Widget) { Widget->installEventFilter(this); }
  int Count = 0;

protected:
  bool eventFilter(QObject *, QEvent *Event) override {
    if (Event->type() == QEvent::Paint) ++Count;
    // False passes the event on, so the widget still paints while being counted.
    return false;
  }
};

// An index that matches no item changes nothing; groups 3 to 6 still repaint
// the panel, 1 and 2 (bevels) leave it alone.
class NoMatchTest : public HandlerTest {};

TEST_P(NoMatchTest, ChangesNothing) {
  const int N = GetParam().Group;
  frmMain->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMain->Handle(), TestSupport::WaitLimitMs));
  TRadioGroup *G = Group(N);
  Choose(G, 0);  // away from the starting state
  const TPanelState Before = StateOf(frmMain->OrvelPanel1);
  // Delivers the repaints that Choose left pending, so that they are not counted as the handler's.
  QApplication::processEvents();
  PaintCounter Paints(frmMain->OrvelPanel1->Handle());

  G->SetItemIndex(-1);
  // There is no item to click for index -1, so the handler is called by its name, such as
  // RadioGroup3Click. The argument type is matched by its spelling, so it has to read as in the
  // handler's declaration.
  QMetaObject::invokeMethod(frmMain, QStringLiteral("RadioGroup%1Click").arg(N).toLatin1().constData(),
                            Q_ARG(TObject *, G));
  // A repaint asked for with an update is only queued; it reaches the counter here.
  QApplication::processEvents();

  EXPECT_EQ(StateOf(frmMain->OrvelPanel1), Before);
  // Only a lower bound is asked of groups 3 to 6, since Qt may merge several requests into one
  // paint or add paints of its own.
  if (N >= 3)
    EXPECT_GE(Paints.Count, 1);
  else
    EXPECT_EQ(Paints.Count, 0);
}

// The test reads Group, and the name labels the row; the -1 only records the index that the test
// itself sets.
const THandlerRow NoMatches[] = {
    {"BevelOuter", 1, -1, {}},    {"BevelInner", 2, -1, {}},         {"LabelPosition", 3, -1, {}},
    {"VerticalPosition", 4, -1, {}}, {"HorizontalPosition", 5, -1, {}}, {"Font3DStyle", 6, -1, {}},
};

INSTANTIATE_TEST_SUITE_P(RadioGroups, NoMatchTest, ::testing::ValuesIn(NoMatches), RowName());

// "Above" makes the bands 40 deep, "Left" 95 again: the start, pixel for pixel.
TEST_F(DemoForms, AboveThenLeftRestoresTheStartingLabels) {
  QWidget *Panel = frmMain->OrvelPanel1->Handle();
  frmMain->Show();
  const QImage Before = TestSupport::Grab(Panel);
  Choose(frmMain->RadioGroup3, 0);
  const QImage Above = TestSupport::Grab(Panel);
  // A single click is enough here: "Above" is selected, so "Left" is already a change.
  Item(frmMain->RadioGroup3, 2)->click();
  const QImage After = TestSupport::Grab(Panel);
  // Shows that the labels really moved; otherwise the comparison after it could pass with nothing
  // having happened.
  EXPECT_NE(Above, Before);
  EXPECT_EQ(After, Before);
}

// Colour, size, name and style of a font, as Button1Click copies them.
struct TFontParts {
  TColor Color;
  int Size;
  QString Name;
  TFontStyles Style;
  friend bool operator==(const TFontParts &, const TFontParts &) = default;
  friend std::ostream &operator<<(std::ostream &Out, const TFontParts &F) {
    return Out << "{" << int(F.Color) << ", " << F.Size << " pt, " << F.Name.toStdString() << ", "
               << int(F.Style) << "}";
  }
};

// Copies the values out of the font, so a snapshot taken before the dialog stays as it was when
// the same TFont changes later.
TFontParts PartsOf(const TFont *F) { return {F->Color(), F->Size(), F->Name(), F->Style()}; }

// Presses the font button and, while the font dialog is open, picks Face,
// Style, Size and Colour by their texts in its lists, then answers with OK or Cancel.
struct TFontChoice {
  QString Face, Style, Size, Colour;
};

void ChooseInFontDialog(const TFontChoice &Choice, QDialogButtonBox::StandardButton Answer) {
  // The answer has to be registered before the click at the end, which opens the dialog and
  // returns only once it is closed. Choice is held by reference, so it must live until then.
  TestSupport::OnNextModal([&Choice, Answer](QWidget *Dialog) {
    // A failed ASSERT returns from this callback only, not from ChooseInFontDialog or the test
    // that called it.
    ASSERT_EQ(Dialog->objectName(), QStringLiteral("FontDialog"));
    for (const auto &[List, Text] : {std::pair{"FaceList", Choice.Face}, std::pair{"StyleList", Choice.Style},
                                     std::pair{"SizeList", Choice.Size}}) {
      auto *Widget = Dialog->findChild<QListWidget *>(QString::fromLatin1(List));
      ASSERT_NE(Widget, nullptr) << List;
      // With an exact match, "Bold" cannot pick a longer style name that merely contains it.
      const auto Items = Widget->findItems(Text, Qt::MatchExactly);
      ASSERT_FALSE(Items.isEmpty()) << List << " offers no " << Text.toStdString();
      Widget->setCurrentItem(Items.first());
    }
    auto *Colours = Dialog->findChild<QComboBox *>(QStringLiteral("ColorBox"));
    ASSERT_NE(Colours, nullptr);
    Colours->setCurrentIndex(Colours->findText(Choice.Colour));
    auto *Buttons = Dialog->findChild<QDialogButtonBox *>(QStringLiteral("Buttons"));
    ASSERT_NE(Buttons, nullptr);
    QTest::mouseClick(Buttons->button(Answer), Qt::LeftButton);
  });
  QTest::mouseClick(frmMain->Button1->Handle(), Qt::LeftButton);
}

const TFontChoice Serif14BoldNavy = {QStringLiteral("DejaVu Serif"), QStringLiteral("Bold"), QStringLiteral("14"),
                                     QStringLiteral("Navy")};

TEST_F(DemoForms, CancellingTheFontDialogKeepsThePanelFont) {
  TFont *Font = frmMain->OrvelPanel1->Font();
  // Each of the four parts is set to something that differs from both the stored font and the
  // choice made in the dialog, so a single part that leaks through shows up.
  Font->SetColor(clMaroon);
  Font->SetSize(12);
  Font->SetName(QStringLiteral("Liberation Mono"));
  Font->SetStyle(TFontStyles(fsItalic | fsUnderline));
  const TFontParts Before = PartsOf(Font);

  ChooseInFontDialog(Serif14BoldNavy, QDialogButtonBox::Cancel);

  EXPECT_EQ(PartsOf(Font), Before);
  // Edit1 takes its parent's font, so it must have followed the four changes above and then stayed
  // there.
  EXPECT_EQ(PartsOf(frmMain->Edit1->Font()), Before);
}

TEST_F(DemoForms, AcceptingTheFontDialogChangesPanelLabelsAndEditBoxes) {
  frmMain->Show();
  QWidget *Panel = frmMain->OrvelPanel1->Handle();
  const QImage Before = TestSupport::Grab(Panel);

  ChooseInFontDialog(Serif14BoldNavy, QDialogButtonBox::Ok);

  const TFontParts Expected = {clNavy, 14, QStringLiteral("DejaVu Serif"), TFontStyles(fsBold)};
  EXPECT_EQ(PartsOf(frmMain->OrvelPanel1->Font()), Expected);
  for (const TEdit *Edit : {frmMain->Edit1, frmMain->Edit2, frmMain->Edit3}) {
    EXPECT_EQ(PartsOf(Edit->Font()), Expected) << Edit->Name().toStdString();
    // Compares the Qt widget's font as well, because the component's font object could be right
    // while the widget still draws with the old one.
    EXPECT_EQ(Edit->Handle()->font(), Edit->Font()->Handle()) << "the edit box shows its font";
  }
  EXPECT_NE(TestSupport::Grab(Panel), Before) << "the labels are drawn in the new font";
}

TEST_F(DemoForms, InformationOpensTheAboutBox) {
  bool Shown = false;
  TestSupport::OnNextModal([&](QWidget *Modal) {
    // Shown starts out false and is set only in this callback, so the test also fails if no modal
    // window opens.
    Shown = Modal == AboutBox->Handle() && AboutBox->Visible();
    QTest::mouseClick(AboutBox->OKButton->Handle(), Qt::LeftButton);
  });
  QTest::mouseClick(frmMain->Button2->Handle(), Qt::LeftButton);
  EXPECT_TRUE(Shown);
  EXPECT_FALSE(AboutBox->Visible());
}

// Every text the About box shows, while it shows.
QStringList AboutTexts() {
  QStringList Texts = {AboutBox->Caption()};
  // Comments has to stay last: the test below compares the last text with that label's caption.
  for (const TLabel *Label : {AboutBox->ProductName, AboutBox->Version, AboutBox->Copyright, AboutBox->Comments})
    Texts << Label->Caption();
  return Texts;
}

// The box shows the same texts each time, OK closing it with mrOk.
TEST_F(DemoForms, AboutBoxShowsTheSameTextsEachTime) {
  QList<QStringList> Seen;
  for (int Time = 0; Time < 2; ++Time) {
    // Registered again on each round, before ShowModal, which does not return until something
    // closes the box.
    TestSupport::OnNextModal([&](QWidget *) {
      Seen << AboutTexts();
      QTest::mouseClick(AboutBox->OKButton->Handle(), Qt::LeftButton);
    });
    EXPECT_EQ(AboutBox->ShowModal(), mrOk);
  }
  ASSERT_EQ(Seen.size(), 2);
  EXPECT_EQ(Seen[0], Seen[1]);
  EXPECT_EQ(Seen[0].last(), AboutBox->Comments->Caption());
}

// FormCreate ran when the box was made; showing it does not run it again.
TEST_F(DemoForms, ShowingTheAboutBoxDoesNotRunFormCreateAgain) {
  EXPECT_FALSE(AboutBox->Comments->Caption().isEmpty());
  // A marker text: FormCreate fills this label, so a second run would overwrite it.
  AboutBox->Comments->SetCaption(QStringLiteral("changed since"));
  for (int Time = 0; Time < 2; ++Time) {
    TestSupport::OnNextModal([](QWidget *Modal) { QTest::keyClick(TestSupport::KeyTarget(Modal), Qt::Key_Return); });
    AboutBox->ShowModal();
  }
  EXPECT_EQ(AboutBox->Comments->Caption(), QStringLiteral("changed since"));
}

// Enter presses OK; the box has no cancel button, so Escape does nothing.
TEST_F(DemoForms, EnterClosesTheAboutBoxAndEscapeDoesNot) {
  bool OpenAfterEscape = false;
  TestSupport::OnNextModal([&](QWidget *Modal) {
    QTest::keyClick(TestSupport::KeyTarget(Modal), Qt::Key_Escape);
    QApplication::processEvents();
    // Recorded here and checked after ShowModal, because the box still has to be closed by Return
    // for that call to come back. Both the component's own flag and the Qt window are asked.
    OpenAfterEscape = AboutBox->Visible() && Modal->isVisible();
    QTest::keyClick(TestSupport::KeyTarget(Modal), Qt::Key_Return);
  });
  EXPECT_EQ(AboutBox->ShowModal(), mrOk);
  EXPECT_TRUE(OpenAfterEscape);
  EXPECT_FALSE(AboutBox->Visible());
}

// The window's close command closes the box too, with mrCancel.
TEST_F(DemoForms, ClosingTheAboutBoxWindowGivesCancel) {
  TestSupport::OnNextModal([](QWidget *Modal) { Modal->close(); });
  EXPECT_EQ(AboutBox->ShowModal(), mrCancel);
  EXPECT_FALSE(AboutBox->Visible());
}

}  // namespace
