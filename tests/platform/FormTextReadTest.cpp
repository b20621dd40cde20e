// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Reading stored forms: what gets created, in which order things are
// written, and what bad input is told and leaves behind.
#include "FormTextTestClasses.h"
#include "Forms.h"

#include <QMetaProperty>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FormTextRead : public ::testing::Test {
protected:
  // The write log is shared by all tests of the program, so it is emptied here. Root already
  // exists by now, and whatever building it may have logged goes too. A derived fixture that
  // overrides this has to call it first.
  void SetUp() override {
    RegisterFormTextClasses();
    WriteLog().clear();
  }
  std::unique_ptr<TFormTextRoot> Root = std::make_unique<TFormTextRoot>(nullptr);
};

TEST_F(FormTextRead, WritesEachPropertyInTheOrderTheTextListsItAndReferencesLast) {
  ReadComponentText(QStringLiteral("object Root1: TFormTextRoot\n"
                                   "  Title = 'Main'\n"
                                   "  object Probe1: TFormTextProbe\n"
                                   "    Text = 'b'\n"
                                   "    Buddy = Probe2\n"
                                   "    Small = 5\n"
                                   "    Flag = True\n"
                                   "    Items.Strings = (\n"
                                   "      'x'\n"
                                   "      'y')\n"
                                   "    object Probe2: TFormTextProbe\n"
                                   "      Styles = [fsItalic]\n"
                                   "      Cut = bvRaised\n"
                                   "    end\n"
                                   "  end\n"
                                   "end\n"),
                    Root.get());
  // A component gets its parent first, then its name, then its properties in text order. Buddy is
  // the exception: Probe2 does not exist when that line is read, so the reference is kept back and
  // written after everything else. Sets and enumerations are logged as numbers: [fsItalic] and
  // bvRaised both show as 2.
  EXPECT_EQ(WriteLog(), QStringList({"SetName(Root1)", "Root1.Title=Main", "SetParent(Root1)", "SetName(Probe1)",
                                     "Probe1.Text=b", "Probe1.Small=5", "Probe1.Flag=True", "Probe1.Items=x|y",
                                     "SetParent(Probe1)", "SetName(Probe2)", "Probe2.Styles=2", "Probe2.Cut=2",
                                     "Probe1.Buddy=Probe2"}));
  // The probe noted that it was loading while its values were written; the state must be over once
  // the read returns.
  EXPECT_TRUE(Root->Probe1->LoadingSeen);
  EXPECT_FALSE(Root->Loading());
}

TEST_F(FormTextRead, BuildsTheTreeWithTheRootAsOwnerAndGivesEveryValueItsType) {
  ReadComponentText(QStringLiteral("object Root1: TFormTextRoot\n"
                                   "  object Probe1: TFormTextProbe\n"
                                   "    Small = -32768\n"
                                   "    Text = 'It''s '#8364#128512#0'!'\n"
                                   "    Cut = bvLowered\n"
                                   "    Shade = 12345\n"
                                   "    Styles = [fsBold, fsStrikeOut]\n"
                                   "    Items.Strings = ('one' '' 'thr''ee')\n"
                                   "    Picture.Data = {00ff 1\n"
                                   "      0AB}\n"
                                   "    Buddy = Plain1\n"
                                   "    OnClick = Probe1Click\n"
                                   "    object Mark1: TFormTextMark\n"
                                   "    end\n"
                                   "    object Plain2: TFormTextPlain\n"
                                   "    end\n"
                                   "  end\n"
                                   "  object Plain1: TFormTextPlain\n"
                                   "    Count = 3\n"
                                   "    Lines.Strings = ('a')\n"
                                   "  end\n"
                                   "end\n"),
                    Root.get());
  // The root's field is filled by the reader because its name matches the component's; the check
  // against FindComponent proves that both lead to the same object.
  TFormTextProbe *Probe = Root->Probe1;
  ASSERT_NE(Probe, nullptr);
  EXPECT_EQ(Probe, Root->FindComponent("Probe1"));
  EXPECT_EQ(Probe->Parent(), Root.get());
  EXPECT_EQ(Probe->Small(), -32768);
  // Quoted parts and character codes join into one string: a doubled quote is one quote, #128512
  // lies above U+FFFF and takes two UTF-16 units, and #0 is kept as a character. The null is
  // appended separately here because fromUtf8 would stop at it.
  EXPECT_EQ(Probe->Text(), QString::fromUtf8("It's \u20AC\U0001F600") + QChar(0) + u'!');
  EXPECT_EQ(Probe->Cut(), bvLowered);
  EXPECT_EQ(Probe->Shade(), TColor(12345));
  EXPECT_EQ(Probe->Styles(), TFontStyles(fsBold | fsStrikeOut));
  EXPECT_EQ(Probe->Items()->Strings(), QStringList({"one", "", "thr'ee"}));
  // Spaces and line breaks between hex digits do not count, even inside a byte: the 1 that ends
  // one line and the 0 that starts the next form 0x10. The length is given because the first byte
  // is zero.
  EXPECT_EQ(Probe->Picture()->Data(), QByteArray("\x00\xFF\x10\xAB", 4));

  auto *Mark = qobject_cast<TFormTextMark *>(Root->FindComponent("Mark1"));
  ASSERT_NE(Mark, nullptr);
  // Nesting in the text decides the parent, not the owner: Mark1 sits in the probe but belongs to
  // the root.
  EXPECT_EQ(Mark->Parent(), Probe);
  EXPECT_EQ(Mark->Owner(), Root.get());
  // A component that is no control belongs to the root wherever the text puts it.
  EXPECT_EQ(Root->FindComponent("Plain2")->Owner(), Root.get());
  auto *Plain = qobject_cast<TFormTextPlain *>(Root->FindComponent("Plain1"));
  ASSERT_NE(Plain, nullptr);
  EXPECT_EQ(Plain->Count(), 3);
  EXPECT_EQ(Plain->Lines()->Strings(), QStringList({"a"}));
  // Plain1 comes later in the text than the line that names it, so this holds only if references
  // wait for the end.
  EXPECT_EQ(Probe->Buddy(), Plain);

  // Shows that the method name in the text was bound to the root's own method, which counts its
  // calls.
  Probe->Click();
  EXPECT_EQ(Root->Clicks, 1);
}

