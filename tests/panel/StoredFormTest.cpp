// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The panel in stored forms: which own properties are written and in which
// order, and reading them back through the writers.
#include "FormText.h"
#include "OrvelPnl.h"

#include "TestSupport.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// Checks the text form of a panel by writing panels out and reading text back in. Two helpers
// reduce the written text to its property lines and then to the panel's own, so the tests compare
// exact lists in which a missing, extra or misplaced line fails. This list serves only as a
// membership filter; its order is not what the tests check.
const QStringList OwnProperties{"About", "HintAsLabel", "HintLabelVPosition", "HintLabelHPosition",
                                "HintLabelWidth", "HintLabelPosition", "HintInterSpace", "HintLabelFont3D"};

// The property lines of a stored panel, without their indentation.
QStringList PropertyLines(const QString &Text) {
  QStringList Lines;
  // Only lines holding " = " count as properties, so the "object" and "end" lines drop out.
  for (const QString &Line : Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (Line.contains(QStringLiteral(" = "))) Lines << Line.trimmed();
  return Lines;
}

QStringList OwnPropertyLines(const QString &Text) {
  QStringList Own;
  // The text before the first space is compared as a whole name: "HintLabelWidth = 95" is looked
  // up as "HintLabelWidth".
  for (const QString &Line : PropertyLines(Text))
    if (OwnProperties.contains(Line.section(QLatin1Char(' '), 0, 0))) Own << Line;
  return Own;
}

TEST(OrvelPanelStoredForm, NewPanelStoresAboutOnlyAfterTheInheritedProperties) {
  TOrvelPanel Panel(nullptr);
  Panel.SetName(QStringLiteral("OrvelPanel1"));
  const QString Text = WriteComponentText(&Panel);
  EXPECT_EQ(OwnPropertyLines(Text), QStringList{"About = False"}) << Text.toStdString();
  // Being last of all property lines puts it after the inherited ones, which the filtered list
  // above cannot show.
  EXPECT_EQ(PropertyLines(Text).last(), QStringLiteral("About = False")) << Text.toStdString();
}

TEST(OrvelPanelStoredForm, DemoPanelStoresAboutHintAsLabelAndHintLabelWidth) {
  TOrvelPanel Panel(nullptr);
  Panel.SetName(QStringLiteral("OrvelPanel1"));
  Panel.SetHintAsLabel(true);
  Panel.SetHintLabelWidth(95);
  EXPECT_EQ(OwnPropertyLines(WriteComponentText(&Panel)),
            (QStringList{"About = False", "HintAsLabel = True", "HintLabelWidth = 95"}));
}

TEST(OrvelPanelStoredForm, EveryOwnPropertyReadsBackAndIsWrittenAgainInOrder) {
  // The two numbers are the ends of the signed 16-bit range. The input is already in the expected
  // order, so the same list serves as the text read and the text expected back.
  const QStringList Own{"About = False",          "HintAsLabel = True",      "HintLabelVPosition = tvBottom",
                        "HintLabelHPosition = thLeft", "HintLabelWidth = -32768", "HintLabelPosition = tpBelow",
                        "HintInterSpace = 32767",  "HintLabelFont3D = tfInsetHeavy"};
  TOrvelPanel Panel(nullptr);
  ReadComponentText(QStringLiteral("object OrvelPanel1: TOrvelPanel\n  ") + Own.join(QStringLiteral("\n  ")) +
                        QStringLiteral("\nend\n"),
                    &Panel);
  EXPECT_TRUE(Panel.HintAsLabel());
  EXPECT_EQ(Panel.HintLabelVPosition(), tvBottom);
  EXPECT_EQ(Panel.HintLabelHPosition(), thLeft);
  EXPECT_EQ(Panel.HintLabelWidth(), -32768);
  EXPECT_EQ(Panel.HintLabelPosition(), tpBelow);
  EXPECT_EQ(Panel.HintInterSpace(), 32767);
  EXPECT_EQ(Panel.HintLabelFont3D(), tfInsetHeavy);
  EXPECT_EQ(OwnPropertyLines(WriteComponentText(&Panel)), Own);
}

TEST(OrvelPanelStoredForm, DepthAndSpacingOutsideSixteenBitsAreRejected) {
  // Each value is one step past an end of the range, 32767 and -32768.
  for (const char *Line : {"HintLabelWidth = 32768", "HintInterSpace = -32769"}) {
    TOrvelPanel Panel(nullptr);
    const QString Text = QStringLiteral("object OrvelPanel1: TOrvelPanel\n  %1\nend\n").arg(QLatin1String(Line));
    EXPECT_THROW(ReadComponentText(Text, &Panel), EReadError) << Line;
    // A rejected value leaves the property as it was: 0 and 2.
    EXPECT_EQ(Panel.HintLabelWidth(), 0);
    EXPECT_EQ(Panel.HintInterSpace(), 2);
  }
}

// A stored True goes through the writer like any value: the notice shows while loading.
TEST(OrvelPanelStoredForm, StoredAboutTrueShowsTheNoticeWhileLoading) {
  QString Caption;
  // Set up before the read, because the notice is modal and the read returns only once it is
  // closed.
  TestSupport::OnNextModal([&](QWidget *Modal) {
    Caption = Modal->windowTitle();
    if (auto *Dialog = qobject_cast<QDialog *>(Modal)) Dialog->reject();
  });
  TOrvelPanel Panel(nullptr);
  ReadComponentText(QStringLiteral("object OrvelPanel1: TOrvelPanel\n  About = True\nend\n"), &Panel);
  EXPECT_EQ(Caption, QStringLiteral("Orvel Panel"));
  // The stored True does not stick: the property reads False afterwards.
  EXPECT_FALSE(Panel.About());
}

}  // namespace
