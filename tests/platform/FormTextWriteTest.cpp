// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Writing stored forms: what is written and in which order, and that what is
// written reads back to the same text.
#include "FormTextTestClasses.h"
#include "Forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class FormTextWrite : public ::testing::Test {
protected:
  // The reader has only the class names in the text to create objects from, so the classes must be
  // registered before a test reads.
  void SetUp() override { RegisterFormTextClasses(); }
};

// Left and Top are written although they are 0, so a panel's bounds are not left out as defaults;
// 185 by 41 is the size a new panel has. No TabOrder line is expected for this panel without a
// parent, while the next test, which has one, expects TabOrder = 0.
TEST_F(FormTextWrite, NewPanelWritesOnlyItsBounds) {
  TPanel Panel(nullptr);
  Panel.SetName("Panel1");
  EXPECT_EQ(WriteComponentText(&Panel).toStdString(),
            "object Panel1: TPanel\n"
            "  Left = 0\n"
            "  Top = 0\n"
            "  Width = 185\n"
            "  Height = 41\n"
            "end\n");
}

TEST_F(FormTextWrite, PanelWritesWhatDiffersFromItsDefaultsInThePublishedOrder) {
  TPanel Host(nullptr);
  TPanel Panel(nullptr);
  Panel.SetParent(&Host);
  Panel.SetName("Panel1");
  // Set in another order than the one written.
  Panel.SetVisible(false);
  Panel.SetTabStop(true);
  // Also stops the panel following its parent, hence the ParentShowHint = False line that nothing
  // here sets directly.
  Panel.SetShowHint(true);
  // Changing one attribute makes the font the panel's own: the text then has Color, Height, Name
  // and Style together, followed by ParentFont = False.
  Panel.Font()->SetStyle(fsBold);
  Panel.SetColor(clWhite);
  Panel.SetCaption("Hello");
  Panel.SetBevelWidth(2);
  Panel.SetBevelInner(bvLowered);
  Panel.SetHelpContext(3);
  Panel.SetHint("Tip");
  Panel.SetCursor(crHourGlass);
  Panel.SetBounds(8, 16, 100, 50);
  Panel.SetTag(7);
  // Owned by the panel, so it is written as a nested object that the PopupMenu line can name. The
  // reference comes earlier in the text than the object.
  auto *Menu = new TComponent(&Panel);
  Menu->SetName("Menu1");
  Panel.SetPopupMenu(Menu);

  EXPECT_EQ(WriteComponentText(&Panel).toStdString(),
            "object Panel1: TPanel\n"
            "  Tag = 7\n"
            "  Left = 8\n"
            "  Top = 16\n"
            "  Width = 100\n"
            "  Height = 50\n"
            "  Cursor = crHourGlass\n"
            "  Hint = 'Tip'\n"
            "  HelpContext = 3\n"
            "  BevelInner = bvLowered\n"
            "  BevelWidth = 2\n"
            "  Caption = 'Hello'\n"
            "  Color = clWhite\n"
            "  Font.Color = clWindowText\n"
            "  Font.Height = -11\n"
            "  Font.Name = 'MS Sans Serif'\n"
            "  Font.Style = [fsBold]\n"
            "  ParentFont = False\n"
            "  ParentShowHint = False\n"
            "  PopupMenu = Menu1\n"
            "  ShowHint = True\n"
            "  TabOrder = 0\n"
            "  TabStop = True\n"
            "  Visible = False\n"
            "  object Menu1: TComponent\n"
            "  end\n"
            "end\n");
}