// Each control takes its place as it is read, before the ones after it exist;
// the order the text gives must hold once the whole form is in.
TEST_F(FormTextRead, RestoresTheTabOrderWhateverOrderTheControlsComeIn) {
  ReadComponentText(QStringLiteral("object Root1: TFormTextRoot\n"
                                   "  object A: TPanel\n    TabOrder = 3\n  end\n"
                                   "  object B: TPanel\n    TabOrder = 1\n  end\n"
                                   "  object C: TPanel\n    TabOrder = 0\n  end\n"
                                   "  object D: TPanel\n    TabOrder = 2\n  end\n"
                                   "end\n"),
                    Root.get());
  QList<int> Orders;
  for (const char *Name : {"A", "B", "C", "D"})
    Orders << qobject_cast<TWinControl *>(Root->FindComponent(QString::fromLatin1(Name)))->TabOrder();
  // The numbers come back as the text gave them, so the controls follow each other as C, B, D, A.
  // Placing each one finally as it is read would fail, since A asks for place 3 while it is still
  // alone.
  EXPECT_EQ(Orders, (QList<int>{3, 1, 0, 2}));
}

TEST_F(FormTextRead, AcceptsObjectsNestedUpToTheLimit) {
  QString Text = QStringLiteral("object Root1: TFormTextRoot\n");
  // The root counts as the first level, so 63 probes inside one another make 64 levels, closed by
  // as many end lines. One level more is refused, as the row nested_too_deep shows.
  for (int I = 1; I < 64; ++I) Text += QStringLiteral("object P%1: TFormTextProbe\n").arg(I);
  Text += QStringLiteral("end\n").repeated(64);
  ReadComponentText(Text, Root.get());
  EXPECT_EQ(Root->ComponentCount(), 63);
  EXPECT_EQ(static_cast<TControl *>(Root->FindComponent("P63"))->Parent(), Root->FindComponent("P62"));
}

// Form files are UTF-8. Bytes that are not became U+FFFD without a word
// ('First\uFFFD\uFFFDName:'); each is an error at its line and column,
// counted in characters as everywhere else.
TEST_F(FormTextRead, ReportsBytesThatAreNoUtf8WhereTheyAre) {
  // The position is that of the first byte of the faulty sequence. In after_multibyte the two
  // bytes of the valid letter count as one column, so the stray lead byte is at column 13 and not
  // 14.
  const struct {
    const char *Name;
    QByteArray Bytes;
    const char *Message;
  } Rows[] = {
      {"latin1_letter", "object Root1: TFormTextRoot\n  Title = 'First\xE9Name:'\nend\n",
       "line 2, column 17: invalid UTF-8 (byte 0xE9)"},
      {"after_multibyte", "object Root1: TFormTextRoot\n  Title = '\xC3\xA9\xC3'\nend\n",
       "line 2, column 13: invalid UTF-8 (byte 0xC3)"},
      {"stray_continuation", "object Root1: TFormTextRoot\n\x80", "line 2, column 1: invalid UTF-8 (byte 0x80)"},
      {"overlong", "object Root1: TFormTextRoot\n  Title = '\xC0\xAF'\nend\n", "line 2, column 12: invalid UTF-8 (byte 0xC0)"},
      {"surrogate", "object Root1: TFormTextRoot\n  Title = '\xED\xA0\x80'\nend\n",
       "line 2, column 12: invalid UTF-8 (byte 0xED)"},
      {"past_unicode", "object Root1: TFormTextRoot\n  Title = '\xF4\x90\x80\x80'\nend\n",
       "line 2, column 12: invalid UTF-8 (byte 0xF4)"},
      {"truncated_at_end", QByteArray("object Root1: TFormTextRoot\nend\n\xF0\x9F\x98"),
       "line 3, column 1: invalid UTF-8 (byte 0xF0)"},
  };
  // The rows share one root, so each also depends on the failed read before it having left the
  // root fit for use.
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Name);
    try {
      ReadComponentText(Row.Bytes, Root.get());
      // ADD_FAILURE records the fault and goes on, so one bad row does not hide the rows after it.
      ADD_FAILURE() << "read without error";
    } catch (const EReadError &E) {
      EXPECT_STREQ(E.what(), Row.Message);
    }
  }
  // Well-formed text, a four-byte character and a byte order mark included, reads as it did.
  ReadComponentText(QByteArray("\xEF\xBB\xBFobject Root1: TFormTextRoot\n  Title = '\xC3\xA9\xF0\x9F\x98\x80'\nend\n"),
                    Root.get());
  EXPECT_EQ(Root->Title(), QString::fromUtf8("\xC3\xA9\xF0\x9F\x98\x80"));
}

