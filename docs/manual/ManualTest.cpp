// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The Qt help file as Qt Assistant and Qt Creator read it: registered with a
// help engine, it knows the classes and their members by identifier, and
// their pages hold the documentation.
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Manual : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Engine.setReadOnly(false);  // it writes the collection it registers into
    ASSERT_TRUE(Engine.setupData()) << Engine.error().toStdString();
    ASSERT_TRUE(Engine.registerDocumentation(QStringLiteral(ORVEL_QCH))) << Engine.error().toStdString();
  }

  // The text of the first page the index gives for Keyword, empty when none.
  QString PageOf(const QString &Keyword) {
    const QList<QHelpLink> Links = Engine.documentsForKeyword(Keyword);
    return Links.isEmpty() ? QString() : QString::fromUtf8(Engine.fileData(Links.front().url));
  }

  QTemporaryDir Dir;
  QHelpEngineCore Engine{Dir.filePath(QStringLiteral("manual.qhc"))};
};

TEST_F(Manual, IsRegisteredUnderItsNamespace) {
  EXPECT_TRUE(Engine.registeredDocumentations().contains(QStringLiteral("org.orvelpanel.1")))
      << Engine.registeredDocumentations().join(QLatin1Char(' ')).toStdString();
}

// Each index entry leads to a page that says what it is.
TEST_F(Manual, FindsTheClassesAndTheirMembers) {
  const struct {
    const char *Keyword;
    const char *Text;
  } Cases[] = {
      {"OrvelPanel", "labels each of its child widgets"},
      {"hintLabelAlignment", "How the text is aligned in its label band"},
      {"LabelPosition", "The side of each child on which its label lies"},
      {"TOrvelPanel", "hint as a label beside the child"},
      {"PlaceHintLabel(const TLabelGeometry &G)", "Nothing is clamped"},
      {"TEdit", "A one-line edit box"},
      {"ReadComponentText(const QString &Text, TComponent *Root)", "frees every"},
  };
  for (const auto &Case : Cases) {
    const QString Page = PageOf(QString::fromLatin1(Case.Keyword));
    EXPECT_TRUE(Page.contains(QString::fromLatin1(Case.Text))) << Case.Keyword << ": " << Page.left(200).toStdString();
  }
}

}  // namespace