TEST_F(FormTextWrite, NestsControlsByParentAndPutsOtherComponentsAtTheRoot) {
  TFormTextRoot Root(nullptr);
  Root.SetName("Root1");
  // 300 and 200 must not show up in the text, because the root class declares Width and Height as
  // not stored.
  Root.SetBounds(10, 20, 300, 200);
  auto *Probe1 = new TFormTextProbe(&Root);
  Probe1->SetParent(&Root);
  Probe1->SetName("Probe1");
  // Quotes are doubled inside a quoted run and the other special characters become codes: U+00C4
  // gives #196, the tab #9 and the lone surrogate 0xD800 #55296.
  Probe1->SetText(QString::fromUtf8("\u00C4 'q'\t") + QChar(0xD800));
  Probe1->SetStyles(fsItalic | fsUnderline);
  // A colour without a name is written in decimal: 0x123456 is 1193046.
  Probe1->SetShade(TColor(0x123456));
  // The empty string keeps a line of its own, and the last string, two UTF-16 units, is written as
  // the single code point 128512.
  Probe1->Items()->SetStrings({"one", "", "\U0001F600"});
  // One byte more than a line holds: 32 bytes fill the first line and the last one stands alone on
  // the second.
  Probe1->Picture()->SetData(QByteArray(33, '\x5A'));
  Probe1->OnClick = TNotifyEvent(&Root, "Probe1Click");
  auto *Plain = new TFormTextPlain(&Root);
  Plain->SetName("Plain1");
  Plain->SetCount(-4);
  // Plain1 is written after Probe1, so the Buddy line refers to an object that comes later in the
  // text.
  Probe1->SetBuddy(Plain);
  auto *Probe2 = new TFormTextProbe(&Root);
  // Owner and parent differ here: the root owns the probe, but the parent decides which object it
  // is nested in.
  Probe2->SetParent(Probe1);
  Probe2->SetName("Probe2");
  Probe2->SetHint("");
  Probe2->SetCut(bvRaised);
  // Created last, written first: a parent lists its non-windowed controls first.
  auto *Mark = new TFormTextMark(&Root);
  Mark->SetParent(Probe1);
  Mark->SetBounds(1, 2, 3, 4);

  EXPECT_EQ(WriteComponentText(&Root).toStdString(),
            "object Root1: TFormTextRoot\n"
            "  Left = 10\n"
            "  Top = 20\n"
            "  object Probe1: TFormTextProbe\n"
            "    Left = 0\n"
            "    Top = 0\n"
            "    Width = 0\n"
            "    Height = 0\n"
            "    Text = #196' ''q'''#9#55296\n"
            "    Shade = 1193046\n"
            "    Styles = [fsItalic, fsUnderline]\n"
            "    Items.Strings = (\n"
            "      'one'\n"
            "      ''\n"
            "      #128512)\n"
            "    Picture.Data = {\n"
            "      5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A\n"
            "      5A}\n"
            "    Buddy = Plain1\n"
            "    OnClick = Probe1Click\n"
            "    object TFormTextMark\n"
            "      Left = 1\n"
            "      Top = 2\n"
            "      Width = 3\n"
            "      Height = 4\n"
            "    end\n"
            "    object Probe2: TFormTextProbe\n"
            "      Left = 0\n"
            "      Top = 0\n"
            "      Width = 0\n"
            "      Height = 0\n"
            "      Hint = ''\n"
            "      Cut = bvRaised\n"
            "    end\n"
            "  end\n"
            "  object Plain1: TFormTextPlain\n"
            "    Count = -4\n"
            "  end\n"
            "end\n");
}

// What is set up below is dropped silently: the write succeeds and the text lacks it, unlike the
// values in RefusesToWriteWhatCouldNotBeReadBack, which raise EWriteError.
TEST_F(FormTextWrite, LeavesOutWhatAReadCouldNotRestore) {
  TFormTextRoot Root(nullptr);
  Root.SetName("Root1");
  TFormTextRoot Other(nullptr);
  auto *Probe1 = new TFormTextProbe(&Root);
  Probe1->SetParent(&Root);
  Probe1->SetName("Probe1");
  // Bound in code, or to another object than the root: no method of the form to name.
  Probe1->OnClick = TNotifyEvent([](TObject *) {});
  Probe1->OnDblClick = TNotifyEvent(&Other, "Probe1Click");
  // Owned by the root but on no parent, or on the root but owned by another.
  auto *Loose = new TFormTextProbe(&Root);
  // The missing parent matters because this is a control; Plain1 in the test above has no parent
  // either and is written.
  Loose->SetName("Loose");
  auto *Foreign = new TFormTextProbe(&Other);
  Foreign->SetParent(&Root);
  Foreign->SetName("Foreign");
  // A reference to what is not written would not be found again.
  Probe1->SetBuddy(Loose);

  EXPECT_EQ(WriteComponentText(&Root).toStdString(),
            "object Root1: TFormTextRoot\n"
            "  Left = 0\n"
            "  Top = 0\n"
            "  object Probe1: TFormTextProbe\n"
            "    Left = 0\n"
            "    Top = 0\n"
            "    Width = 0\n"
            "    Height = 0\n"
            "  end\n"
            "end\n");
}

