// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "OrvelPanel.h"
#include "OrvelPnl.h"
#include "StdCtrls.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace {

using TestSupport::TScreenReader;

QString Reported(const TControl *Control, QAccessible::Text What) {
  QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Control->Handle());
  return Interface ? Interface->text(What) : QStringLiteral("<no interface>");
}

class Labelled : public ::testing::Test {
protected:
  Labelled() {
    Panel.SetHintAsLabel(true);
    Edit = new TEdit(&Panel);
    Edit->SetHint(QStringLiteral("First Name:"));
    Edit->SetParent(&Panel);
  }
  TScreenReader Reader;  // listening before the panel is made
  TOrvelPanel Panel{nullptr};
  TEdit *Edit;
};

TEST_F(Labelled, ChildIsAnnouncedByItsHint) {
  EXPECT_EQ(Reported(Edit, QAccessible::Name), QStringLiteral("First Name:"));
  Edit->SetHint(QStringLiteral("Surname:"));
  EXPECT_EQ(Reported(Edit, QAccessible::Name), QStringLiteral("Surname:"));
  // Put on the panel first, given its hint after, as a stored form does.
  auto *Later = new TEdit(&Panel);
  Later->SetParent(&Panel);
  Later->SetHint(QStringLiteral("Age:"));
  EXPECT_EQ(Reported(Later, QAccessible::Name), QStringLiteral("Age:"));
}

// The panel keeps what it gave in a table of its own: a labelled child carries
// no property for it, whether or not anything listens.
TEST(Announced, NamesWaitForAScreenReaderAndLeaveNoTraceOnTheChild) {
  TOrvelPanel Panel(nullptr);
  Panel.SetHintAsLabel(true);
  auto *Edit = new TEdit(&Panel);
  Edit->SetParent(&Panel);
  Edit->SetHint(QStringLiteral("First Name:"));
  EXPECT_TRUE(Edit->Handle()->accessibleName().isEmpty()) << "named with nothing listening";
  EXPECT_TRUE(Edit->Handle()->dynamicPropertyNames().isEmpty());
  {
    TScreenReader Reader;  // starts after the child was labelled
    EXPECT_EQ(Reported(Edit, QAccessible::Name), QStringLiteral("First Name:"));
    Edit->SetHint(QStringLiteral("Given Name:"));
    EXPECT_EQ(Reported(Edit, QAccessible::Name), QStringLiteral("Given Name:"));
    EXPECT_TRUE(Edit->Handle()->dynamicPropertyNames().isEmpty());
  }
  // A name once given follows the hint after the reader stops, and is taken back
  // when the child leaves, even though nothing listens any more.
  Edit->SetHint(QStringLiteral("Surname:"));
  EXPECT_EQ(Edit->Handle()->accessibleName(), QStringLiteral("Surname:"));
  TPanel Elsewhere(nullptr);
  Edit->SetParent(&Elsewhere);
  EXPECT_TRUE(Edit->Handle()->accessibleName().isEmpty());
}

TEST_F(Labelled, ChildTakenOffThePanelLosesTheName) {
  TPanel Elsewhere(nullptr);
  Edit->SetParent(&Elsewhere);
  EXPECT_TRUE(Reported(Edit, QAccessible::Name).isEmpty());
  Edit->SetParent(&Panel);
  EXPECT_EQ(Reported(Edit, QAccessible::Name), QStringLiteral("First Name:"));
}

TEST_F(Labelled, NameIsNotReportedAgainAsTheDescription) {
  Panel.SetShowHint(true);  // the hint also pops up
  EXPECT_TRUE(Edit->ShowHint());
  EXPECT_EQ(Reported(Edit, QAccessible::Name), QStringLiteral("First Name:"));
  EXPECT_FALSE(Reported(Edit, QAccessible::Description).contains(QStringLiteral("First Name:")));
}

TEST_F(Labelled, TheProgramsOwnNameWins) {
  Edit->Handle()->setAccessibleName(QStringLiteral("Given name"));
  Edit->SetHint(QStringLiteral("Surname:"));
  Panel.SetHintAsLabel(false);
  Panel.SetHintAsLabel(true);
  EXPECT_EQ(Reported(Edit, QAccessible::Name), QStringLiteral("Given name"));
}

TEST_F(Labelled, LabelsOffAddsNoNames) {
  Panel.SetHintAsLabel(false);
  EXPECT_TRUE(Reported(Edit, QAccessible::Name).isEmpty());
  Edit->SetHint(QStringLiteral("Surname:"));
  EXPECT_TRUE(Reported(Edit, QAccessible::Name).isEmpty());
  Panel.SetHintAsLabel(true);
  EXPECT_EQ(Reported(Edit, QAccessible::Name), QStringLiteral("Surname:"));
}

}  // namespace

