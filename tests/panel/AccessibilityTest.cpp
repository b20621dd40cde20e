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
#include <QLoggingCategory>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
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

// Qt's accessible-interface cache holds one interface per object, and what the
// panel hands out stays valid whatever happens to the fields it names.
namespace {

// The cache's own record of what it inserts, as its debug logging writes it.
class CacheInserts {
public:
  CacheInserts() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.cache.debug=true"));
    previous = qInstallMessageHandler(&record);
  }
  ~CacheInserts() {
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    lines().clear();
  }
  // How many times each object was inserted, by the object as the log names it.
  static QHash<QString, int> byObject() {
    QHash<QString, int> counts;
    static const QRegularExpression object(QStringLiteral("obj=([A-Za-z_:]+\\(0x[0-9a-f]+)"));
    for (const QString &line : lines())
      if (const QRegularExpressionMatch found = object.match(line); line.contains(QStringLiteral("insert")) && found.hasMatch())
        ++counts[found.captured(1)];
    return counts;
  }

private:
  static QStringList &lines() {
    static QStringList logged;
    return logged;
  }
  static void record(QtMsgType, const QMessageLogContext &context, const QString &message) {
    if (context.category && QByteArray(context.category) == "qt.accessibility.cache") lines() << message;
  }
  QtMessageHandler previous;
};

// The accessibility events the panel sends, as an update handler receives them.
class Updates {
public:
  Updates() { previous = QAccessible::installUpdateHandler(&record); }
  ~Updates() {
    QAccessible::installUpdateHandler(previous);
    sent().clear();
  }
  static bool contains(QAccessible::Event type, QAccessibleInterface *about) {
    return sent().contains({type, QAccessible::uniqueId(about)});
  }

private:
  static QList<QPair<QAccessible::Event, QAccessible::Id>> &sent() {
    static QList<QPair<QAccessible::Event, QAccessible::Id>> events;
    return events;
  }
  static void record(QAccessibleEvent *event) {
    if (QAccessibleInterface *about = event->accessibleInterface())
      sent() << qMakePair(event->type(), QAccessible::uniqueId(about));
  }
  QAccessible::UpdateHandler previous;
};

QList<QAccessibleInterface *> LabelsOf(QAccessibleInterface *Interface) {
  QList<QAccessibleInterface *> Found;
  for (const auto &[Other, Kind] : Interface->relations(QAccessible::Label))
    if (Kind & QAccessible::Label) Found << Other;
  return Found;
}

// Every object a reader reaches from the panel, read as a reader reads it.
void ReadAll(QAccessibleInterface *Panel, QStringList *Names, int *StaticTexts) {
  for (int I = 0; I < Panel->childCount(); ++I) {
    QAccessibleInterface *Child = Panel->child(I);
    ASSERT_NE(Child, nullptr) << I;
    *Names << Child->text(QAccessible::Name);
    if (Child->role() == QAccessible::StaticText) ++*StaticTexts;
    for (const auto &Related : Child->relations()) *Names << Related.first->text(QAccessible::Name);
    Child->rect();
  }
}

class OneEntry : public ::testing::Test {
protected:
  OneEntry() {
    Panel.setHintAsLabel(true);
    auto *Fields = new QVBoxLayout(&Panel);
    Box = Countries(false);
    Box->setToolTip(QStringLiteral("&Country:"));
    Edit = new QLineEdit;
    Edit->setToolTip(QStringLiteral("City:"));
    Fields->addWidget(Box);
    Fields->addWidget(Edit);
    Panel.show();
  }
  OrvelPanel Panel;
  QComboBox *Box;
  QLineEdit *Edit;
};