// Alignment waits until the whole form is in. Aligned while its properties
// still came in, a hidden panel read with Visible before Align kept its bounds,
// but written (Align before Visible) and read again it was aligned first: the
// second text differed from the first. A hidden child is not aligned at all,
// whatever the order; a shown one is aligned once, at the end.
TEST(FormTextAlign, ReadingAlignsOnceTheFormIsComplete) {
  RegisterStandardClasses();
  // Puts the given property lines into the hidden panel, so the two texts differ only in the order
  // of Visible and Align. The lines bring their own indentation and line breaks.
  const auto Form = [](const char *Hidden) {
    return QStringLiteral("object Form1: TForm\n  ClientWidth = 400\n"
                          "  object Hidden1: TPanel\n    Left = 8\n%1  end\n"
                          "  object Shown1: TPanel\n    Left = 8\n    Top = 50\n    Align = alBottom\n  end\n"
                          "end\n")
        .arg(QString::fromLatin1(Hidden));
  };
  for (const char *Hidden : {"    Visible = False\n    Align = alTop\n", "    Align = alTop\n    Visible = False\n"}) {
    TForm First(nullptr);
    ReadComponentText(Form(Hidden), &First);
    const auto *HiddenPanel = qobject_cast<TControl *>(First.FindComponent(QStringLiteral("Hidden1")));
    const auto *ShownPanel = qobject_cast<TControl *>(First.FindComponent(QStringLiteral("Shown1")));
    // The hidden panel keeps Left 8 and its default size of 185 x 41; aligned to the top it would
    // start at 0 and span all 400 pixels.
    EXPECT_EQ(HiddenPanel->BoundsRect(), Rect(8, 0, 8 + 185, 41)) << Hidden;
    // The shown panel loses its stored Left and Top to alBottom: full client width, its height of
    // 41 kept, at the lower edge.
    EXPECT_EQ(ShownPanel->BoundsRect(), Rect(0, First.Height() - 41, 400, First.Height())) << Hidden;

    // Round trip: the form is written, read into a fresh one and written again. The second text
    // must equal the first, whichever order the properties came in.
    const QString Written = WriteComponentText(&First);
    TForm Second(nullptr);
    ReadComponentText(Written, &Second);
    EXPECT_EQ(WriteComponentText(&Second).toStdString(), Written.toStdString()) << Hidden;
  }
}

// A form's client size is a size like any other.
TEST(FormTextAlign, FormClientSizeIs16Bit) {
  RegisterStandardClasses();
  TForm Form(nullptr);
  try {
    // 32768 is one more than a signed 16-bit number can hold. The message counts columns from 1
    // and points at the value, not at the property's name.
    ReadComponentText(QStringLiteral("object Form1: TForm\n  ClientWidth = 32768\nend\n"), &Form);
    FAIL() << "read without error";
  } catch (const EReadError &E) {
    EXPECT_STREQ(E.what(), "line 2, column 17: 32768 is out of range for ClientWidth (-32768..32767)");
  }
}

// ------------------------------------------------------------ bad input

struct TBadForm {
  const char *Name;
  QString Text;
  // Starts with "line L, column C: "; the test compares that part with the position the exception
  // carries, so keep this form in new rows.
  QString Message;
};

void PrintTo(const TBadForm &Row, std::ostream *Out) { *Out << Row.Name; }

// A root holding Body, which starts on line 2.
QString InRoot(const char *Body) {
  // Body must end its last line with a line break, or the closing end would run into it. It is
  // decoded as UTF-8 so that a row can hold letters beyond ASCII.
  return QStringLiteral("object Root1: TFormTextRoot\n") + QString::fromUtf8(Body) + QStringLiteral("end\n");
}

// Body inside a probe named Probe1 (the root's field), starting on line 3.
QString InProbe(const char *Body) {
  // The joined bytes are a temporary, but they live until InRoot has returned its own string, so
  // the pointer stays valid long enough.
  return InRoot((QByteArray("  object Probe1: TFormTextProbe\n") + Body + "  end\n").constData());
}

QString Nested(int Depth) {
  QString Text = QStringLiteral("object Root1: TFormTextRoot\n");
  for (int I = 1; I < Depth; ++I) Text += QStringLiteral("object P%1: TFormTextProbe\n").arg(I);
  return Text + QStringLiteral("end\n").repeated(Depth);
}

class FormTextBadInput : public FormTextRead, public ::testing::WithParamInterface<TBadForm> {};

// Beyond the message, each row checks that the half-built form is gone: the root has no components
// or controls, its field is null, no probe is left alive and the loading state is over. The last
// matters because an exception skips the normal end of the read.
TEST_P(FormTextBadInput, ReportsWhereAndWhatAndLeavesNothingBehind) {
  try {
    ReadComponentText(GetParam().Text, Root.get());
    FAIL() << "read without error";
  } catch (const EReadError &E) {
    EXPECT_EQ(std::string(E.what()), GetParam().Message.toStdString());
    // Cuts the message at its first ": " and rebuilds the part before it from Line() and Column(),
    // so that text and numbers cannot drift apart.
    EXPECT_EQ(GetParam().Message.section(QStringLiteral(": "), 0, 0),
              QStringLiteral("line %1, column %2").arg(E.Line()).arg(E.Column()));
  }
  EXPECT_EQ(Root->ComponentCount(), 0);
  EXPECT_EQ(Root->ControlCount(), 0);
  EXPECT_EQ(Root->Probe1, nullptr);
  EXPECT_EQ(TFormTextProbe::Live, 0);
  EXPECT_FALSE(Root->Loading());
}

