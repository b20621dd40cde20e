// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Forms.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// One row of the table below: Flags goes to MessageBox, Press is the Qt button the test clicks,
// and Result is the value the call has to return for that button.
struct BoxCase {
  const char *Name;
  int Flags;
  QMessageBox::StandardButton Press;
  int Result;
};

class MessageBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxes, ShowsPlainTextWithLineBreaksAndReturnsThePressedButton) {
  QString SeenText, SeenTitle;
  // Starts as a format the test does not expect, so the format check at the end also fails if the
  // callback never ran.
  Qt::TextFormat SeenFormat = Qt::AutoText;
  const auto Press = GetParam().Press;
  // Registered before the box opens, because MessageBox does not return until its box is closed.
  // The callback writes to locals by reference, which works because the call below runs while they
  // are still in scope.
  TestSupport::OnNextModal([&](QWidget *Modal) {
    auto *Box = qobject_cast<QMessageBox *>(Modal);
    ASSERT_NE(Box, nullptr);
    SeenText = Box->text();
    SeenTitle = Box->windowTitle();
    SeenFormat = Box->textFormat();
    Box->button(Press)->click();
  });
  // Each "\n\r" pair has to arrive as a single line feed, so the two pairs here become "\n\n". The
  // tags and the ampersand must come through unchanged.
  const int Result = Application->MessageBox(QStringLiteral("<b>One</b>\n\r\n\rTwo & three"),
                                             QStringLiteral("Caption"), GetParam().Flags);
  EXPECT_EQ(Result, GetParam().Result);
  EXPECT_EQ(SeenText, QStringLiteral("<b>One</b>\n\nTwo & three"));
  EXPECT_EQ(SeenTitle, QStringLiteral("Caption"));
  EXPECT_EQ(SeenFormat, Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(Application, MessageBoxes,
                         ::testing::Values(BoxCase{"Ok", MB_OK, QMessageBox::Ok, IDOK},
                                           BoxCase{"Cancel", MB_OKCANCEL, QMessageBox::Cancel, IDCANCEL},
                                           BoxCase{"No", MB_YESNO, QMessageBox::No, IDNO}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Application, TitleNamesTheProgramAndCaptionsUntitledBoxes) {
  // Application is shared by the tests in this program, so the title is put back at the end. The
  // checks in between are non-fatal, so a failed one still reaches that line.
  const QString Saved = Application->Title();
  Application->SetTitle(QStringLiteral("Orvel Panel Demo"));
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Orvel Panel Demo"));
  QString SeenTitle;
  TestSupport::OnNextModal([&](QWidget *Modal) {
    SeenTitle = Modal->windowTitle();
    qobject_cast<QMessageBox *>(Modal)->button(QMessageBox::Ok)->click();
  });
  // No flags and a null caption: the title seen by the callback must then be the one set above.
  Application->MessageBox(QStringLiteral("Text"), QString());
  EXPECT_EQ(SeenTitle, QStringLiteral("Orvel Panel Demo"));
  Application->SetTitle(Saved);
}

}  // namespace