TEST_F(OneEntry, EachObjectEntersQtsCacheOnce) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  CacheInserts Inserts;
  {
    TScreenReader Reader;
    QAccessibleInterface *PanelInterface = QAccessible::queryAccessibleInterface(&Panel);
    ASSERT_NE(PanelInterface, nullptr);
    for (QWidget *Field : {static_cast<QWidget *>(Box), static_cast<QWidget *>(Edit)}) {
      QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Field);
      ASSERT_NE(Interface, nullptr);
      ASSERT_EQ(LabelsOf(Interface).size(), 1);
      EXPECT_EQ(Interface->parent(), PanelInterface);
      // Asked again, and through the panel and the label, it is the same object.
      EXPECT_EQ(QAccessible::queryAccessibleInterface(Field), Interface);
      EXPECT_EQ(PanelInterface->child(PanelInterface->indexOfChild(Interface)), Interface);
    }
    // The combo box is named by its label, not by its current item, and says its value.
    QAccessibleInterface *BoxInterface = QAccessible::queryAccessibleInterface(Box);
    EXPECT_EQ(BoxInterface->text(QAccessible::Name), QStringLiteral("Country:"));
    EXPECT_EQ(BoxInterface->text(QAccessible::Value), QStringLiteral("Denmark"));
    EXPECT_EQ(BoxInterface->role(), QAccessible::ComboBox);
    QAccessibleInterface *EditInterface = QAccessible::queryAccessibleInterface(Edit);
    EXPECT_EQ(EditInterface->role(), QAccessible::EditableText);
    EXPECT_TRUE(EditInterface->state().editable);
    Edit->setText(QStringLiteral("Aarhus"));
    ASSERT_NE(EditInterface->textInterface(), nullptr);
    EXPECT_EQ(EditInterface->textInterface()->text(0, 3), QStringLiteral("Aar"));
  }
  const QHash<QString, int> Counts = CacheInserts::byObject();
  EXPECT_FALSE(Counts.isEmpty()) << "the cache logged nothing";
  for (auto Count = Counts.cbegin(); Count != Counts.cend(); ++Count)
    EXPECT_EQ(Count.value(), 1) << qPrintable(Count.key());
  // A field labelled only after Qt made its interface is given the field's one instead, once.
  auto *Late = new QLineEdit;
  {
    TScreenReader Reader;
    ASSERT_NE(QAccessible::queryAccessibleInterface(Late), nullptr);
    Panel.layout()->addWidget(Late);
    Late->setToolTip(QStringLiteral("Late:"));
    ASSERT_TRUE(QTest::qWaitFor([Late] { return Late->isVisible(); }));
    EXPECT_EQ(LabelsOf(QAccessible::queryAccessibleInterface(Late)).size(), 1);
  }
}

TEST_F(OneEntry, LabelObjectsAreInvisibleWithTheirPanel) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  TScreenReader Reader;
  const QList<QAccessibleInterface *> Labels = LabelsOf(QAccessible::queryAccessibleInterface(Edit));
  ASSERT_EQ(Labels.size(), 1);
  QAccessibleInterface *Label = Labels[0];
  EXPECT_FALSE(Label->state().invisible);
  EXPECT_TRUE(Label->state().readOnly);
  Panel.hide();
  EXPECT_TRUE(Label->state().invisible);
  Panel.show();
  EXPECT_FALSE(Label->state().invisible);
}

// Qt hands events to an update handler only while a platform bridge is
// active: on the AT-SPI bus (tests/e2e/atspi.sh runs this with
// ORVEL_ACTIVE_READER set, which makes a missing bridge a failure).
TEST_F(OneEntry, ActiveReaderHearsALabelRenamed) {
  const bool needed = qEnvironmentVariableIsSet("ORVEL_ACTIVE_READER");
  if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, needed ? 20000 : 0)) {
    if (needed) FAIL() << "no accessibility bridge became active";
    GTEST_SKIP() << "no accessibility bridge is active";
  }
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  Updates Sent;
  const QList<QAccessibleInterface *> Labels = LabelsOf(QAccessible::queryAccessibleInterface(Edit));
  ASSERT_EQ(Labels.size(), 1);
  QAccessibleInterface *Label = Labels[0];
  EXPECT_FALSE(Updates::contains(QAccessible::NameChanged, Label));
  Edit->setToolTip(QStringLiteral("Town:"));
  EXPECT_TRUE(Updates::contains(QAccessible::NameChanged, Label));
  EXPECT_EQ(Label->text(QAccessible::Name), QStringLiteral("Town:"));
  // The field's own name follows, as the panel gave it.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Edit)->text(QAccessible::Name), QStringLiteral("Town:"));
}

// A field the program named itself, whose label changed while a reader
// listened, taken off the panel and freed after the reader stopped: when a
// reader starts again, nothing the panel hands out refers to it.
TEST_F(OneEntry, AFieldThatLeavesIsForgottenWhateverNamedIt) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  {
    TScreenReader Reader;
    Edit->setAccessibleName(QStringLiteral("Town"));
    ASSERT_EQ(LabelsOf(QAccessible::queryAccessibleInterface(Edit)).size(), 1);
    Edit->setToolTip(QStringLiteral("Place:"));
  }
  QWidget Elsewhere;
  Edit->setParent(&Elsewhere);
  EXPECT_TRUE(LabelsOf(QAccessible::queryAccessibleInterface(Edit)).isEmpty());
  delete Edit;
  TScreenReader Reader;
  QStringList Names;
  int StaticTexts = 0;
  ReadAll(QAccessible::queryAccessibleInterface(&Panel), &Names, &StaticTexts);
  EXPECT_FALSE(Names.contains(QStringLiteral("Place:"))) << Names.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(StaticTexts, 1);  // the combo box's label alone
}

}  // namespace