// Columns count from 1 and name the token at fault; where the text ends too soon, they name the
// place just after it. "object Root1:" has 13 characters, so its missing class is reported at
// column 14. Names compare without regard to case, which makes probe1 a duplicate of Probe1. An
// unknown reference is reported where it is written, although it can be judged only after the rest
// has been read.
INSTANTIATE_TEST_SUITE_P(
    Table, FormTextBadInput,
    ::testing::Values(
        TBadForm{"empty", "", "line 1, column 1: object expected, found end of text"},
        TBadForm{"no_object", "form Root1: TFormTextRoot\nend\n", "line 1, column 1: object expected, found identifier form"},
        TBadForm{"no_class", "object Root1:", "line 1, column 14: class name expected, found end of text"},
        TBadForm{"root_class", "object Root1: TPanel\nend\n", "line 1, column 15: class TFormTextRoot expected, found TPanel"},
        TBadForm{"unknown_class", InRoot("  object Thing1: TNoSuchThing\n  end\n"),
                 "line 2, column 18: unknown class TNoSuchThing"},
        TBadForm{"unknown_property", InProbe("    Small = 1\n    Colour = 1\n"),
                 "line 4, column 5: unknown property Colour in TFormTextProbe"},
        TBadForm{"unknown_sub_property", InProbe("    Items.Count = 1\n"),
                 "line 3, column 11: unknown property Items.Count in TFormTextProbe"},
        TBadForm{"qobject_property", InRoot("  objectName = 'x'\n"),
                 "line 2, column 3: unknown property objectName in TFormTextRoot"},
        TBadForm{"name_in_body", InProbe("    Name = 'Probe2'\n"), "line 3, column 5: Name belongs in the object header"},
        TBadForm{"dot_into_value", InRoot("  Title.Size = 1\n"), "line 2, column 3: Title has no properties"},
        TBadForm{"object_as_value", InProbe("    Items = ('a')\n"),
                 "line 3, column 5: Items is an object: name one of its properties (Items.<property>)"},
        TBadForm{"number_expected", InRoot("  Left = '8'\n"), "line 2, column 10: a number expected for Left, found a string"},
        TBadForm{"string_expected", InRoot("  Title = Main\n"),
                 "line 2, column 11: a string expected for Title, found identifier Main"},
        TBadForm{"boolean_expected", InProbe("    Flag = Yes\n"),
                 "line 3, column 12: True or False expected for Flag, found identifier Yes"},
        TBadForm{"enumeration_by_number", InProbe("    Cut = 2\n"),
                 "line 3, column 11: a TBevelCut value expected for Cut, found number 2"},
        TBadForm{"set_expected", InProbe("    Styles = fsBold\n"),
                 "line 3, column 14: a set expected for Styles, found identifier fsBold"},
        TBadForm{"list_expected", InProbe("    Items.Strings = 'a'\n"),
                 "line 3, column 21: a list of strings expected for Items.Strings, found a string"},
        TBadForm{"binary_expected", InProbe("    Picture.Data = ('a')\n"),
                 "line 3, column 20: binary data expected for Picture.Data, found a list"},
        TBadForm{"method_expected", InProbe("    OnClick = 'Probe1Click'\n"),
                 "line 3, column 15: a method name expected for OnClick, found a string"},
        TBadForm{"component_expected", InProbe("    Buddy = [Probe1]\n"),
                 "line 3, column 13: a component name expected for Buddy, found a set"},
        TBadForm{"above_16_bits", InProbe("    Small = 32768\n"),
                 "line 3, column 13: 32768 is out of range for Small (-32768..32767)"},
        TBadForm{"below_16_bits", InProbe("    Small = -32769\n"),
                 "line 3, column 13: -32769 is out of range for Small (-32768..32767)"},
        TBadForm{"above_32_bits", InRoot("  Tag = 2147483648\n"),
                 "line 2, column 9: 2147483648 is out of range for Tag (-2147483648..2147483647)"},
        // Coordinates and sizes are 16-bit, whatever type their accessors take.
        TBadForm{"left_below_16_bits", InRoot("  Left = -2147483648\n"),
                 "line 2, column 10: -2147483648 is out of range for Left (-32768..32767)"},
        TBadForm{"width_above_16_bits", InProbe("    Width = 100000\n"),
                 "line 3, column 13: 100000 is out of range for Width (-32768..32767)"},

        TBadForm{"colour_below_32_bits", InProbe("    Shade = -2147483649\n"),
                 "line 3, column 13: -2147483649 is out of range for Shade (-2147483648..2147483647)"},
        TBadForm{"above_64_bits", InRoot("  Left = 9223372036854775808\n"), "line 2, column 10: number out of range"},
        TBadForm{"unknown_enumeration_value", InProbe("    Cut = bvDeep\n"),
                 "line 3, column 11: unknown identifier bvDeep for Cut"},
        TBadForm{"unknown_set_element", InProbe("    Styles = [fsBold, fsWide]\n"),
                 "line 3, column 23: unknown identifier fsWide for Styles"},
        TBadForm{"method_the_root_lacks", InProbe("    OnClick = Probe2Click\n"),
                 "line 3, column 15: TFormTextRoot has no method Probe2Click"},
        TBadForm{"duplicate_name", InRoot("  object Probe1: TFormTextProbe\n  end\n  object probe1: TFormTextProbe\n  end\n"),
                 "line 4, column 10: duplicate component name probe1"},
        TBadForm{"missing_end", "object Root1: TFormTextRoot\n  object Probe1: TFormTextProbe\n  end\n",
                 "line 4, column 1: end expected, found end of text"},
        TBadForm{"junk_after_last_end", InRoot("") + "end\n", "line 3, column 1: end of text expected, found identifier end"},
        TBadForm{"missing_equals", InRoot("  Left 5\n"), "line 2, column 8: '=' expected, found number 5"},
        TBadForm{"missing_value", InRoot("  Left = ]\n"), "line 2, column 10: value expected, found ']'"},
        TBadForm{"stray_symbol", InRoot("  = 5\n"), "line 2, column 3: property, object or end expected, found '='"},
        TBadForm{"unexpected_character", InRoot("  Left = 5;\n"), "line 2, column 11: unexpected character ';'"},
        TBadForm{"non_ascii_name", InRoot("  L\u00E9ft = 5\n"), "line 2, column 4: unexpected character #233"},
        TBadForm{"unterminated_string", InRoot("  Title = 'Main\n"), "line 2, column 11: unterminated string"},
        TBadForm{"character_code_missing", InRoot("  Title = 'a'#\n"), "line 2, column 14: character code expected after #"},
        TBadForm{"character_code_too_big", InRoot("  Title = #1114112\n"), "line 2, column 11: character code out of range"},
        TBadForm{"odd_hex_digits", InProbe("    Picture.Data = {ABC}\n"), "line 3, column 24: odd number of hexadecimal digits"},
        TBadForm{"not_hex", InProbe("    Picture.Data = {AZ}\n"),
                 "line 3, column 22: hexadecimal digit or '}' expected, found 'Z'"},
        TBadForm{"unterminated_binary", "object Root1: TFormTextRoot\n  object Probe1: TFormTextProbe\n    Picture.Data = {AB",
                 "line 3, column 23: '}' expected, found end of text"},
        TBadForm{"set_without_comma", InProbe("    Styles = [fsBold fsItalic]\n"),
                 "line 3, column 22: ',' or ']' expected, found identifier fsItalic"},
        TBadForm{"set_with_trailing_comma", InProbe("    Styles = [fsBold,]\n"),
                 "line 3, column 22: identifier expected, found ']'"},
        TBadForm{"list_of_numbers", InProbe("    Items.Strings = ('a' 5)\n"),
                 "line 3, column 26: string or ')' expected, found number 5"},
        TBadForm{"control_in_component", InRoot("  object Plain1: TFormTextPlain\n    object Probe1: TFormTextProbe\n    end\n  end\n"),
                 "line 3, column 20: control TFormTextProbe cannot be placed in TFormTextPlain, which is no windowed control"},
        TBadForm{"field_of_other_class", InRoot("  object Probe1: TFormTextPlain\n  end\n"),
                 "line 2, column 18: Probe1 is a TFormTextPlain, but the field Probe1 of TFormTextRoot is a TFormTextProbe"},
        TBadForm{"unknown_component", InProbe("    Buddy = Nobody\n    object Probe2: TFormTextProbe\n    end\n"),
                 "line 3, column 13: unknown component Nobody"},
        TBadForm{"nested_too_deep", Nested(65), "line 65, column 1: objects nested deeper than 64"}),
    [](const ::testing::TestParamInfo<TBadForm> &Info) { return std::string(Info.param.Name); });

