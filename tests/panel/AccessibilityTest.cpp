#include "OrvelPnl.h"
#include "StdCtrls.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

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