// A labelled field is given the panel's interface in place of Qt's own: it
// reports what Qt's interface of the same kind of widget reports, off any panel.
namespace {

struct TKindCase {
  const char *Name;
  std::function<QWidget *()> Make;
};
void PrintTo(const TKindCase &Case, std::ostream *Out) { *Out << Case.Name; }

class FieldsKeepWhatQtReports : public ::testing::TestWithParam<TKindCase> {};

TEST_P(FieldsKeepWhatQtReports, RoleStateValueAndActions) {
  TScreenReader Reader;
  OrvelPanel Panel;
  Panel.setHintAsLabel(true);
  auto *Fields = new QVBoxLayout(&Panel);
  QWidget *Field = GetParam().Make();
  Field->setProperty("hintLabel", QStringLiteral("Field:"));  // buttons too
  Fields->addWidget(Field);
  std::unique_ptr<QWidget> Alone(GetParam().Make());
  Panel.show();
  Alone->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Alone.get()));
  QAccessibleInterface *Ours = QAccessible::queryAccessibleInterface(Field);
  QAccessibleInterface *Qts = QAccessible::queryAccessibleInterface(Alone.get());
  ASSERT_EQ(LabelsOf(Ours).size(), 1) << "not the panel's interface";
  EXPECT_EQ(Ours->role(), Qts->role());
  EXPECT_EQ(Ours->text(QAccessible::Value), Qts->text(QAccessible::Value));
  const QAccessible::State Mine = Ours->state(), Theirs = Qts->state();
  for (const auto &[Flag, What] : {std::pair{Mine.editable == Theirs.editable, "editable"},
                                   {Mine.readOnly == Theirs.readOnly, "readOnly"},
                                   {Mine.checkable == Theirs.checkable, "checkable"},
                                   {Mine.checked == Theirs.checked, "checked"},
                                   {Mine.focusable == Theirs.focusable, "focusable"},
                                   {Mine.disabled == Theirs.disabled, "disabled"}})
    EXPECT_TRUE(Flag) << What;
  EXPECT_EQ(Ours->valueInterface() != nullptr, Qts->valueInterface() != nullptr);
  if (Ours->valueInterface() && Qts->valueInterface()) {
    EXPECT_EQ(Ours->valueInterface()->currentValue(), Qts->valueInterface()->currentValue());
    EXPECT_EQ(Ours->valueInterface()->maximumValue(), Qts->valueInterface()->maximumValue());
  }
  EXPECT_EQ(Ours->textInterface() != nullptr, Qts->textInterface() != nullptr);
  if (Ours->textInterface() && Qts->textInterface())
    EXPECT_EQ(Ours->textInterface()->characterCount(), Qts->textInterface()->characterCount());
  // Pressing or toggling, what a reader offers the user, is there and acts.
  const QStringList Actions = Qts->actionInterface() ? Qts->actionInterface()->actionNames() : QStringList();
  ASSERT_NE(Ours->actionInterface(), nullptr);
  for (const QString &Action : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
    EXPECT_EQ(Ours->actionInterface()->actionNames().contains(Action), Actions.contains(Action)) << qPrintable(Action);
  if (auto *Box = qobject_cast<QCheckBox *>(Field)) {
    Ours->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(QTest::qWaitFor([Box] { return Box->isChecked(); }));
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, FieldsKeepWhatQtReports,
    ::testing::Values(
        TKindCase{"LineEdit",
                  [] {
                    auto *Edit = new QLineEdit(QStringLiteral("Aarhus"));
                    return static_cast<QWidget *>(Edit);
                  }},
        TKindCase{"ReadOnlyLineEdit",
                  [] {
                    auto *Edit = new QLineEdit(QStringLiteral("Aarhus"));
                    Edit->setReadOnly(true);
                    return static_cast<QWidget *>(Edit);
                  }},
        TKindCase{"SpinBox",
                  [] {
                    auto *Spin = new QSpinBox;
                    Spin->setRange(0, 120);
                    Spin->setValue(42);
                    return static_cast<QWidget *>(Spin);
                  }},
        TKindCase{"ComboBox", [] { return static_cast<QWidget *>(Countries(false)); }},
        TKindCase{"CheckBox", [] { return static_cast<QWidget *>(new QCheckBox); }},
        TKindCase{"PushButton", [] { return static_cast<QWidget *>(new QPushButton(QStringLiteral("Go"))); }},
        TKindCase{"Slider", [] { return static_cast<QWidget *>(new QSlider(Qt::Horizontal)); }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
