// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The Qt help file as Qt Assistant and Qt Creator read it: registered with a
// help engine, it knows the classes and their members by identifier, and
// their pages hold the documentation.
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QImage>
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

  // The text of the member's section on its page, from its anchor to the
  // next member's, for each document the identifier leads to.
  QStringList SectionsOf(const QString &Identifier) {
    QStringList Sections;
    for (const QHelpLink &Link : Engine.documentsForIdentifier(Identifier)) {
      const QString Page = QString::fromUtf8(Engine.fileData(Link.url));
      const qsizetype At = Page.indexOf(QStringLiteral("id=\"%1\"").arg(Link.url.fragment()));
      if (Link.url.fragment().isEmpty() || At < 0) {
        Sections << Page;
        continue;
      }
      const qsizetype Next = Page.indexOf(QStringLiteral("class=\"memtitle\""), Page.indexOf(QStringLiteral("memitem"), At));
      Sections << Page.mid(At, Next < 0 ? -1 : Next - At);
    }
    return Sections;
  }

  QByteArray FileOf(const QString &Name) {
    return Engine.fileData(QUrl(QStringLiteral("qthelp://org.orvelpanel.1/orvelpanel/") + Name));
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

// Qt Creator's F1 asks the help file by identifier: a class by its name, a
// member by its qualified name, a function outside any class by its name.
// Each leads to the section that documents it.
TEST_F(Manual, FindsWhatF1AsksForByIdentifier) {
  const struct {
    const char *Identifier;
    const char *Text;
  } Cases[] = {
      {"OrvelPanel", "labels each of its child widgets"},
      {"OrvelPanel::setHintAsLabel", "Sets the hintAsLabel property to"},
      {"OrvelPanel::hintLabelAlignment", "How the text is aligned in its label band"},
      {"OrvelPanel::LabelPosition", "The side of each child on which its label lies"},
      {"TOrvelPanel", "hint as a label beside the child"},
      {"TOrvelPanel::SetHintLabelWidth", "held at -32768..32767"},
      {"TEdit", "A one-line edit box"},
      {"PlaceHintLabel", "Nothing is clamped"},
      {"ReadComponentText", "frees every"},
      {"ORVELPANEL_VERSION", "0xMMNNPP"},
  };
  for (const auto &Case : Cases) {
    const QStringList Sections = SectionsOf(QString::fromLatin1(Case.Identifier));
    EXPECT_FALSE(Sections.isEmpty()) << Case.Identifier << " is no identifier of the help file";
    EXPECT_TRUE(Sections.filter(QString::fromLatin1(Case.Text)).size() > 0)
        << Case.Identifier << ": " << Sections.join(QLatin1Char('|')).left(300).toStdString();
  }
}

// A class page says how a program includes it, as installed.
TEST_F(Manual, ClassPagesGiveTheInstalledIncludeLine) {
  const struct {
    const char *Class;
    const char *Header;
  } Cases[] = {{"OrvelPanel", "OrvelPanel/OrvelPanel.h"}, {"TOrvelPanel", "OrvelPanel/OrvelPnl.h"},
               {"TEdit", "OrvelPanel/StdCtrls.h"}};
  for (const auto &Case : Cases) {
    const QString Page = PageOf(QString::fromLatin1(Case.Class));
    EXPECT_TRUE(Page.contains(QStringLiteral("#include &lt;<a class=\"el\" href=\"%1\">%2</a>&gt;")
                                  .arg(QString::fromLatin1(Case.Header).section(QLatin1Char('/'), 1)
                                           .replace(QLatin1Char('.'), QStringLiteral("_8")) + QStringLiteral("_source.html"),
                                       QString::fromLatin1(Case.Header))))
        << Case.Class << ": " << Page.mid(Page.indexOf(QStringLiteral("#include")), 160).toStdString();
  }
}

// A toolkit property's page gives the default its class declares for it.
TEST_F(Manual, ToolkitPropertiesGiveTheirDefaults) {
  const struct {
    const char *Property;
    const char *Default;
  } Cases[] = {{"TEdit::BorderStyle", "bsSingle"}, {"TEdit::MaxLength", "0"}, {"TEdit::Color", "clWindow"},
               {"TPanel::BevelOuter", "bvRaised"}, {"TOrvelPanel::HintInterSpace", "2"}};
  for (const auto &Case : Cases) {
    const QStringList Sections = SectionsOf(QString::fromLatin1(Case.Property));
    const QString Said = QStringLiteral("Default: <code>%1</code>").arg(QString::fromLatin1(Case.Default));
    const QString SaidHere = QStringLiteral("Default %1.").arg(QString::fromLatin1(Case.Default));
    EXPECT_TRUE(Sections.filter(Said).size() + Sections.filter(SaidHere).size() > 0)
        << Case.Property << ": " << Sections.join(QLatin1Char('|')).left(400).toStdString();
  }
}

// The getting-started page is built around the address-form example and
// shows its picture, which the help file holds.
TEST_F(Manual, GettingStartedShowsTheAddressForm) {
  const QString Page = QString::fromUtf8(FileOf(QStringLiteral("getting-started.html")));
  EXPECT_TRUE(Page.contains(QStringLiteral("AddressForm.ui"))) << Page.left(200).toStdString();
  EXPECT_TRUE(Page.contains(QStringLiteral("Form.setupUi(&amp;Window);"))) << "the example's main.cpp is not on the page";
  EXPECT_TRUE(Page.contains(QStringLiteral("src=\"address-form.png\""))) << "the page shows no picture";
  EXPECT_FALSE(QImage::fromData(FileOf(QStringLiteral("address-form.png"))).isNull()) << "the picture is not in the help file";
}

}  // namespace
