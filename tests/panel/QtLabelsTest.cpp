// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// What the plain-Qt panel's labels say and do, as a QLabel would: where the
// text comes from (hintLabel, the tool tip, a QLabel buddy instead), mnemonics
// and Alt+letter, bands that fit their labels, elided labels and lines.
#include "OrvelPanel.h"

#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace {

using TestSupport::Grab;
using TestSupport::TScreenReader;

// Where the panel's pixels differ with labels on from labels off.
QRegion LabelInk(OrvelPanel &Panel) {
  Panel.setHintAsLabel(false);
  const QImage Bare = Grab(&Panel);
  Panel.setHintAsLabel(true);
  const QImage Labelled = Grab(&Panel);
  return TestSupport::Differing(Bare, Labelled);
}

QString AccessibleName(QWidget *Widget) {
  QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Widget);
  return Interface ? Interface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Asks for a tool tip over Target as the mouse would; the text that pops up.
QString PopUp(QWidget *Target) {
  QToolTip::hideText();
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << "the last tool tip stays up";
  QHelpEvent Help(QEvent::ToolTip, QPoint(5, 5), Target->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Target, &Help);
  const QString Shown = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return Shown;
}

// A panel 320 x 60, labels on in 150-pixel bands, with one field placed by hand.
class OneField : public ::testing::Test {
protected:
  OneField() {
    Panel.resize(320, 60);
    Panel.setHintAsLabel(true);
    Panel.setHintLabelWidth(150);
    Field = new QLineEdit(&Panel);
    Field->setGeometry(160, 10, 150, 22);
  }
  OrvelPanel Panel;
  QLineEdit *Field;
};

struct TSourceCase {
  const char *Name;
  QString ToolTip;
  std::optional<QString> HintLabel;  // the dynamic property, when set
  QString Label;                     // what labelText gives
  bool Labelled;
  QString PopUp;  // what hovering shows
};
void PrintTo(const TSourceCase &Case, std::ostream *Out) { *Out << Case.Name; }

class LabelSource : public OneField, public ::testing::WithParamInterface<TSourceCase> {};

// hintLabel, when set, is the label and leaves the tool tip a tool tip; set
// empty, it leaves the field unlabelled; without it the tool tip is the label
// and pops up no more. What is labelled is drawn, and nothing else.
TEST_P(LabelSource, LabelComesFromHintLabelElseTheToolTip) {
  const TSourceCase &Case = GetParam();
  Field->setToolTip(Case.ToolTip);
  if (Case.HintLabel) Field->setProperty("hintLabel", *Case.HintLabel);
  EXPECT_EQ(Panel.labelText(Field), Case.Label);
  EXPECT_EQ(Panel.isLabelled(Field), Case.Labelled);
  EXPECT_EQ(LabelInk(Panel).isEmpty(), !Case.Labelled);
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  EXPECT_EQ(PopUp(Field), Case.PopUp);
  TScreenReader Reader;
  EXPECT_EQ(AccessibleName(Field), Case.Labelled ? Case.Label : QString());
}

INSTANTIATE_TEST_SUITE_P(
    All, LabelSource,
    ::testing::Values(
        TSourceCase{"ToolTipOnly", QStringLiteral("Name:"), std::nullopt, QStringLiteral("Name:"), true, QString()},
        TSourceCase{"HintLabelBesideAHelpToolTip", QStringLiteral("Your full name"), QStringLiteral("Name:"),
                    QStringLiteral("Name:"), true, QStringLiteral("Your full name")},
        TSourceCase{"HintLabelWithoutToolTip", QString(), QStringLiteral("Name:"), QStringLiteral("Name:"), true, QString()},
        TSourceCase{"EmptyHintLabelLeavesItUnlabelled", QStringLiteral("Your full name"), QString(), QString(), false,
                    QStringLiteral("Your full name")},
        TSourceCase{"NeitherLabelsNothing", QString(), std::nullopt, QString(), false, QString()}),
    [](const auto &Info) { return std::string(Info.param.Name); });