// Built here rather than in the table above, which every run of the program would build.
TEST_F(FormTextRead, ReportsEachSizeLimitAsAnError) {
  // An object may go without a name, which lets the same two lines be repeated without a duplicate
  // name.
  const QString Plain = QStringLiteral("  object TFormTextPlain\n  end\n");
  const TBadForm Rows[] = {
      {"string", InRoot("").insert(28, QStringLiteral("  Title = '%1'\n").arg(QString(1 << 20, u'a') + u'a')),
       "line 2, column 11: string longer than 1048576 characters"},
      {"list", InProbe("").insert(60, QStringLiteral("    Items.Strings = (%1)\n").arg(QStringLiteral("'' ").repeated(65537))),
       "line 3, column 21: list longer than 65536 strings"},
      {"binary", InProbe("").insert(60, QStringLiteral("    Picture.Data = {%1}\n").arg(QStringLiteral("00").repeated((1 << 22) + 1))),
       "line 3, column 20: binary data longer than 4194304 bytes"},
      {"components", InRoot("").insert(28, Plain.repeated(4097)), "line 8194, column 3: more than 4096 components"},
  };
  for (const TBadForm &Row : Rows) {
    SCOPED_TRACE(Row.Name);
    try {
      ReadComponentText(Row.Text, Root.get());
      ADD_FAILURE() << "read without error";
    } catch (const EReadError &E) {
      EXPECT_EQ(std::string(E.what()), Row.Message.toStdString());
    }
    // The components row fails after thousands have been created, so this shows they were all
    // taken back.
    EXPECT_EQ(Root->ComponentCount(), 0);
  }
}

// ------------------------------------------------------------ a failed read changes nothing

// A value as text that tells any two values apart: a component by name and
// address, an event by its method, anything without a text form by its bytes.
QString Shown(const QVariant &Value) {
  const QMetaType Type = Value.metaType();
  if (Type.flags() & QMetaType::PointerToQObject) {
    // The variant holds the pointer itself, so its data is read as a pointer to QObject whatever
    // class the property declares. The address is added because an object replaced by another of
    // the same name would otherwise look unchanged.
    const QObject *Object = *static_cast<QObject *const *>(Value.constData());
    return Object ? Object->objectName() + QStringLiteral("@%1").arg(quintptr(Object), 0, 16) : QStringLiteral("nil");
  }
  if (Type == QMetaType::fromType<TNotifyEvent>()) return QString::fromLatin1(Value.value<TNotifyEvent>().Method());
  // Strings and lists need branches of their own: their bytes are pointers into shared data, so
  // equal texts could differ in the dump below.
  if (Type == QMetaType::fromType<QStringList>()) return Value.toStringList().join(u'|');
  if (Type == QMetaType::fromType<QString>()) return Value.toString();
  // Numbers, enumerations and sets end here, shown as the hex of their sizeOf() bytes.
  return QString::fromLatin1(QByteArray(static_cast<const char *>(Value.constData()), Type.sizeOf()).toHex());
}