// The plain-Qt panel's labels as assistive technology finds them: each field
// has a Label relation to an object that stands for its label, as a buddy
// QLabel gives, whatever kind of field it is.
namespace {

using TFieldMaker = std::function<QWidget *()>;
struct TRelationCase {
  const char *Name;
  TFieldMaker Make;
};
void PrintTo(const TRelationCase &Case, std::ostream *Out) { *Out << Case.Name; }

QComboBox *Countries(bool Editable) {
  auto *Box = new QComboBox;
  Box->addItems({QStringLiteral("Denmark"), QStringLiteral("Norway")});
  Box->setEditable(Editable);
  return Box;
}

// Labels Field as a program would: one that shows its own text (a check box)
// by hintLabel, its tool tip staying help; the others by their tool tip.
void GiveLabel(QWidget *Field, const QString &Text) {
  if (qobject_cast<QAbstractButton *>(Field))
    Field->setProperty("hintLabel", Text);
  else
    Field->setToolTip(Text);
}

class LabelRelations : public ::testing::TestWithParam<TRelationCase> {
protected:
  LabelRelations() {
    Panel.setHintAsLabel(true);
    auto *Fields = new QVBoxLayout(&Panel);
    Field = GetParam().Make();
    GiveLabel(Field, QStringLiteral("&Country:"));
    Other = new QLineEdit;
    Other->setToolTip(QStringLiteral("City:"));
    Fields->addWidget(Field);
    Fields->addWidget(Other);
    Panel.show();
  }

  // The objects Interface has the relation to.
  static QList<QAccessibleInterface *> Related(QAccessibleInterface *Interface, QAccessible::Relation Relation) {
    QList<QAccessibleInterface *> Found;
    for (const auto &[Other, Kind] : Interface->relations(Relation))
      if (Kind & Relation) Found << Other;
    return Found;
  }

  TScreenReader Reader;
  OrvelPanel Panel;
  QWidget *Field, *Other;
};

TEST_P(LabelRelations, FieldIsLabelledByAnObjectForItsLabel) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Field);
  ASSERT_NE(Interface, nullptr);
  EXPECT_EQ(Interface->text(QAccessible::Name), QStringLiteral("Country:"));
  const QList<QAccessibleInterface *> Labels = Related(Interface, QAccessible::Label);
  ASSERT_EQ(Labels.size(), 1);
  QAccessibleInterface *Label = Labels[0];
  EXPECT_EQ(Label->role(), QAccessible::StaticText);
  EXPECT_EQ(Label->text(QAccessible::Name), QStringLiteral("Country:"));
  EXPECT_EQ(Label->rect(), Panel.labelRect(Field).translated(Panel.mapToGlobal(QPoint(0, 0))));
  EXPECT_FALSE(Label->rect().isEmpty());
  const QList<QAccessibleInterface *> Labelled = Related(Label, QAccessible::Labelled);
  ASSERT_EQ(Labelled.size(), 1);
  EXPECT_EQ(Labelled[0]->object(), Field);
  // The label object is one of the panel's, as a QLabel would be.
  QAccessibleInterface *PanelInterface = QAccessible::queryAccessibleInterface(&Panel);
  EXPECT_EQ(Label->parent(), PanelInterface);
  const int Index = PanelInterface->indexOfChild(Label);
  ASSERT_GE(Index, 0);
  EXPECT_EQ(PanelInterface->child(Index), Label);
  EXPECT_EQ(PanelInterface->indexOfChild(Interface), PanelInterface->indexOfChild(Interface));
  // The same object while the label lasts, renamed with it.
  GiveLabel(Field, QStringLiteral("Land:"));
  EXPECT_EQ(Related(Interface, QAccessible::Label), Labels);
  EXPECT_EQ(Label->text(QAccessible::Name), QStringLiteral("Land:"));
  EXPECT_EQ(Interface->text(QAccessible::Name), QStringLiteral("Land:"));
  // No label, no relation; labels off, none either.
  Field->setProperty("hintLabel", QString());
  EXPECT_TRUE(Related(Interface, QAccessible::Label).isEmpty());
  Field->setProperty("hintLabel", qobject_cast<QAbstractButton *>(Field) ? QVariant(QStringLiteral("Land:")) : QVariant());
  EXPECT_EQ(Related(Interface, QAccessible::Label).size(), 1);
  Panel.setHintAsLabel(false);
  EXPECT_TRUE(Related(Interface, QAccessible::Label).isEmpty());
  EXPECT_NE(Interface->text(QAccessible::Name), QStringLiteral("Land:"));
}

// A field whose interface Qt made before it came to the panel, and one freed
// while its label object is known.
TEST_P(LabelRelations, FieldsThatComeAndGo) {
  QWidget *Late = GetParam().Make();
  GiveLabel(Late, QStringLiteral("Late:"));
  ASSERT_NE(QAccessible::queryAccessibleInterface(Late), nullptr);
  Panel.layout()->addWidget(Late);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Late);
  const QList<QAccessibleInterface *> Labels = Related(Interface, QAccessible::Label);
  ASSERT_EQ(Labels.size(), 1);
  EXPECT_EQ(Labels[0]->text(QAccessible::Name), QStringLiteral("Late:"));
  QAccessibleInterface *PanelInterface = QAccessible::queryAccessibleInterface(&Panel);
  const int Children = PanelInterface->childCount();
  delete Late;
  EXPECT_EQ(PanelInterface->childCount(), Children - 2);  // the field and its label
  for (int I = 0; I < PanelInterface->childCount(); ++I) EXPECT_NE(PanelInterface->child(I), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    All, LabelRelations,
    ::testing::Values(TRelationCase{"LineEdit", [] { return static_cast<QWidget *>(new QLineEdit); }},
                      TRelationCase{"SpinBox", [] { return static_cast<QWidget *>(new QSpinBox); }},
                      TRelationCase{"ComboBox", [] { return static_cast<QWidget *>(Countries(false)); }},
                      TRelationCase{"EditableComboBox", [] { return static_cast<QWidget *>(Countries(true)); }},
                      TRelationCase{"CheckBox", [] { return static_cast<QWidget *>(new QCheckBox); }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