struct TOwnTextCase {
  const char *Name;
  std::function<QWidget *()> Make;
  bool ShowsOwnText;
};
void PrintTo(const TOwnTextCase &Case, std::ostream *Out) { *Out << Case.Name; }

class OwnText : public ::testing::TestWithParam<TOwnTextCase> {};

// A widget that shows its own text (a button of any kind, a QLabel, a group
// box) keeps its tool tip as help: only hintLabel labels it. Any other field
// is labelled by its tool tip.
TEST_P(OwnText, WidgetsWithTextOfTheirOwnAreLabelledOnlyByHintLabel) {
  const TOwnTextCase &Case = GetParam();
  OrvelPanel Panel;
  Panel.resize(320, 60);
  Panel.setHintAsLabel(true);
  Panel.setHintLabelWidth(150);
  QWidget *Field = Case.Make();
  Field->setParent(&Panel);
  Field->setGeometry(160, 10, 150, 30);
  Field->setToolTip(QStringLiteral("Keeps you signed in on this computer for 30 days"));
  EXPECT_EQ(Panel.isLabelled(Field), !Case.ShowsOwnText);
  EXPECT_EQ(LabelInk(Panel).isEmpty(), Case.ShowsOwnText);
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  EXPECT_EQ(PopUp(Field).isEmpty(), !Case.ShowsOwnText);
  {
    TScreenReader Reader;
    EXPECT_EQ(AccessibleName(Field) == Field->toolTip(), !Case.ShowsOwnText);
  }
  Field->setProperty("hintLabel", QStringLiteral("Stay:"));
  EXPECT_TRUE(Panel.isLabelled(Field));
  EXPECT_EQ(Panel.labelText(Field), QStringLiteral("Stay:"));
  EXPECT_FALSE(LabelInk(Panel).isEmpty());
  EXPECT_EQ(PopUp(Field), Field->toolTip());
}

