// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The two forms as loaded: every control where the forms put it, with its
// fonts, texts and starting state.
#include "DemoForms.h"

#include "FormText.h"

#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QToolTip>

namespace {

// Labels size themselves to their text: a word-wrapped one keeps its width.
enum class TSizing { Stored, KeepsWidth, ToText };

// One control as the stored form places it, with Left and Top counted from its parent. Name is
// also used as the test's name, so it has to be unique within the table.
struct TPlacement {
  const char *Name;
  const char *Class;
  const char *Parent;
  int Left, Top, Width, Height;
  int TabOrder;  // -1 for controls without a window
  // Has a default, so that only the rows of labels need to name it.
  TSizing Sizing = TSizing::Stored;
};

// The rows cover both forms. Find looks on the main form first and then on the About box, so a
// name used on both would only ever reach the main form's control.
const TPlacement Placements[] = {
    {"OKBtn", "TBitBtn", "frmMain", 405, 8, 77, 27, 0},
    {"OrvelPanel1", "TOrvelPanel", "frmMain", 3, 4, 395, 172, 1},
    {"Edit1", "TEdit", "OrvelPanel1", 100, 17, 84, 19, 0},
    {"Edit2", "TEdit", "OrvelPanel1", 101, 70, 84, 19, 1},
    {"Edit3", "TEdit", "OrvelPanel1", 101, 125, 84, 19, 2},
    {"TabbedNotebook1", "TTabbedNotebook", "frmMain", 1, 178, 400, 139, 2},
    {"Memo1", "TMemo", "TabPage1", 4, 7, 382, 96, 0},
    {"Label1", "TLabel", "TabPage2", 223, 16, 137, 26, -1, TSizing::KeepsWidth},
    {"RadioGroup1", "TRadioGroup", "TabPage2", 7, 10, 104, 92, 0},
    {"RadioGroup2", "TRadioGroup", "TabPage2", 115, 10, 104, 92, 1},
    {"RadioGroup3", "TRadioGroup", "TabPage3", 7, 4, 116, 99, 0},
    {"RadioGroup4", "TRadioGroup", "TabPage3", 125, 4, 119, 99, 1},
    {"RadioGroup5", "TRadioGroup", "TabPage3", 246, 4, 127, 99, 2},
    {"RadioGroup6", "TRadioGroup", "TabPage4", 5, 5, 145, 101, 0},
    {"Button1", "TButton", "frmMain", 404, 39, 77, 26, 3},
    {"Button2", "TButton", "frmMain", 404, 69, 77, 25, 4},
    {"Panel1", "TPanel", "AboutBox", 9, 4, 281, 208, 0},
    {"ProgramIcon", "TImage", "Panel1", 8, 8, 61, 61, -1},
    {"ProductName", "TLabel", "Panel1", 88, 16, 151, 13, -1, TSizing::ToText},
    {"Version", "TLabel", "Panel1", 88, 40, 65, 13, -1, TSizing::ToText},
    {"Copyright", "TLabel", "Panel1", 15, 71, 251, 26, -1, TSizing::KeepsWidth},
    {"Comments", "TLabel", "Panel1", 9, 103, 265, 97, -1, TSizing::KeepsWidth},
    {"OKButton", "TBitBtn", "AboutBox", 111, 216, 77, 27, 1},
};

using PlacementTest = DemoTable<TPlacement>;

TEST_P(PlacementTest, SitsWhereTheFormPutsIt) {
  const TPlacement &Row = GetParam();
  TControl *Control = Find(QString::fromLatin1(Row.Name));
  ASSERT_NE(Control, nullptr);
  // Compares the name of the object's actual class, so a control of a derived class would not
  // pass.
  EXPECT_STREQ(Control->metaObject()->className(), Row.Class);
  ASSERT_NE(Control->Parent(), nullptr);
  EXPECT_EQ(Control->Parent()->Name(), QString::fromLatin1(Row.Parent));
  // Owner and parent differ for nested controls: Edit1 has OrvelPanel1 as its parent, but frmMain
  // as its owner.
  EXPECT_EQ(Control->Owner(), GetParentForm(Control)) << "the form owns every control on it";
  EXPECT_EQ(Control->Left(), Row.Left);
  EXPECT_EQ(Control->Top(), Row.Top);
  // Only sizes that do not depend on the font in use are compared. Memo1 is checked for both 382
  // and 96, the word-wrapped Label1 for its width of 137 but not its height, and ProductName for
  // neither.
  if (Row.Sizing != TSizing::ToText) EXPECT_EQ(Control->Width(), Row.Width);
  if (Row.Sizing == TSizing::Stored) EXPECT_EQ(Control->Height(), Row.Height);
  // Only windowed controls have a tab order. For the labels and the image the cast gives null, and
  // the row must then say -1, so a wrong row is noticed too.
  if (auto *Win = qobject_cast<TWinControl *>(Control))
    EXPECT_EQ(Win->TabOrder(), Row.TabOrder);
  else
    EXPECT_EQ(Row.TabOrder, -1) << "a windowed control was expected";
}

INSTANTIATE_TEST_SUITE_P(Forms, PlacementTest, ::testing::ValuesIn(Placements), RowName());

// Every page's area starts at (5, 26) inside the notebook, under the tabs.
TEST_F(DemoForms, NotebookPagesStartUnderTheTabs) {
  frmMain->Show();
  QCoreApplication::processEvents();
  const QWidget *Notebook = frmMain->TabbedNotebook1->Handle();
  for (const char *Name : {"TabPage1", "TabPage2", "TabPage3", "TabPage4"}) {
    // The page index is taken from the name's last digit: "TabPage3" gives 3 - 1 = 2. This works
    // for names that end in a single digit.
    frmMain->TabbedNotebook1->SetPageIndex(QString::fromLatin1(Name).right(1).toInt() - 1);
    // Lets the notebook handle the events of the page change before the page is measured.
    QCoreApplication::processEvents();
    const QWidget *Page = Find(QString::fromLatin1(Name))->Handle();
    // mapTo needs the notebook to be an ancestor of the page's widget, however many widgets lie
    // between them.
    EXPECT_EQ(Page->mapTo(Notebook, QPoint(0, 0)), QPoint(5, 26)) << Name;
    EXPECT_GE(Page->width(), 386) << Name << " holds the memo, 4 + 382 wide";
  }
  frmMain->Close();
}

// MS Sans Serif 8 point in the theme's text colour (black on a light desktop),
// bold or regular; ParentFont where the control takes its parent's.
struct TFontRow {
  const char *Name;
  bool Bold;
  bool ParentFont;
};

// Every row expects the same face, size and colour, so the table lists only what varies. A row
// with ParentFont true has to agree with its parent: the edit boxes are regular like OrvelPanel1,
// the radio groups bold like their pages.
const TFontRow Fonts[] = {
    {"frmMain", true, false},        {"OKBtn", false, false},       {"OrvelPanel1", false, false},
    {"Edit1", false, true},          {"Edit2", false, true},        {"Edit3", false, true},
    {"TabbedNotebook1", true, true}, {"TabPage1", true, true},      {"TabPage2", true, true},
    {"TabPage3", true, true},        {"TabPage4", true, true},      {"Memo1", true, false},
    {"Label1", false, false},        {"RadioGroup1", true, true},   {"RadioGroup2", true, true},
    {"RadioGroup3", true, true},     {"RadioGroup4", true, true},   {"RadioGroup5", true, true},
    {"RadioGroup6", true, true},     {"Button1", false, false},     {"Button2", false, false},
    {"ProductName", true, false},    {"Version", true, false},      {"Copyright", true, false},
    {"Comments", false, false},      {"OKButton", true, false},
};

using FontTest = DemoTable<TFontRow>;

TEST_P(FontTest, IsMsSansSerif8PointInTheTextColour) {
  const TFontRow &Row = GetParam();
  // Find searches the components that the forms own, and a form is not one of its own, so frmMain
  // has to be picked by hand.
  TControl *Control = QString::fromLatin1(Row.Name) == QLatin1String("frmMain") ? frmMain : Find(Row.Name);
  ASSERT_NE(Control, nullptr);
  const TFont *Font = Control->Font();
  EXPECT_EQ(Font->Name(), QStringLiteral("MS Sans Serif"));
  // Height is in pixels and Size in points: at 96 dots per inch, 11 pixels are 11 * 72 / 96 = 8.25
  // points, which reads as 8.
  EXPECT_EQ(Font->Height(), -11);
  EXPECT_EQ(Font->Size(), 8);
  EXPECT_EQ(Font->Color(), clWindowText);
  // The whole set of styles is compared, so italic or underline fails a row as well.
  EXPECT_EQ(Font->Style(), Row.Bold ? TFontStyles(fsBold) : TFontStyles());
  EXPECT_EQ(Control->ParentFont(), Row.ParentFont);
}

INSTANTIATE_TEST_SUITE_P(Forms, FontTest, ::testing::ValuesIn(Fonts), RowName());

TEST_F(DemoForms, DialogFontsAreSystem13Pixels) {
  for (const TFont *Font : {AboutBox->Font(), frmMain->FontDialog1->Font()}) {
    EXPECT_EQ(Font->Name(), QStringLiteral("System"));
    EXPECT_EQ(Font->Height(), -13);
    EXPECT_EQ(Font->Style(), TFontStyles());
  }
}

// A caption or a hint, by the property's name.
struct TTextRow {
  const char *Name;
  const char *Control;
  // Looked up as a Qt property, so the spelling has to match the declaration exactly. An unknown
  // name reads as an empty text, which matters for the rows that expect one.
  const char *Property;
  const char *Text;
};

// Captions are given as stored, with the ampersand that marks the shortcut letter: "&Close" and
// not "Close". The property is named in each row, so one table serves captions, hints and the
// contents of edit boxes.
const TTextRow Texts[] = {
    {"MainCaption", "frmMain", "Caption", "Orvel Panel Demo Control"},
    {"CloseButton", "OKBtn", "Caption", "&Close"},
    {"FontButton", "Button1", "Caption", "&Font..."},
    {"InformationButton", "Button2", "Caption", "Information"},
    {"Edit1Hint", "Edit1", "Hint", "First Name:"},
    {"Edit2Hint", "Edit2", "Hint", "Last Name:"},
    {"Edit3Hint", "Edit3", "Hint", "Age:"},
    {"Edit1Text", "Edit1", "Text", ""},
    {"Edit2Text", "Edit2", "Text", ""},
    {"Edit3Text", "Edit3", "Text", ""},
    {"PanelCaption", "OrvelPanel1", "Caption", ""},
    {"Page1", "TabPage1", "Caption", "What is it?"},
    {"Page2", "TabPage2", "Caption", "Orvel Panel"},
    {"Page3", "TabPage3", "Caption", "Label Position"},
    {"Page4", "TabPage4", "Caption", "Font 3D"},
    {"BorderLabel", "Label1", "Caption", "Change the Border style of a Orvel Panel."},
    {"AboutCaption", "AboutBox", "Caption", "About"},
    {"ProductName", "ProductName", "Caption", "Orvel Panel Demo Control"},
    {"Version", "Version", "Caption", "Version 1.0"},
    {"Copyright", "Copyright", "Caption", "Copyright \u00A9 2026 the Orvel Panel authors"},
    {"OKButton", "OKButton", "Caption", "OK"},
};

using TextTest = DemoTable<TTextRow>;

TEST_P(TextTest, ReadsAsStored) {
  const TTextRow &Row = GetParam();
  const QString Name = QString::fromLatin1(Row.Control);
  // The forms are of two different classes, so both are cast to QObject to give the conditional
  // one type. Find does not return the forms themselves, hence the two special cases.
  const QObject *Object = Name == QLatin1String("frmMain")    ? static_cast<QObject *>(frmMain)
                          : Name == QLatin1String("AboutBox") ? static_cast<QObject *>(AboutBox)
                                                              : Find(Name);
  ASSERT_NE(Object, nullptr);
  EXPECT_EQ(Object->property(Row.Property).toString(), QString::fromUtf8(Row.Text));
}

INSTANTIATE_TEST_SUITE_P(Forms, TextTest, ::testing::ValuesIn(Texts), RowName());

struct TGroupRow {
  const char *Name;
  const char *Caption;
  QStringList Items;
  int ItemIndex;
};

// ItemIndex counts from 0 and has to match the panel's own starting state: index 2 of RadioGroup3
// is "Left" and the panel starts with tpLeft; index 2 of RadioGroup5 is "Right" and it starts with
// thRight.
const TGroupRow Groups[] = {
    {"RadioGroup1", "Bevel Outer", {"Lowered", "None", "Raised"}, 1},
    {"RadioGroup2", "Bevel Inner", {"Lowered", "None", "Raised"}, 1},
    {"RadioGroup3", "Label Position", {"Above", "Below", "Left", "Right"}, 2},
    {"RadioGroup4", "Vertical Position", {"Bottom", "Center", "Top"}, 1},
    {"RadioGroup5", "Horizontal Position", {"Left", "Center", "Right"}, 2},
    {"RadioGroup6",
     "Font 3D Style",
     {"Normal", "Inset Light", "Inset Heavy", "Raised Light", "Raised Heavy", "Float 3D"},
     0},
};

using RadioGroupTest = DemoTable<TGroupRow>;

TEST_P(RadioGroupTest, ListsItsItemsWithTheStartingOneSelected) {
  const TGroupRow &Row = GetParam();
  auto *Group = qobject_cast<TRadioGroup *>(Find(Row.Name));
  ASSERT_NE(Group, nullptr);
  EXPECT_EQ(Group->Caption(), QString::fromLatin1(Row.Caption));
  // The order matters as well as the texts, because the handlers act on the index of the item.
  EXPECT_EQ(Group->Items()->Strings(), Row.Items);
  EXPECT_EQ(Group->ItemIndex(), Row.ItemIndex);
  EXPECT_EQ(Group->Columns(), 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, RadioGroupTest, ::testing::ValuesIn(Groups), RowName());

TEST_F(DemoForms, MemoExplainsTheControl) {
  const QString Dot = QString(QChar(0xB7));
  // The memo from its third line on, compared exactly: spaces at line ends, tabs and the two empty
  // lines at the end all count.
  const QStringList Rest = {
      "",
      "Orvel Panel will:",
      Dot + " Automatically resize to the left, right, top, bottom, or fill the ",
      "  client container",
      Dot + " 3D dropped and raised border effects are supported",
      Dot + " Label child controls based on their Hint property, instead of ",
      "  using several Label controls",
      Dot + " Place fake labels above, below, left or right of the child control, ",
      "  and create 5 different 3D font effects",
      Dot + " Use different fonts for the child control and the label",
      Dot + " Give plain controls a 3-D look.",
      "",
      "Orvel Panel Contains the following properties in addition to all",
      "the standard TPanel Controls properties:",
      "",
      "HintAsLabel\t- Turn on Label functionality",
      "HintLabelWidth\t- The max width of a label.  Use for clipping.",
      "HintLabelPosition\t- Position Label Above, Below, Left or Right",
      "HintLabelVPosition\t- Position Label on a vertical Axis",
      "HintLabelHPosition\t- Position Label on a Horizontal Axis",
      "HintLabeFont3D\t- Turn font into 1 of 5 different 3D effects",
      "HintInterSpace\t- Additional space between control and label",
      "",
      "",
  };
  const QStringList Lines = frmMain->Memo1->Lines()->Strings();
  // The two lines of introduction plus the 24 in Rest. Asserted, so that Lines[0] and Lines[1] are
  // not read from a memo that is too short.
  ASSERT_EQ(Lines.size(), 26);
  EXPECT_EQ(Lines.mid(2), Rest);
  // The two lines of introduction: what it is, what it is built for, and by whom.
  const QString Intro = Lines[0] + QLatin1Char(' ') + Lines[1];
  // Only these phrases are required, so the rest of the introduction can be reworded. The two
  // lines were joined with a space, so a phrase broken across them is still found.
  for (const char *Part : {"Orvel Panel", "TOrvelPanel", "C++", "Qt", "the Orvel Panel authors"})
    EXPECT_TRUE(Intro.contains(QString::fromLatin1(Part))) << Part;
  EXPECT_TRUE(frmMain->Memo1->ReadOnly());
  EXPECT_EQ(frmMain->Memo1->ScrollBars(), ssBoth);
  EXPECT_FALSE(frmMain->Memo1->WordWrap());
}

TEST_F(DemoForms, MainFormStartsAsStored) {
  EXPECT_EQ(frmMain->BorderStyle(), bsDialog);
  EXPECT_EQ(frmMain->Position(), poScreenCenter);
  EXPECT_EQ(frmMain->ClientWidth(), 487);
  EXPECT_EQ(frmMain->ClientHeight(), 323);
  EXPECT_EQ(frmMain->ActiveControl(), frmMain->OKBtn);
  // Loading must leave the form hidden; tests that need it on screen call Show themselves.
  EXPECT_FALSE(frmMain->Visible());

  EXPECT_EQ(frmMain->OKBtn->Kind(), bkClose);
  EXPECT_EQ(frmMain->OKBtn->Margin(), 2);
  EXPECT_EQ(frmMain->OKBtn->Spacing(), -1);
  // Close is neither the default nor the cancel button, unlike the About box's OK button, which is
  // the default one.
  EXPECT_FALSE(frmMain->OKBtn->Default());
  EXPECT_FALSE(frmMain->OKBtn->Cancel());

  const TTabbedNotebook *Book = frmMain->TabbedNotebook1;
  ASSERT_EQ(Book->PageCount(), 4);
  EXPECT_EQ(Book->PageIndex(), 0);
  EXPECT_EQ(Book->TabsPerRow(), 4);
  // The tabs have a font apart from the notebook's own: regular and in the button text colour,
  // while the notebook's row in Fonts is bold and in the window text colour.
  EXPECT_EQ(Book->TabFont()->Color(), clBtnText);
  EXPECT_EQ(Book->TabFont()->Name(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(Book->TabFont()->Height(), -11);
  EXPECT_EQ(Book->TabFont()->Style(), TFontStyles());

  const TFontDialog *Dialog = frmMain->FontDialog1;
  EXPECT_EQ(Dialog->Owner(), frmMain);
  // Compares the whole set, so an extra option fails as well as a lost one.
  EXPECT_EQ(Dialog->Options(), TFontDialogOptions(fdEffects | fdNoSizeSel | fdNoStyleSel));
  EXPECT_EQ(Dialog->MinFontSize(), 0);
  EXPECT_EQ(Dialog->MaxFontSize(), 0);
}

// No bevels, labels left of the controls, centred vertically, right-aligned,
// no effect: what the radio groups show at start.
TEST_F(DemoForms, PanelStartsAsTheRadioGroupsShow) {
  // The bevels, positions and 3D style repeat what the ItemIndex values in Groups select, and
  // HandlersTest.cpp starts its expected states from the same values; all three have to change
  // together.
  const TOrvelPanel *Panel = frmMain->OrvelPanel1;
  EXPECT_EQ(Panel->BevelOuter(), bvNone);
  EXPECT_EQ(Panel->BevelInner(), bvNone);
  EXPECT_FALSE(Panel->About());
  EXPECT_TRUE(Panel->HintAsLabel());
  EXPECT_EQ(Panel->HintLabelWidth(), 95);
  EXPECT_EQ(Panel->HintLabelPosition(), tpLeft);
  EXPECT_EQ(Panel->HintLabelVPosition(), tvCenter);
  EXPECT_EQ(Panel->HintLabelHPosition(), thRight);
  EXPECT_EQ(Panel->HintInterSpace(), 2);
  EXPECT_EQ(Panel->HintLabelFont3D(), tfNormal);
}

// The hints are labels only: no tooltips anywhere on the panel.
TEST_F(DemoForms, HintsShowNoPopUps) {
  frmMain->Show();
  for (const TEdit *Edit : {frmMain->Edit1, frmMain->Edit2, frmMain->Edit3}) {
    EXPECT_FALSE(Edit->ShowHint());
    // The hint must not reach Qt's own tooltip, which would pop up whatever ShowHint says.
    EXPECT_TRUE(Edit->Handle()->toolTip().isEmpty());
    // Asked for a pop-up as the mouse would, the edit box shows none.
    QToolTip::hideText();
    // The event takes the same point twice, in the widget's coordinates and in the screen's. (5,
    // 5) lies well inside an edit box of 84 x 19.
    QHelpEvent Event(QEvent::ToolTip, QPoint(5, 5), Edit->Handle()->mapToGlobal(QPoint(5, 5)));
    // sendEvent returns only after the event has been handled, so the result can be checked at
    // once.
    QCoreApplication::sendEvent(Edit->Handle(), &Event);
    EXPECT_FALSE(QToolTip::isVisible()) << Edit->Name().toStdString();
  }
  frmMain->Close();
}

TEST_F(DemoForms, AboutBoxStartsAsStored) {
  EXPECT_EQ(AboutBox->BorderStyle(), bsDialog);
  EXPECT_EQ(AboutBox->Position(), poScreenCenter);
  EXPECT_EQ(AboutBox->ClientWidth(), 298);
  EXPECT_EQ(AboutBox->ClientHeight(), 247);
  EXPECT_EQ(AboutBox->ActiveControl(), AboutBox->OKButton);
  EXPECT_FALSE(AboutBox->Visible());
  EXPECT_EQ(AboutBox->Panel1->BevelOuter(), bvLowered);
  EXPECT_EQ(AboutBox->Panel1->BevelInner(), bvRaised);
  EXPECT_EQ(AboutBox->Copyright->Alignment(), taCenter);
  EXPECT_TRUE(AboutBox->Copyright->WordWrap());
  EXPECT_TRUE(AboutBox->Comments->WordWrap());
  EXPECT_EQ(AboutBox->OKButton->Kind(), bkOK);
  EXPECT_EQ(AboutBox->OKButton->Margin(), 2);
  EXPECT_EQ(AboutBox->OKButton->Spacing(), -1);
  // Default and ModalResult work together: Enter presses this button, and ShowModal then returns
  // mrOk, as HandlersTest.cpp checks.
  EXPECT_TRUE(AboutBox->OKButton->Default());
  EXPECT_EQ(AboutBox->OKButton->ModalResult(), mrOk);
}

// The picture is a 31 x 31 bitmap of 16 colours, stretched over 61 x 61.
TEST_F(DemoForms, ProgramIconIsA16ColourBitmap) {
  const TPicture *Picture = AboutBox->ProgramIcon->Picture();
  // Asserted first, because the byte read next has its meaning only in a bitmap file.
  ASSERT_TRUE(Picture->Data().startsWith("BM"));
  // The bitmap's file header takes 14 bytes, and the bit depth is 14 bytes into the header after
  // it, so its low byte is at 28. A depth of 4 allows 2^4 = 16 colours.
  EXPECT_EQ(Picture->Data().at(28), 4) << "bits per pixel";
  EXPECT_EQ(Picture->Width(), 31);
  EXPECT_EQ(Picture->Height(), 31);
  // An upper bound, since a bitmap of this depth may carry a shorter palette.
  EXPECT_LE(Picture->Image().colorCount(), 16);
  EXPECT_TRUE(AboutBox->ProgramIcon->Stretch());
}

// FormCreate's notice: at most 255 characters, lines joined by "\n\r", an
// ampersand doubled, shown with single ones.
TEST_F(DemoForms, CommentsHoldTheNotice) {
  const QString Notice = AboutBox->Comments->Caption();
  EXPECT_FALSE(Notice.isEmpty());
  EXPECT_LE(Notice.size(), 255);
  EXPECT_TRUE(Notice.contains(QStringLiteral("\n\r\n\r"))) << "a blank line";
  // With every proper pair removed, a break character that is left was single or in the wrong
  // order: "a\n\rb" becomes "ab", while "a\r\nb" keeps both characters and fails.
  const QString Joined = QString(Notice).replace(QStringLiteral("\n\r"), QString());
  EXPECT_FALSE(Joined.contains(QLatin1Char('\n')) || Joined.contains(QLatin1Char('\r'))) << "a break not in a pair";
  EXPECT_TRUE(Notice.contains(QStringLiteral("the Orvel Panel authors")));
  // The same approach for ampersands: "A && B" loses its pair and passes, while "A & B" keeps one
  // and fails.
  EXPECT_FALSE(QString(Notice).replace(QStringLiteral("&&"), QString()).contains(QLatin1Char('&')));
}

// The form text without the sizes of labels, which size themselves to their text.
QString WithoutLabelSizes(const QString &Text) {
  QStringList Kept;
  bool InLabel = false;
  for (const QString &Line : Text.split(QLatin1Char('\n'))) {
    const QString Trimmed = Line.trimmed();
    // The flag changes only at "object " lines and holds for the lines up to the next one. "object
    // Label1: TLabel" turns it on, and "object RadioGroup1: TRadioGroup" turns it off again.
    if (Trimmed.startsWith(QLatin1String("object "))) InLabel = Trimmed.endsWith(QLatin1String(": TLabel"));
    // Matched at the start of the trimmed line, so "ClientWidth = " is not taken for "Width = ".
    // Outside labels the sizes are kept and compared.
    if (InLabel && (Trimmed.startsWith(QLatin1String("Width = ")) || Trimmed.startsWith(QLatin1String("Height = "))))
      continue;
    Kept << Line;
  }
  return Kept.join(QLatin1Char('\n'));
}

// Each form writes back its stored definition: nothing in the text is lost or
// ignored on reading, and the text is in the order a writer gives.
TEST_F(DemoForms, StoredFormsRoundTrip) {
  // Each form is paired with the resource that holds its stored text. The pair type is spelled out
  // because the forms are of different classes and the list needs one type.
  for (const auto &[Form, Path] : {std::pair<TForm *, const char *>{frmMain, ":/demo/Orvelunt.form"},
                                   std::pair<TForm *, const char *>{AboutBox, ":/demo/Orvelabt.form"}}) {
    QFile File(QString::fromLatin1(Path));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << Path;
    // The About box's notice comes from FormCreate, not from the stored form.
    if (Form == AboutBox) AboutBox->Comments->SetCaption(QString());
    // The writer gives the form's present state, so a property changed earlier in the test would
    // show up here as a difference. Both sides go through the same filter, and as std::string
    // gtest can print them readably when they differ.
    EXPECT_EQ(WithoutLabelSizes(WriteComponentText(Form)).toStdString(),
              WithoutLabelSizes(QString::fromUtf8(File.readAll())).toStdString())
        << Path;
  }
}

}  // namespace