// ------------------------------------------------------------ round trips

struct TRoundTrip {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and underscores
  // and needs each name to be unique.
  const char *Name;
  QString Text;  // as the writer gives it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TRoundTrip. Without it a failure would print the row as raw bytes.
void PrintTo(const TRoundTrip &Row, std::ostream *Out) { *Out << Row.Name; }

class FormTextRoundTrip : public FormTextWrite, public ::testing::WithParamInterface<TRoundTrip> {};

TEST_P(FormTextRoundTrip, ReadsAndWritesTheSameText) {
  TFormTextRoot First(nullptr);
  ReadComponentText(GetParam().Text, &First);
  const QString Written = WriteComponentText(&First);
  // EXPECT lets the second pass run even when this differs, which tells a text that settles after
  // one pass from one that keeps changing.
  EXPECT_EQ(Written.toStdString(), GetParam().Text.toStdString());
  TFormTextRoot Second(nullptr);
  ReadComponentText(Written, &Second);
  EXPECT_EQ(WriteComponentText(&Second).toStdString(), Written.toStdString());
}

// A probe named Name holding Body, at the root's level.
QString Probe(const char *Name, const char *Body) {
  // Body has to bring its own indentation and final line break, and list its properties in the
  // published order without default values, because the round trip compares every character. Only
  // the first literal goes through arg, so a percent sign in Body stays as it is.
  return QStringLiteral("  object %1: TFormTextProbe\n"
                        "    Left = 0\n"
                        "    Top = 0\n"
                        "    Width = 0\n"
                        "    Height = 0\n")
             .arg(QLatin1String(Name)) +
         QString::fromUtf8(Body) + QStringLiteral("  end\n");
}

QString Root(const QString &Body) {
  return QStringLiteral("object Root1: TFormTextRoot\n  Left = 0\n  Top = 0\n") + Body + QStringLiteral("end\n");
}

// Each row must be exactly what the writer gives. In "unicode_and_codes" the 'x' keeps #55296
// (0xD800) and #57343 (0xDFFF) apart: side by side they would form the surrogate pair of U+103FF.
// "binary_data" has 65 bytes, two full lines of 32 and one byte left over. In
// "events_and_references" one Buddy names a component that follows later and the other names the
// root itself. The lambda at the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, FormTextRoundTrip,
    ::testing::Values(
        TRoundTrip{"root_only", Root("  Title = 'Main'\n")},
        TRoundTrip{"root_without_name", "object TFormTextRoot\n  Left = -32768\n  Top = 32767\nend\n"},
        TRoundTrip{"unicode_and_codes",
                   Root("  Title = 'Gr'#252#223'e '#8364' '#128512' it''s '''#0#9#10#13#127#55296'x'#57343\n")},
        TRoundTrip{"integers_at_their_limits", Root(Probe("Probe1", "    Small = -32768\n") + Probe("Probe2", "    Small = 32767\n"))},
        TRoundTrip{"enumerations_and_colour_numbers",
                   Root(Probe("Probe1", "    Cursor = crHourGlass\n    Cut = bvLowered\n    Shade = clRed\n") +
                        Probe("Probe2", "    Cursor = -100\n    Shade = -2147483648\n"))},
        TRoundTrip{"sets", Root(Probe("Probe1", "    Styles = [fsBold, fsItalic, fsUnderline, fsStrikeOut]\n") +
                                Probe("Probe2", "    Styles = [fsStrikeOut]\n"))},
        TRoundTrip{"booleans_and_overridden_default", Root(Probe("Probe1", "    Hint = ''\n    Flag = True\n"))},
        TRoundTrip{"string_lists", Root(Probe("Probe1", "    Items.Strings = (\n"
                                                        "      ''\n"
                                                        "      'It''s'\n"
                                                        "      #228'p'#246\n"
                                                        "      'x')\n"))},
        TRoundTrip{"binary_data", Root(Probe("Probe1", "    Picture.Data = {\n"
                                                       "      000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\n"
                                                       "      202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3F\n"
                                                       "      FF}\n"))},
        TRoundTrip{"events_and_references",
                   Root(Probe("Probe1", "    Buddy = Plain1\n    OnClick = Probe1Click\n") +
                        Probe("Probe2", "    Buddy = Root1\n    OnClick = Probe1Click\n") +
                        "  object Plain1: TFormTextPlain\n    Count = 1\n    Lines.Strings = (\n      'a')\n  end\n")},
        TRoundTrip{"nested_parents", Root("  object Probe1: TFormTextProbe\n"
                                          "    Left = 1\n    Top = 2\n    Width = 3\n    Height = 4\n"
                                          "    object Mark1: TFormTextMark\n"
                                          "      Left = 0\n      Top = 0\n      Width = 0\n      Height = 0\n"
                                          "    end\n"
                                          "    object Probe2: TFormTextProbe\n"
                                          "      Left = 0\n      Top = 0\n      Width = 0\n      Height = 0\n"
                                          "      object TFormTextProbe\n"
                                          "        Left = 0\n        Top = 0\n        Width = 0\n        Height = 0\n"
                                          "        Buddy = Probe1\n"
                                          "      end\n"
                                          "    end\n"
                                          "  end\n"
                                          "  object TFormTextPlain\n"
                                          "  end\n")}),
    [](const ::testing::TestParamInfo<TRoundTrip> &Info) { return std::string(Info.param.Name); });