INSTANTIATE_TEST_SUITE_P(
    All, OwnText,
    ::testing::Values(
        TOwnTextCase{"PushButton", [] { return static_cast<QWidget *>(new QPushButton(QStringLiteral("Go"))); }, true},
        TOwnTextCase{"CheckBox", [] { return static_cast<QWidget *>(new QCheckBox(QStringLiteral("Remember me"))); },
                     true},
        TOwnTextCase{"RadioButton", [] { return static_cast<QWidget *>(new QRadioButton(QStringLiteral("Air"))); },
                     true},
        TOwnTextCase{"ToolButton", [] { return static_cast<QWidget *>(new QToolButton); }, true},
        TOwnTextCase{"Label", [] { return static_cast<QWidget *>(new QLabel(QStringLiteral("Note"))); }, true},
        TOwnTextCase{"GroupBox", [] { return static_cast<QWidget *>(new QGroupBox(QStringLiteral("Post"))); }, true},
        TOwnTextCase{"LineEdit", [] { return static_cast<QWidget *>(new QLineEdit); }, false},
        TOwnTextCase{"SpinBox", [] { return static_cast<QWidget *>(new QSpinBox); }, false}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// A blank hintLabel puts the field in the fields' column as a labelled one
// is, and draws, names and binds nothing: a check box there keeps its own
// text as its name.
TEST(BlankHintLabel, LinesTheFieldUpWithNoLabel) {
  OrvelPanel Panel;
  Panel.setHintAsLabel(true);
  auto *Fields = new QVBoxLayout(&Panel);
  auto *Name = new QLineEdit;
  Name->setToolTip(QStringLiteral("&Name:"));
  auto *Check = new QCheckBox(QStringLiteral("Remember me"));
  Check->setProperty("hintLabel", QStringLiteral("  "));
  Fields->addWidget(Name);
  Fields->addWidget(Check);
  TScreenReader Reader;
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  QCoreApplication::processEvents();
  EXPECT_TRUE(Panel.isLabelled(Check));
  EXPECT_EQ(Check->x(), Name->x());
  EXPECT_EQ(AccessibleName(Check), QStringLiteral("Remember me"));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(Check)->relations(QAccessible::Label).isEmpty());
  // Its band holds no ink: what labels draw is the name's label alone.
  const QRegion Ink = LabelInk(Panel);
  EXPECT_FALSE(Ink.isEmpty());
  EXPECT_FALSE(Ink.intersects(Panel.labelRect(Check)));
}

TEST_F(OneField, HintLabelChangesAreFollowed) {
  TScreenReader Reader;
  Field->setToolTip(QStringLiteral("Help"));
  EXPECT_EQ(AccessibleName(Field), QStringLiteral("Help"));
  Field->setProperty("hintLabel", QStringLiteral("Name:"));
  EXPECT_EQ(AccessibleName(Field), QStringLiteral("Name:"));
  const QRegion Before = LabelInk(Panel);
  Field->setProperty("hintLabel", QStringLiteral("Full legal name:"));
  EXPECT_EQ(AccessibleName(Field), QStringLiteral("Full legal name:"));
  EXPECT_GT(LabelInk(Panel).boundingRect().width(), Before.boundingRect().width());
  Field->setProperty("hintLabel", QString());
  EXPECT_FALSE(Panel.isLabelled(Field));
  EXPECT_TRUE(AccessibleName(Field).isEmpty());
  Field->setProperty("hintLabel", QVariant());  // removed: the tool tip again
  EXPECT_EQ(Panel.labelText(Field), QStringLiteral("Help"));
  EXPECT_EQ(AccessibleName(Field), QStringLiteral("Help"));
  // Given before it is put on the panel.
  auto *Later = new QLineEdit;
  Later->setProperty("hintLabel", QStringLiteral("Later:"));
  Later->setParent(&Panel);
  Later->setGeometry(160, 34, 150, 22);
  Later->show();
  EXPECT_TRUE(Panel.isLabelled(Later));
  EXPECT_EQ(AccessibleName(Later), QStringLiteral("Later:"));
}

// A field that has a QLabel buddy, in the panel or elsewhere in its window,
// is the QLabel's: the panel draws no label for it and names it not.
TEST(QtLabelBuddy, BuddyOfAQLabelIsNotLabelled) {
  for (const bool LabelInPanel : {true, false}) {
    QWidget Window;
    auto *Column = new QVBoxLayout(&Window);
    auto *Panel = new OrvelPanel;
    Panel->setHintAsLabel(true);
    Panel->setHintLabelWidth(60);
    auto *Fields = new QVBoxLayout(Panel);
    auto *Buddy = new QLineEdit;
    Buddy->setToolTip(QStringLiteral("Enter your full name"));
    auto *Other = new QLineEdit;
    Other->setToolTip(QStringLiteral("City:"));
    auto *Label = new QLabel(QStringLiteral("&Name:"));
    Label->setBuddy(Buddy);
    if (LabelInPanel) Fields->addWidget(Label);
    Fields->addWidget(Buddy);
    Fields->addWidget(Other);
    Column->addWidget(Panel);
    if (!LabelInPanel) Column->addWidget(Label);
    TScreenReader Reader;
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    EXPECT_FALSE(Panel->isLabelled(Buddy)) << LabelInPanel;
    EXPECT_TRUE(Panel->labelRect(Buddy).isEmpty()) << LabelInPanel;
    EXPECT_TRUE(Panel->isLabelled(Other)) << LabelInPanel;
    EXPECT_TRUE(Buddy->accessibleName().isEmpty()) << LabelInPanel;  // Qt names it from its QLabel
    EXPECT_EQ(PopUp(Buddy), Buddy->toolTip()) << LabelInPanel;                  // help stays help
    // The QLabel lets it go: the panel labels it from the next layout request on.
    Label->setBuddy(nullptr);
    Panel->updateGeometry();
    Fields->invalidate();
    QCoreApplication::sendPostedEvents(Panel, QEvent::LayoutRequest);
    EXPECT_TRUE(Panel->isLabelled(Buddy)) << LabelInPanel;
  }
}

// Two panels side by side in one window, as a form with two columns has them.
class Mnemonics : public ::testing::Test {
protected:
  Mnemonics() {
    auto *Row = new QHBoxLayout(&Window);
    for (OrvelPanel *&Panel : Panels) {
      Panel = new OrvelPanel;
      Panel->setHintAsLabel(true);
      Panel->setHintLabelWidth(100);
      new QVBoxLayout(Panel);
      Row->addWidget(Panel);
    }
    Name = Add<QLineEdit>(0, QStringLiteral("&Name:"));
    Terms = Add<QLineEdit>(0, QStringLiteral("Terms && conditions:"));
    Age = Add<QSpinBox>(1, QStringLiteral("A&ge:"));
    Spiced = Add<QLineEdit>(1, QStringLiteral("Salt && &pepper:"));
    Check = Add<QCheckBox>(1, QString());
    Check->setProperty("hintLabel", QStringLiteral("&Confirm"));
  }

  template <class T>
  T *Add(int Panel, const QString &ToolTip) {
    auto *Field = new T;
    Field->setToolTip(ToolTip);
    Panels[Panel]->layout()->addWidget(Field);
    return Field;
  }

  void Show() {
    Window.show();
    QApplication::setActiveWindow(&Window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  }

  QWidget Window;
  OrvelPanel *Panels[2];
  QLineEdit *Name, *Terms, *Spiced;
  QSpinBox *Age;
  QCheckBox *Check;
};

// Alt and the marked letter, pressed on the shown window, focus the field,
// whichever panel of the window holds it; "&&" marks nothing.
TEST_F(Mnemonics, AltAndTheMarkedLetterFocusTheField) {
  Show();
  const struct {
    Qt::Key Key;
    QWidget *Focused;
  } Presses[] = {{Qt::Key_G, Age}, {Qt::Key_N, Name}, {Qt::Key_P, Spiced}, {Qt::Key_C, Check}, {Qt::Key_N, Name}};
  for (const auto &Press : Presses) {
    QTest::keyClick(&Window, Press.Key, Qt::AltModifier);
    EXPECT_TRUE(Press.Focused->hasFocus()) << QKeySequence(Press.Key).toString().toStdString();
  }
  // No field has T or S for its mnemonic: nothing moves.
  QTest::keyClick(&Window, Qt::Key_T, Qt::AltModifier);
  QTest::keyClick(&Window, Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(Name->hasFocus());
  // A changed label changes the key; labels off, no key does anything.
  Age->setToolTip(QStringLiteral("&Years:"));
  QTest::keyClick(&Window, Qt::Key_Y, Qt::AltModifier);
  EXPECT_TRUE(Age->hasFocus());
  QTest::keyClick(&Window, Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(Age->hasFocus());
  Panels[0]->setHintAsLabel(false);
  QTest::keyClick(&Window, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(Age->hasFocus());
  Panels[0]->setHintAsLabel(true);
  QTest::keyClick(&Window, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(Name->hasFocus());
  // A field taken off its panel takes no key with it.
  Spiced->setParent(&Window);
  QTest::keyClick(&Window, Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(Name->hasFocus());
}

TEST_F(Mnemonics, ScreenReadersHearNoMarks) {
  TScreenReader Reader;
  EXPECT_EQ(AccessibleName(Name), QStringLiteral("Name:"));
  EXPECT_EQ(AccessibleName(Terms), QStringLiteral("Terms & conditions:"));
  EXPECT_EQ(AccessibleName(Age), QStringLiteral("Age:"));
  EXPECT_EQ(AccessibleName(Spiced), QStringLiteral("Salt & pepper:"));
  EXPECT_EQ(AccessibleName(Check), QStringLiteral("Confirm"));
}

// A style that shows mnemonics only when asked to.
class TMnemonicStyle : public QProxyStyle {
public:
  explicit TMnemonicStyle(bool Underline) : QProxyStyle(QStringLiteral("Fusion")), FUnderline(Underline) {}
  int styleHint(StyleHint Hint, const QStyleOption *Option, const QWidget *Widget, QStyleHintReturn *Return) const override {
    if (Hint == SH_UnderlineShortcut) return FUnderline;
    return QProxyStyle::styleHint(Hint, Option, Widget, Return);
  }

private:
  bool FUnderline;
};

// The marked letter is underlined where the style shows mnemonics, and the
// text is otherwise the same as without the mark; "&&" is drawn as "&".
TEST_F(OneField, MarkedLetterIsUnderlinedAsTheStyleShowsIt) {
  for (const bool Underline : {true, false}) {
    TMnemonicStyle Style(Underline);
    Panel.setStyle(&Style);
    Field->setToolTip(QStringLiteral("Name:"));
    const QRegion Plain = LabelInk(Panel);
    Field->setToolTip(QStringLiteral("&Name:"));
    const QRegion Marked = LabelInk(Panel);
    ASSERT_FALSE(Plain.isEmpty());
    if (!Underline) {
      EXPECT_EQ(Marked, Plain);
    } else {
      // The underline: only below the text, under its first letter.
      const QRegion Extra = Marked - Plain;
      ASSERT_FALSE(Extra.isEmpty());
      const QFontMetrics Metrics(Panel.font());
      EXPECT_GE(Extra.boundingRect().top(), Plain.boundingRect().bottom() - Metrics.descent());
      EXPECT_LE(Extra.boundingRect().width(), Metrics.horizontalAdvance(QLatin1Char('N')) + 1);
      EXPECT_NEAR(Extra.boundingRect().left(), Plain.boundingRect().left(), 2);
    }
    Field->setToolTip(QStringLiteral("Terms && conditions:"));
    const int Drawn = LabelInk(Panel).boundingRect().width();
    EXPECT_NEAR(Drawn, QFontMetrics(Panel.font()).tightBoundingRect(QStringLiteral("Terms & conditions:")).width(), 2);
    Panel.setStyle(nullptr);
  }
}

// The ink of the text in a band: the pixels there that are not the panel's
// background, found on a render of the panel as it stands.
QRect InkIn(const QImage &Image, const QRect &Band, const QColor &Background) {
  QRect Ink;
  for (int Y = std::max(Band.top(), 0); Y <= std::min(Band.bottom(), Image.height() - 1); ++Y)
    for (int X = std::max(Band.left(), 0); X <= std::min(Band.right(), Image.width() - 1); ++X)
      if (Image.pixel(X, Y) != Background.rgb()) Ink |= QRect(X, Y, 1, 1);
  return Ink;
}

// The rows of ink in a band, as runs of rows with a gap between them.
QList<QRect> InkLines(const QImage &Image, const QRect &Band, const QColor &Background) {
  QList<QRect> Lines;
  bool InLine = false;
  for (int Y = Band.top(); Y <= Band.bottom(); ++Y) {
    const QRect Row = InkIn(Image, QRect(Band.left(), Y, Band.width(), 1), Background);
    if (Row.isEmpty()) {
      InLine = false;
      continue;
    }
    if (!InLine) Lines << QRect();
    Lines.back() |= Row;
    InLine = true;
  }
  return Lines;
}

struct TFitCase {
  const char *Name;
  QFont Font;
  QString StyleSheet;  // the application's
};
void PrintTo(const TFitCase &Case, std::ostream *Out) { *Out << Case.Name; }

const QStringList FitTexts{QStringLiteral("Zip:"), QStringLiteral("Street address, line 2:"), QStringLiteral("&Country:")};

// A shown window with a panel of three fields in a column, labels on with
// bands at least 40 pixels deep.
class FittingLabels : public ::testing::TestWithParam<TFitCase> {
protected:
  FittingLabels() {
    qApp->setStyleSheet(GetParam().StyleSheet);
    Panel = new OrvelPanel(&Window);
    new QVBoxLayout(&Window);
    Window.layout()->addWidget(Panel);
    auto *Fields = new QVBoxLayout(Panel);
    for (const QString &Text : FitTexts) {
      auto *Field = new QLineEdit;
      Field->setToolTip(Text);
      Fields->addWidget(Field);
      Edits << Field;
    }
    Panel->setFont(GetParam().Font);
    Panel->setHintAsLabel(true);
    Panel->setHintLabelWidth(40);
    Window.show();
  }
  ~FittingLabels() override { qApp->setStyleSheet(QString()); }

  // Each label shows whole in its band, which meets no field, and what the
  // window shows is what the panel paints.
  void ExpectWhole(const char *When) {
    for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
    const QImage Image = Grab(Panel);
    const QColor Background = Panel->palette().color(Panel->backgroundRole());
    const QFontMetrics Metrics(Panel->font());
    for (QLineEdit *Field : Edits) {
      const QString Text = Field->toolTip().remove(QLatin1Char('&'));
      const QRect Band = Panel->labelRect(Field);
      EXPECT_GE(Band.width(), 40) << When;
      EXPECT_TRUE(Panel->contentsRect().contains(Band)) << When << " " << Text.toStdString();
      for (QLineEdit *Other : Edits) EXPECT_FALSE(Band.intersects(Other->geometry())) << When << " " << Text.toStdString();
      const QRect Ink = InkIn(Image, Band, Background);
      EXPECT_NEAR(Ink.width(), Metrics.tightBoundingRect(Text).width(), 2) << When << " " << Text.toStdString();
      EXPECT_LE(Ink.right(), Field->x() - Panel->hintInterSpace()) << When << " " << Text.toStdString();
    }
    const QImage Shown = Window.screen()->grabWindow(Window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Shown.copy(Panel->geometry()), Grab(Panel)) << When;
  }

  QWidget Window;
  OrvelPanel *Panel;
  QList<QLineEdit *> Edits;
};

// With hintLabelAutoWidth (the default) the bands are as deep as the widest
// label, in any font, and follow a longer text, another font and the style.
TEST_P(FittingLabels, BandsFitTheWidestLabel) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  ExpectWhole("shown");
  Edits[0]->setToolTip(QStringLiteral("Postal code or zip, for mail:"));
  ExpectWhole("a longer label");
  QFont Larger = Panel->font();
  Larger.setPointSizeF(Larger.pointSizeF() * 1.3);
  Panel->setFont(Larger);
  ExpectWhole("a larger font");
  Panel->setStyleSheet(QStringLiteral("OrvelPanel { font-size: 17pt; }"));
  ExpectWhole("a style sheet on the panel");
  Panel->setHintLabelPosition(OrvelPanel::Right);
  for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
  for (QLineEdit *Field : Edits)
    EXPECT_GE(Panel->labelRect(Field).width(),
              QFontMetrics(Panel->font()).horizontalAdvance(Field->toolTip().remove(QLatin1Char('&'))));
}

QFont Points(int Size) { return QFont(QStringLiteral("Liberation Sans"), Size); }

INSTANTIATE_TEST_SUITE_P(All, FittingLabels,
                         ::testing::Values(TFitCase{"Font8pt", Points(8), QString()},
                                           TFitCase{"Font12pt", Points(12), QString()},
                                           TFitCase{"Font20pt", Points(20), QString()},
                                           TFitCase{"StyleSheetFont", QFont(),
                                                    QStringLiteral("QWidget { font-size: 15pt; }")}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// With hintLabelAutoWidth off the bands keep their depth: a label too long
// for its band is cut at its end with an ellipsis, pops up whole over its
// field, and is heard whole.
TEST_F(OneField, TooLongALabelIsElidedAtItsEnd) {
  const QString Long = QStringLiteral("Street address, line 2:");
  Panel.setHintLabelAutoWidth(false);
  Panel.setHintLabelWidth(90);
  Field->setToolTip(Long);
  const QRect Band = Panel.labelRect(Field);
  EXPECT_EQ(Band.width(), 90);
  const QColor Background = Panel.palette().color(Panel.backgroundRole());
  const QFontMetrics Metrics(Panel.font());
  const int Room = 90 - Panel.hintInterSpace();
  const QString Elided = Metrics.elidedText(Long, Qt::ElideRight, Room);
  ASSERT_TRUE(Elided.endsWith(QChar(0x2026)));
  const QRect Ink = InkIn(Grab(&Panel), Band, Background);
  EXPECT_NEAR(Ink.width(), Metrics.tightBoundingRect(Elided).width(), 2);
  // Its start is where a whole text would start: the label begins "Street".
  EXPECT_NEAR(Ink.left(), Band.right() - Panel.hintInterSpace() - Metrics.horizontalAdvance(Elided) +
                              Metrics.leftBearing(Elided.front()) + 1, 2);
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  EXPECT_EQ(PopUp(Field), Qt::convertFromPlainText(Long));
  {
    TScreenReader Reader;
    EXPECT_EQ(AccessibleName(Field), Long);
  }
  // A hintLabel cut short pops up whole, with the field's own tool tip after it.
  Field->setProperty("hintLabel", Long);
  Field->setToolTip(QStringLiteral("As on the envelope"));
  EXPECT_EQ(PopUp(Field), Qt::convertFromPlainText(Long + QStringLiteral("\nAs on the envelope")));
  // One that fits pops up nothing of its own.
  Field->setProperty("hintLabel", QVariant());
  Field->setToolTip(QStringLiteral("Zip:"));
  EXPECT_TRUE(PopUp(Field).isEmpty());
  // Auto width on: the band grows to fit, and nothing is cut.
  Field->setToolTip(Long);
  Panel.setHintLabelAutoWidth(true);
  EXPECT_GT(Panel.labelRect(Field).width(), 90);
  EXPECT_TRUE(PopUp(Field).isEmpty());
}

struct TLinesCase {
  const char *Name;
  Qt::Alignment Alignment;
  OrvelPanel::LabelPosition Position;
};
void PrintTo(const TLinesCase &Case, std::ostream *Out) { *Out << Case.Name; }

class LabelLines : public OneField, public ::testing::WithParamInterface<TLinesCase> {};

// A line break starts a new line; the lines are aligned together as the
// alignment says, and a band that fits its label fits them all across (and
// down, above or below the field).
TEST_P(LabelLines, LineBreaksBreakTheLabel) {
  const TLinesCase &Case = GetParam();
  // Beside a field the band is as high as the field: one with room for two lines.
  Panel.resize(320, 120);
  Field->setGeometry(160, 50, 150, 44);
  Panel.setHintLabelWidth(10);
  Panel.setHintLabelPosition(Case.Position);
  Panel.setHintLabelAlignment(Case.Alignment);
  Field->setToolTip(QStringLiteral("Two\nlines, the second longer:"));
  const QRect Band = Panel.labelRect(Field);
  const QFontMetrics Metrics(Panel.font());
  const QList<QRect> Lines = InkLines(Grab(&Panel), Band, Panel.palette().color(Panel.backgroundRole()));
  ASSERT_EQ(Lines.size(), 2);
  EXPECT_NEAR(Lines[0].width(), Metrics.tightBoundingRect(QStringLiteral("Two")).width(), 2);
  EXPECT_NEAR(Lines[1].width(), Metrics.tightBoundingRect(QStringLiteral("lines, the second longer:")).width(), 2);
  EXPECT_NEAR(Lines[1].top() - Lines[0].top(), Metrics.lineSpacing(), 2);
  if (Case.Alignment & Qt::AlignRight)
    EXPECT_NEAR(Lines[0].right(), Lines[1].right(), 2);
  else if (Case.Alignment & Qt::AlignLeft)
    EXPECT_NEAR(Lines[0].left(), Lines[1].left(), 2);
  else
    EXPECT_NEAR(Lines[0].center().x(), Lines[1].center().x(), 2);
  if (Case.Position == OrvelPanel::Above) EXPECT_GE(Band.height(), 2 * Metrics.height());
}

INSTANTIATE_TEST_SUITE_P(
    All, LabelLines,
    ::testing::Values(TLinesCase{"Right", Qt::AlignRight | Qt::AlignVCenter, OrvelPanel::Left},
                      TLinesCase{"Left", Qt::AlignLeft | Qt::AlignTop, OrvelPanel::Left},
                      TLinesCase{"Centred", Qt::AlignHCenter | Qt::AlignBottom, OrvelPanel::Left},
                      TLinesCase{"AboveTheField", Qt::AlignLeft | Qt::AlignBottom, OrvelPanel::Above}),
    [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace

namespace {

struct TLetterCase {
  const char *Name;
  // Builds the fields on the panel's layout; presses keys on the shown
  // window and checks what they did.
  std::function<std::function<void(QWidget *)>(OrvelPanel *, QVBoxLayout *)> Build;
};
void PrintTo(const TLetterCase &Case, std::ostream *Out) { *Out << Case.Name; }

class Letters : public ::testing::TestWithParam<TLetterCase> {};

// What Alt and a label's letter do, as they do for a QLabel's buddy: a
// button is clicked, a letter two labels share only moves the focus between
// them, and a field freed or unlabelled takes its letter with it.
TEST_P(Letters, DoWhatABuddysLetterDoes) {
  QWidget Window;
  auto *Column = new QVBoxLayout(&Window);
  auto *Panel = new OrvelPanel;
  Panel->setHintAsLabel(true);
  Column->addWidget(Panel);
  const auto Press = GetParam().Build(Panel, new QVBoxLayout(Panel));
  Window.show();
  QApplication::setActiveWindow(&Window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  Press(&Window);
}

const TLetterCase LetterCases[] = {
    {"ButtonClickedByItsLetter",
     [](OrvelPanel *, QVBoxLayout *Fields) -> std::function<void(QWidget *)> {
       auto *Send = new QPushButton(QStringLiteral("Send"));
       Send->setProperty("hintLabel", QStringLiteral("&Go:"));
       Fields->addWidget(Send);
       return [Send](QWidget *Window) {
         QSignalSpy Clicked(Send, &QPushButton::clicked);
         QTest::keyClick(Window, Qt::Key_G, Qt::AltModifier);
         EXPECT_TRUE(QTest::qWaitFor([&] { return Clicked.count() == 1; }));
         EXPECT_TRUE(Send->hasFocus());
       };
     }},
    {"SharedLetterOnlyMovesTheFocus",
     [](OrvelPanel *, QVBoxLayout *Fields) -> std::function<void(QWidget *)> {
       auto *Name = new QLineEdit;
       Name->setToolTip(QStringLiteral("&Name:"));
       auto *Notify = new QCheckBox(QStringLiteral("By mail"));
       Notify->setProperty("hintLabel", QStringLiteral("&Notify:"));
       Fields->addWidget(Name);
       Fields->addWidget(Notify);
       return [Name, Notify](QWidget *Window) {
         QTest::keyClick(Window, Qt::Key_N, Qt::AltModifier);
         const bool First = Name->hasFocus();
         EXPECT_TRUE(First || Notify->hasFocus());
         QTest::keyClick(Window, Qt::Key_N, Qt::AltModifier);
         EXPECT_TRUE(First ? Notify->hasFocus() : Name->hasFocus());
         QTest::keyClick(Window, Qt::Key_N, Qt::AltModifier);
         QCoreApplication::processEvents();
         EXPECT_FALSE(Notify->isChecked());  // never clicked while the letter is shared
       };
     }},
    {"FreedOrUnlabelledFieldTakesItsLetter",
     [](OrvelPanel *Panel, QVBoxLayout *Fields) -> std::function<void(QWidget *)> {
       auto *Zip = new QLineEdit;
       Zip->setToolTip(QStringLiteral("&Zip:"));
       auto *City = new QLineEdit;
       City->setToolTip(QStringLiteral("&City:"));
       auto *Other = new QLineEdit;
       Fields->addWidget(Zip);
       Fields->addWidget(City);
       Fields->addWidget(Other);
       return [=](QWidget *Window) {
         Other->setFocus();
         delete Zip;
         QTest::keyClick(Window, Qt::Key_Z, Qt::AltModifier);
         EXPECT_TRUE(Other->hasFocus());
         City->setProperty("hintLabel", QString());  // unlabelled
         QTest::keyClick(Window, Qt::Key_C, Qt::AltModifier);
         EXPECT_TRUE(Other->hasFocus());
         // A new field takes a letter that was freed.
         auto *Later = new QLineEdit;
         Later->setToolTip(QStringLiteral("&Zip code:"));
         Panel->layout()->addWidget(Later);
         ASSERT_TRUE(QTest::qWaitFor([Later] { return Later->isVisible(); }));
         QTest::keyClick(Window, Qt::Key_Z, Qt::AltModifier);
         EXPECT_TRUE(Later->hasFocus());
       };
     }},
};

INSTANTIATE_TEST_SUITE_P(All, Letters, ::testing::ValuesIn(LetterCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
