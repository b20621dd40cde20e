#include "OrvelPnl.h"
#include "StdCtrls.h"
#include "TestSupport.h"

#include <QAccessible>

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
