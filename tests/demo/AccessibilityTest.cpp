// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// What a screen reader and a dark desktop make of the demo.
#include "DemoForms.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <QTest>


namespace {

// Checks the demo's forms from two sides: what a screen reader and the Tab key find on them, and
// whether their text stays readable under a dark palette. The announced names come from a table
// that feeds a parameterised test. The Tab order is recorded by mapping the focused widget back to
// a component's name after each key press. The palette belongs to the whole application, so the
// dark fixture sets it before the forms are built and restores it after they are deleted.
struct TNameRow {
  const char *Name;
  const char *Announced;
};

const TNameRow Names[] = {{"Edit1", "First Name:"}, {"Edit2", "Last Name:"}, {"Edit3", "Age:"}};

using AnnouncedName = DemoTable<TNameRow>;

TEST_P(AnnouncedName, EditBoxIsAnnouncedByItsLabel) {
  // The forms are read before the screen reader starts, as when one is
  // turned on while ORVEL runs.
  const TestSupport::TScreenReader Reader;
  TControl *Edit = Find(QString::fromLatin1(GetParam().Name));
  ASSERT_NE(Edit, nullptr);
  QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Edit->Handle());
  ASSERT_NE(Interface, nullptr);
  EXPECT_EQ(Interface->text(QAccessible::Name), QString::fromLatin1(GetParam().Announced));
  EXPECT_EQ(Interface->role(), QAccessible::EditableText);
}

INSTANTIATE_TEST_SUITE_P(Demo, AnnouncedName, ::testing::ValuesIn(Names), RowName());

// The name of the control whose widget holds the focus, or of the widget.
QString FocusedName() {
  // The focus can sit on an inner widget that is no component's own handle, so the search climbs
  // the parents until one matches; focus inside the notebook is thus reported as TabbedNotebook1.
  for (QWidget *W = QApplication::focusWidget(); W; W = W->parentWidget())
    for (TComponent *Form : {static_cast<TComponent *>(frmMain), static_cast<TComponent *>(AboutBox)})
      for (int I = 0; I < Form->ComponentCount(); ++I)
        if (auto *C = qobject_cast<TControl *>(Form->Components(I)); C && C->Handle() == W) return C->Name();
  return QStringLiteral("<none>");
}

TEST_F(DemoForms, KeyboardReachesEveryControlInTabOrder) {
  frmMain->Show();
  QApplication::setActiveWindow(frmMain->Handle());
  ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain->Handle(), TestSupport::WaitLimitMs));
  QStringList Visited{FocusedName()};
  // Eight Tabs after the starting entry give nine names: eight different controls, then OKBtn
  // again, which shows that the order wraps round.
  for (int I = 0; I < 8; ++I) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Visited << FocusedName();
  }
  EXPECT_EQ(Visited, (QStringList{"OKBtn", "Edit1", "Edit2", "Edit3", "TabbedNotebook1", "Memo1", "Button1",
                                  "Button2", "OKBtn"}));
  frmMain->Close();
}

using TestSupport::Contrast;

class DarkDesktop : public DemoForms {
protected:
  void SetUp() override {
    QPalette Dark;
    for (auto [Role, Color] : {std::pair{QPalette::Window, QColor(42, 46, 50)}, {QPalette::WindowText, QColor(239, 240, 241)},
                               {QPalette::Base, QColor(35, 38, 41)}, {QPalette::Text, QColor(239, 240, 241)},
                               {QPalette::Button, QColor(49, 54, 59)}, {QPalette::ButtonText, QColor(239, 240, 241)},
                               {QPalette::Light, QColor(24, 27, 29)}, {QPalette::Dark, QColor(98, 108, 118)}})
      Dark.setColor(Role, Color);
    QApplication::setPalette(Dark);
    DemoForms::SetUp();
  }
  void TearDown() override {
    DemoForms::TearDown();
    QApplication::setPalette(Saved);
  }
  // Initialised while the fixture is constructed, before SetUp installs the dark palette, so it
  // holds the original one.
  const QPalette Saved = QApplication::palette();
};

// WCAG's level for body text.
constexpr double Legible = 4.5;

TEST_F(DarkDesktop, LabelsAndControlsStayLegible) {
  const TOrvelPanel *Panel = frmMain->OrvelPanel1;
  EXPECT_GE(Contrast(ToQColor(Panel->Font()->Color()), ToQColor(Panel->Color())), Legible) << "panel labels";
  // Each group of controls is judged by its own pair of palette roles: Text on Base here, then
  // WindowText on Window, then ButtonText on Button.
  for (const char *Name : {"Edit1", "Memo1"}) {
    const QPalette P = Find(QString::fromLatin1(Name))->Handle()->palette();
    EXPECT_GE(Contrast(P.color(QPalette::Text), P.color(QPalette::Base)), Legible) << Name;
  }
  for (const char *Name : {"Label1", "RadioGroup1", "ProductName", "Comments"}) {
    const QPalette P = Find(QString::fromLatin1(Name))->Handle()->palette();
    EXPECT_GE(Contrast(P.color(QPalette::WindowText), P.color(QPalette::Window)), Legible) << Name;
  }
  for (const char *Name : {"OKBtn", "Button1", "OKButton"}) {
    const QPalette P = Find(QString::fromLatin1(Name))->Handle()->palette();
    EXPECT_GE(Contrast(P.color(QPalette::ButtonText), P.color(QPalette::Button)), Legible) << Name;
  }
}

}  // namespace