// Every property of Object, and of the objects it holds (its font), as "Path=value".
void AddProperties(const QObject *Object, const QString &Prefix, QStringList &Out, int Depth = 0) {
  const QMetaObject *Meta = Object->metaObject();
  // Starts past QObject's own properties, so objectName is left out.
  for (int I = QObject::staticMetaObject.propertyCount(); I < Meta->propertyCount(); ++I) {
    const QMetaProperty Property = Meta->property(I);
    const QVariant Value = Property.read(Object);
    Out << Prefix + QString::fromLatin1(Property.name()) + u'=' + Shown(Value);
    const QObject *Held = (Value.metaType().flags() & QMetaType::PointerToQObject)
                              ? *static_cast<QObject *const *>(Value.constData())
                              : nullptr;
    // Goes into held objects such as a font, but not into components, which stand by name and
    // address alone; following those could lead from one to another and back. The depth limit
    // stops objects that hold each other in a ring.
    if (Held && !qobject_cast<const TComponent *>(Held) && Depth < 3)
      AddProperties(Held, Prefix + QString::fromLatin1(Property.name()) + u'.', Out, Depth + 1);
  }
}

// What a program sees of a root: its properties, the components it owns and
// the controls it holds (each by name and address, and theirs in turn), and
// its stored form.
QStringList StateOf(const TComponent *Root) {
  QStringList Out;
  AddProperties(Root, QString(), Out);
  // Owned components and held controls are listed separately because they are separate relations:
  // a failed read could undo one and leave the other changed. The order of each list counts as
  // well.
  for (int I = 0; I < Root->ComponentCount(); ++I) {
    const TComponent *Owned = Root->Components(I);
    Out << QStringLiteral("owns %1@%2").arg(Owned->Name()).arg(quintptr(Owned), 0, 16);
    AddProperties(Owned, Owned->Name() + u'.', Out);
  }
  // A root that is no windowed control holds no controls, so this part is skipped for it.
  if (const auto *Container = qobject_cast<const TWinControl *>(Root))
    for (int I = 0; I < Container->ControlCount(); ++I)
      Out << QStringLiteral("holds %1@%2").arg(Container->Controls(I)->Name()).arg(quintptr(Container->Controls(I)), 0, 16);
  Out << WriteComponentText(Root).split(u'\n');
  return Out;
}

struct TFailedRead {
  const char *Name;
  QByteArray Fault;  // the lines after the root's values and children
  const char *Message;
};

void PrintTo(const TFailedRead &Row, std::ostream *Out) { *Out << Row.Name; }

// A root that had a life before the read: a name, values, a field, a
// control and a component of its own.
class FormTextFailedRead : public FormTextRead, public ::testing::WithParamInterface<TFailedRead> {
protected:
  void SetUp() override {
    // Registers the classes and empties the log first; the components made below come on top of
    // that.
    FormTextRead::SetUp();
    Root->SetName(QStringLiteral("Before1"));
    Root->SetTitle(QStringLiteral("old"));
    Root->SetBounds(1, 2, 300, 200);
    Root->SetTag(7);
    auto *Kept = new TFormTextProbe(Root.get());
    Kept->SetName(QStringLiteral("Kept1"));
    Kept->SetParent(Root.get());
    Kept->SetText(QStringLiteral("kept"));
    (new TFormTextPlain(Root.get()))->SetName(QStringLiteral("Plain0"));
    // The field points to Kept1 although the names differ. The failing form has a Probe1, for
    // which the reader sets this very field, so the old pointer has to be put back and not just
    // cleared.
    Root->Probe1 = Kept;
  }
};

// The root's values, a field, children with values and references of their
// own, and more root values, then the fault from line 14.
QByteArray FailingForm(const QByteArray &Fault) {
  // Every kind of change comes before the fault: root values ahead of and after the children, the
  // field, a nested child, and a reference to Kept1, which exists only in the root and not in the
  // text.
  return "object Root1: TFormTextRoot\n"
         "  Title = 'changed'\n"
         "  Left = 40\n"
         "  Width = 123\n"
         "  object Probe1: TFormTextProbe\n"
         "    Text = 'new'\n"
         "    Buddy = Kept1\n"
         "    object Inner1: TFormTextProbe\n"
         "      Small = 3\n"
         "    end\n"
         "  end\n"
         "  Tag = 99\n"
         "  Hint = 'changed'\n" +
         Fault + "end\n";
}