// Probes P1 ... PCount owned by Root, each the parent of the next, P1 on Root; the last.
TFormTextProbe *NestProbes(TFormTextRoot &Root, int Count) {
  // The root owns every probe, so each adds to its component count, while the nesting grows
  // through Parent. With the root as the first level, PCount lies at level Count + 1. A Count of 0
  // creates nothing and returns null.
  TWinControl *Parent = &Root;
  TFormTextProbe *Probe = nullptr;
  for (int I = 1; I <= Count; ++I) {
    Probe = new TFormTextProbe(&Root);
    Probe->SetName(QStringLiteral("P%1").arg(I));
    Probe->SetParent(Parent);
    Parent = Probe;
  }
  return Probe;
}

// What the reader would refuse is not written as if it could be read back:
// each case is one step past a limit the reader keeps, or a value no form
// can hold, and the error names the component and what is wrong.
TEST_F(FormTextWrite, RefusesToWriteWhatCouldNotBeReadBack) {
  struct TCase {
    const char *Name;
    std::function<void(TFormTextRoot &)> Build;
    const char *Message;
  };
  // Hides the text-building function Probe above. The case lambdas capture it by reference, so it
  // must outlive Cases.
  const auto Probe = [](TFormTextRoot &Root) {
    auto *P = new TFormTextProbe(&Root);
    P->SetName(QStringLiteral("Probe1"));
    P->SetParent(&Root);
    return P;
  };
  // The sizes are each limit plus one: 1 << 20 is 1048576 characters, 65536 strings and 1 << 22 is
  // 4194304 bytes. In "nesting" the root and 64 probes make 65 levels, so the innermost, P64, is
  // the one reported.
  const TCase Cases[] = {
      {"string", [&](TFormTextRoot &Root) { Probe(Root)->SetText(QString((1 << 20) + 1, u'a')); },
       "Probe1.Text: a string of 1048577 characters, longer than 1048576"},
      {"list", [&](TFormTextRoot &Root) { Probe(Root)->Items()->SetStrings(QStringList(65537, QStringLiteral("x"))); },
       "Probe1.Items.Strings: a list of 65537 strings, longer than 65536"},
      {"list_item", [&](TFormTextRoot &Root) { Probe(Root)->Items()->SetStrings({QString((1 << 20) + 1, u'b')}); },
       "Probe1.Items.Strings: a string of 1048577 characters, longer than 1048576"},
      {"binary", [&](TFormTextRoot &Root) { Probe(Root)->Picture()->SetData(QByteArray((1 << 22) + 1, '\0')); },
       "Probe1.Picture.Data: 4194305 bytes of binary data, more than 4194304"},
      {"enumeration", [&](TFormTextRoot &Root) { Probe(Root)->SetCut(TBevelCut(3)); }, "Probe1.Cut: 3 is no TBevelCut value"},
      {"components",
       [](TFormTextRoot &Root) {
         // The root itself does not count, so 4097 owned components are needed to pass 4096. They
         // have no names, which is why the message starts with the class instead.
         for (int I = 0; I < 4097; ++I) new TFormTextPlain(&Root);
       },
       "TFormTextPlain: more than 4096 components"},
      {"nesting", [](TFormTextRoot &Root) { NestProbes(Root, 64); }, "P64: objects nested deeper than 64"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFormTextRoot Root(nullptr);
    Root.SetName(QStringLiteral("Root1"));
    Case.Build(Root);
    try {
      WriteComponentText(&Root);
      // Reached only when nothing was thrown. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "written";
    } catch (const EWriteError &E) {
      EXPECT_STREQ(E.what(), Case.Message);
    }
  }
}

// Just inside every limit, the form is written and reads back.
TEST_F(FormTextWrite, WritesUpToTheReadersLimits) {
  TFormTextRoot Root(nullptr);
  Root.SetName(QStringLiteral("Root1"));
  // With the root these make exactly 64 levels, one fewer than the refused case. The innermost
  // probe then takes the longest string, list and binary data as well.
  TFormTextProbe *Last = NestProbes(Root, 63);
  Last->SetText(QString(1 << 20, u'a'));
  Last->Items()->SetStrings(QStringList(65536, QString()));
  Last->Picture()->SetData(QByteArray(1 << 22, '\1'));
  // Starts at 63 because the probes already count: 63 probes and 4033 plain components make 4096.
  for (int I = 63; I < 4096; ++I) new TFormTextPlain(&Root);
  const QString Text = WriteComponentText(&Root);
  TFormTextRoot Copy(nullptr);
  ReadComponentText(Text, &Copy);
  EXPECT_EQ(Copy.ComponentCount(), 4096);
}

// A control that stopped following its parent's ShowHint holds its own, False
// included: written only when True, a read gave it the parent's True back
// (found by fuzzing forms built in code).
TEST_F(FormTextWrite, ShowHintOfItsOwnIsWrittenEvenWhenFalse) {
  TForm Form(nullptr);
  Form.SetName(QStringLiteral("Form1"));
  auto *Outer = new TPanel(&Form);
  Outer->SetName(QStringLiteral("Outer"));
  Outer->SetParent(&Form);
  auto *Inner = new TPanel(&Form);
  Inner->SetName(QStringLiteral("Inner"));
  Inner->SetParent(Outer);
  // Has to come before Outer's ShowHint is set. An Inner still following its parent would take
  // over True, and the case of a False of its own would not arise.
  Inner->SetParentShowHint(false);
  Outer->SetShowHint(true);
  // Checks the starting state: with True here the comparison after reading would prove nothing
  // about a stored False.
  ASSERT_FALSE(Inner->ShowHint());

  const QString Written = WriteComponentText(&Form);
  TForm Copy(nullptr);
  ReadComponentText(Written, &Copy);
  EXPECT_FALSE(qobject_cast<TControl *>(Copy.FindComponent(QStringLiteral("Inner")))->ShowHint());
  EXPECT_EQ(WriteComponentText(&Copy).toStdString(), Written.toStdString());
}

// A platform class, with the font that is written only once it differs from the parent's.
TEST_F(FormTextWrite, PanelReadBackEqualsTheOneWritten) {
  TPanel Panel(nullptr);
  Panel.SetName("Panel1");
  Panel.SetCaption(QString::fromUtf8("\u00DCber 'x'"));
  Panel.SetBevelOuter(bvNone);
  // The new name alone must clear ParentFont, which is not set here but is checked on the copy.
  Panel.Font()->SetName("Arial");
  // ShowHint itself is left alone, so this covers a control that stops following its parent
  // without a hint setting having been changed.
  Panel.SetParentShowHint(false);
  const QString Text = WriteComponentText(&Panel);
  TPanel Copy(nullptr);
  ReadComponentText(Text, &Copy);
  EXPECT_EQ(Copy.Caption(), Panel.Caption());
  EXPECT_EQ(Copy.BevelOuter(), bvNone);
  EXPECT_EQ(Copy.Font()->Name(), "Arial");
  EXPECT_FALSE(Copy.ParentFont());
  EXPECT_FALSE(Copy.ParentShowHint());
  EXPECT_EQ(WriteComponentText(&Copy).toStdString(), Text.toStdString());
}

}  // namespace