TEST_P(FormTextFailedRead, LeavesTheRootAsItWas) {
  const QByteArray Text = FailingForm(GetParam().Fault);
  // Taken before the first read and compared after each one. It holds addresses, so putting equal
  // new objects in place of the old would not pass.
  const QStringList Before = StateOf(Root.get());
  // Generic so that it can take bytes or text, which are read by different overloads of
  // ReadComponentText and must fail alike.
  const auto ReadFails = [&](const auto &Input) {
    try {
      ReadComponentText(Input, Root.get());
      ADD_FAILURE() << "read without error";
    } catch (const EReadError &E) {
      EXPECT_STREQ(E.what(), GetParam().Message);
    }
    EXPECT_EQ(StateOf(Root.get()).join(u'\n').toStdString(), Before.join(u'\n').toStdString());
    // Only Kept1 may remain; the probes that the failed read created must have been destroyed, not
    // just detached.
    EXPECT_EQ(TFormTextProbe::Live, 1);
  };
  ReadFails(Text);
  const QString Decoded = QString::fromUtf8(Text);
  // Runs the text form only where decoding loses nothing. In bad_utf8 the byte E9 decodes to
  // U+FFFD, which encodes back as three other bytes, so that row is read as bytes alone.
  if (Decoded.toUtf8() == Text) ReadFails(Decoded);
  // And the root still reads a good form.
  ReadComponentText(QStringLiteral("object Root1: TFormTextRoot\n  Title = 'next'\nend\n"), Root.get());
  // The root carried the name Before1 until now, so the new name shows that an earlier failure
  // does not block a later read.
  EXPECT_EQ(Root->Name(), QStringLiteral("Root1"));
  EXPECT_EQ(Root->Title(), QStringLiteral("next"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormTextFailedRead,
    ::testing::Values(TFailedRead{"unknown_property", "  Bogus = 1\n", "line 14, column 3: unknown property Bogus in TFormTextRoot"},
                      TFailedRead{"bad_value", "  HelpContext = 'x'\n",
                                  "line 14, column 17: a number expected for HelpContext, found a string"},
                      TFailedRead{"unknown_class", "  object Thing1: TNoSuchThing\n  end\n",
                                  "line 14, column 18: unknown class TNoSuchThing"},
                      TFailedRead{"duplicate_name", "  object kept1: TFormTextPlain\n  end\n",
                                  "line 14, column 10: duplicate component name kept1"},
                      TFailedRead{"bad_utf8", "  Title = 'caf\xE9'\n", "line 14, column 15: invalid UTF-8 (byte 0xE9)"},
                      TFailedRead{"unknown_reference", "  object Probe2: TFormTextProbe\n    Buddy = Nobody\n  end\n",
                                  "line 15, column 13: unknown component Nobody"},
                      TFailedRead{"missing_end", "  object Probe2: TFormTextProbe\n", "line 16, column 1: end expected, found end of text"}),
    [](const ::testing::TestParamInfo<TFailedRead> &Info) { return std::string(Info.param.Name); });

// Values whose setters change others (a form's client size and its size, a
// panel's Ctl3D and ParentCtl3D, Font.Size and Font.Height) and those of an
// object the root holds (its font) go back as they were too.
struct TStockRoot {
  const char *Name;
  // Tells CreateComponent which class to build.
  const QMetaObject *Class;
  // The faulty line comes last, so that all the values before it have been written by the time the
  // read fails.
  const char *Text;  // ends in an unknown property
};

void PrintTo(const TStockRoot &Row, std::ostream *Out) { *Out << Row.Name; }

class FormTextFailedStockRoot : public ::testing::TestWithParam<TStockRoot> {};

TEST_P(FormTextFailedStockRoot, PutsBackValuesThatMovedOthers) {
  RegisterStandardClasses();
  // Made without an owner, so the unique_ptr is what frees it.
  const std::unique_ptr<TComponent> Root(CreateComponent(GetParam().Class, nullptr));
  Root->SetName(QStringLiteral("Old1"));
  const QStringList Before = StateOf(Root.get());
  // Only the kind of exception matters here; the messages are covered by the tables above. The
  // point is the state compared next.
  EXPECT_THROW(ReadComponentText(QString::fromLatin1(GetParam().Text), Root.get()), EReadError);
  EXPECT_EQ(StateOf(Root.get()).join(u'\n').toStdString(), Before.join(u'\n').toStdString());
}

// ClientWidth is set twice, with font changes and an aligned child in between, so putting values
// back has to cope with a property written more than once and with others that moved along with
// it.
INSTANTIATE_TEST_SUITE_P(
    Table, FormTextFailedStockRoot,
    ::testing::Values(TStockRoot{"form", &TForm::staticMetaObject,
                                 "object Form1: TForm\n  Caption = 'changed'\n  ClientWidth = 400\n  Font.Size = 20\n"
                                 "  Font.Style = [fsBold]\n  object Panel1: TPanel\n    Align = alClient\n  end\n"
                                 "  ClientWidth = 500\n  Color = clRed\n  Bogus = 1\nend\n"},
                      TStockRoot{"panel", &TPanel::staticMetaObject,
                                 "object Panel1: TPanel\n  Ctl3D = False\n  ParentCtl3D = False\n  Color = clRed\n"
                                 "  Font.Height = -20\n  ParentShowHint = False\n  Locked = True\n  Bogus = 1\nend\n"}),
    [](const ::testing::TestParamInfo<TStockRoot> &Info) { return std::string(Info.param.Name); });

// While a form is read, names are found through an index of the root's
// components: it must follow every rename and every component freed.
TEST(FormTextNameIndex, FollowsRenamesAndFreedComponentsWhileLoading) {
  TComponent Root(nullptr);
  auto *A = new TComponent(&Root);
  A->SetName(QStringLiteral("Alpha"));
  auto *B = new TComponent(&Root);
  // From here on names are looked up through the index. Alpha was given before this and Beta comes
  // after it, so the index has to take in both.
  Root.SetLoading(true);
  EXPECT_EQ(Root.FindComponent(QStringLiteral("ALPHA")), A);
  B->SetName(QStringLiteral("Beta"));
  A->SetName(QStringLiteral("Gamma"));
  // The old name must go when the new one comes in, or Gamma would still be found as Alpha.
  EXPECT_EQ(Root.FindComponent(QStringLiteral("alpha")), nullptr);
  EXPECT_EQ(Root.FindComponent(QStringLiteral("gamma")), A);
  EXPECT_EQ(Root.FindComponent(QStringLiteral("beta")), B);
  // The name is taken, in another case. The refused rename must leave both the component and the
  // index alone, so Beta is still found afterwards.
  EXPECT_THROW(B->SetName(QStringLiteral("GAMMA")), EComponentError);
  EXPECT_EQ(Root.FindComponent(QStringLiteral("beta")), B);
  // Freeing a component has to take it out of the index; otherwise the next lookup would return a
  // dangling pointer, and the name Gamma could not be given to another component.
  delete A;
  EXPECT_EQ(Root.FindComponent(QStringLiteral("Gamma")), nullptr);
  B->SetName(QStringLiteral("Gamma"));
  // Once loading is over, the lookup must give the same answer without the index.
  Root.SetLoading(false);
  EXPECT_EQ(Root.FindComponent(QStringLiteral("gamma")), B);
}

// ------------------------------------------------------------ line endings and byte order marks

struct TPlaced {
  const char *Name;
  // The test swaps each LF for the ending it tries, so write a plain LF here and no CR.
  const char *Text;  // with LF endings
  const char *Message;
};

void PrintTo(const TPlaced &Row, std::ostream *Out) { *Out << Row.Name; }

class FormTextLineEndings : public FormTextRead, public ::testing::WithParamInterface<TPlaced> {};

// The same faulty form with LF, CR LF and CR endings, as text and as UTF-8
// bytes: the same line and column.
TEST_P(FormTextLineEndings, PlaceEveryErrorAlike) {
  for (const char *Ending : {"\n", "\r\n", "\r"}) {
    // Endings are invisible in a failure message, so the trace shows their hex, 0d0a for CR LF.
    SCOPED_TRACE(QByteArray(Ending).toHex().toStdString());
    const QByteArray Text = QByteArray(GetParam().Text).replace("\n", Ending);
    for (const bool AsBytes : {false, true}) {
      // Bytes that do not survive decoding and encoding again are skipped as text, because the
      // decoder would already have put U+FFFD in their place.
      if (!AsBytes && QString::fromUtf8(Text).toUtf8() != Text) continue;  // no text holds bad UTF-8
      try {
        if (AsBytes)
          ReadComponentText(Text, Root.get());
        else
          ReadComponentText(QString::fromUtf8(Text), Root.get());
        ADD_FAILURE() << "read without error";
      } catch (const EReadError &E) {
        EXPECT_STREQ(E.what(), GetParam().Message) << (AsBytes ? "bytes" : "text");
      }
    }
  }
}

// An unterminated string is reported at its opening quote, not where the line breaks off. In
// after_blank_lines the line breaks follow one another directly, and each must still count as a
// line.
INSTANTIATE_TEST_SUITE_P(
    Table, FormTextLineEndings,
    ::testing::Values(
        TPlaced{"unknown_property", "object Root1: TFormTextRoot\n  Title = 'a'\n  Bogus = 1\nend\n",
                "line 3, column 3: unknown property Bogus in TFormTextRoot"},
        TPlaced{"after_blank_lines", "object Root1: TFormTextRoot\n\n\n    Left = 'x'\nend\n",
                "line 4, column 12: a number expected for Left, found a string"},
        TPlaced{"string_ends_at_line_end", "object Root1: TFormTextRoot\n  Title = 'open\n  Left = 1\nend\n",
                "line 2, column 11: unterminated string"},
        TPlaced{"inside_binary_data",
                "object Root1: TFormTextRoot\n  object Probe1: TFormTextProbe\n    Picture.Data = {\n      00FF\n      0G}\n",
                "line 5, column 8: hexadecimal digit or '}' expected, found 'G'"},
        TPlaced{"end_of_text", "object Root1: TFormTextRoot\n  object Probe1: TFormTextProbe\n  end\n",
                "line 4, column 1: end expected, found end of text"},
        TPlaced{"bad_utf8", "object Root1: TFormTextRoot\n  Title = 'a'\n  Hint = '\xC3'\nend\n",
                "line 3, column 11: invalid UTF-8 (byte 0xC3)"}),
    [](const ::testing::TestParamInfo<TPlaced> &Info) { return std::string(Info.param.Name); });

// One byte order mark may open a form, and columns count from after it;
// a second one, or one anywhere else, is refused where it is.
TEST_F(FormTextRead, TakesOneByteOrderMarkAtTheStartAndRefusesAnyOther) {
  const QByteArray Bom = "\xEF\xBB\xBF";
  const struct {
    const char *Name;
    QByteArray Bytes;
    const char *Message;  // nullptr: reads
  } Rows[] = {
      {"one", Bom + "object Root1: TFormTextRoot\n  Title = 'x'\nend\n", nullptr},
      {"one_then_error", Bom + "object Root1: TPanel\nend\n", "line 1, column 15: class TFormTextRoot expected, found TPanel"},
      {"two", Bom + Bom + "object Root1: TFormTextRoot\nend\n", "line 1, column 1: unexpected character #65279"},
      {"later_line", "object Root1: TFormTextRoot\n  " + Bom + "Title = 'x'\nend\n",
       "line 2, column 3: unexpected character #65279"},
  };
  for (const auto &Row : Rows) {
    for (const bool AsBytes : {false, true}) {
      SCOPED_TRACE(std::string(Row.Name) + (AsBytes ? " bytes" : " text"));
      try {
        // The decoder drops a leading mark by default. ConvertInitialBom keeps it as a character,
        // so that the text overload has to deal with it as well.
        if (AsBytes)
          ReadComponentText(Row.Bytes, Root.get());
        else
          ReadComponentText(QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(Row.Bytes),
                            Root.get());
        // Reached only when the read succeeded, which is right only for a row without a message.
        EXPECT_EQ(Row.Message, nullptr) << "read without error";
        EXPECT_EQ(Root->Title(), QStringLiteral("x"));
      } catch (const EReadError &E) {
        // A row that should have read has no message to compare with, so the test stops here and
        // shows the error it got.
        ASSERT_NE(Row.Message, nullptr) << E.what();
        EXPECT_STREQ(E.what(), Row.Message);
      }
    }
  }
}

}  // namespace

// The test classes' meta-objects, generated from the header this file includes.
#include "moc_FormTextTestClasses.cpp"
