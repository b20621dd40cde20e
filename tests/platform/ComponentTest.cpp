// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Classes.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the order in which components are freed.
class TRecorder : public TComponent {
public:
  TRecorder(TComponent *AOwner, QString Label, QStringList &Log) : TComponent(AOwner), FLog(Log) { SetName(Label); }
  // This body runs before the base destructor, so an owner logs itself ahead of the components it
  // still owns.
  ~TRecorder() override { FLog << Name(); }

private:
  // Held by reference and written to during destruction, so the list must outlive every recorder.
  QStringList &FLog;
};

TEST(Component, OwnerKeepsCreationOrderAndFreesLastFirst) {
  QStringList Log;
  auto *Root = new TRecorder(nullptr, QStringLiteral("Root"), Log);
  auto *A = new TRecorder(Root, QStringLiteral("A"), Log);
  auto *B = new TRecorder(Root, QStringLiteral("B"), Log);
  new TRecorder(A, QStringLiteral("A1"), Log);
  ASSERT_EQ(Root->ComponentCount(), 2);
  EXPECT_EQ(Root->Components(0), A);
  EXPECT_EQ(Root->Components(1), B);
  EXPECT_EQ(A->Owner(), Root);
  delete Root;
  // Root logs first, then its components go, last created first: B, then A, which logs itself
  // before its own A1.
  EXPECT_EQ(Log, (QStringList{"Root", "B", "A", "A1"}));
}

// Owned components are taken off Qt's child list before they are freed, so
// that Qt need not search it for each: what is not an owned component stays
// the owner's child, and is freed with it.
TEST(Component, FreeingAllKeepsTheOwnersOtherChildren) {
  QStringList Log;
  TComponent Root(nullptr);
  QPointer<QObject> Plain = new QObject(&Root);
  TComponent Elsewhere(nullptr);
  auto *Foreign = new TComponent(&Elsewhere);
  Foreign->setParent(&Root);  // a child of Root that Root does not own
  for (const char *Name : {"A", "B", "C"}) new TRecorder(&Root, QString::fromLatin1(Name), Log);
  Root.DestroyComponents();
  EXPECT_EQ(Log, (QStringList{"C", "B", "A"}));
  EXPECT_EQ(Root.ComponentCount(), 0);
  ASSERT_TRUE(Plain);
  EXPECT_EQ(Plain->parent(), &Root);
  EXPECT_EQ(Foreign->parent(), &Root);
  EXPECT_EQ(Foreign->Owner(), &Elsewhere);
  Foreign->setParent(&Elsewhere);
}

TEST(Component, FreeingOneTakesItOffItsOwner) {
  TComponent Root(nullptr);
  auto *A = new TComponent(&Root);
  A->SetName(QStringLiteral("Edit1"));
  auto *B = new TComponent(&Root);
  delete A;
  ASSERT_EQ(Root.ComponentCount(), 1);
  EXPECT_EQ(Root.Components(0), B);
}

// Components freed one by one from anywhere leave their owner's list, and
// the owner frees the rest, the last first, whatever order they left in.
TEST(Component, FreeingSomeInAnyOrderLeavesTheOwnerTheRest) {
  QStringList Log;
  auto *Root = new TRecorder(nullptr, QStringLiteral("Root"), Log);
  std::vector<TComponent *> C;
  for (const char *Name : {"A", "B", "C", "D", "E", "F"}) C.push_back(new TRecorder(Root, QString::fromLatin1(Name), Log));
  for (size_t Leaving : {2, 0, 5, 3}) delete C[Leaving];
  EXPECT_EQ(Log, (QStringList{"C", "A", "F", "D"}));
  ASSERT_EQ(Root->ComponentCount(), 2);
  EXPECT_EQ(Root->Components(0), C[1]);
  EXPECT_EQ(Root->Components(1), C[4]);
  Log.clear();
  delete Root;
  EXPECT_EQ(Log, (QStringList{"Root", "E", "B"}));
}

TEST(Component, FindComponentIgnoresCaseAndEmptyNames) {
  TComponent Root(nullptr);
  auto *A = new TComponent(&Root);
  A->SetName(QStringLiteral("Edit1"));
  // Left unnamed, so that the lookup of an empty name has a component it could wrongly match.
  new TComponent(&Root);
  EXPECT_EQ(Root.FindComponent(QStringLiteral("edit1")), A);
  EXPECT_EQ(Root.FindComponent(QStringLiteral("Edit2")), nullptr);
  EXPECT_EQ(Root.FindComponent(QString()), nullptr);
}

class THandlerHost : public TComponent {
  Q_OBJECT
public:
  using TComponent::TComponent;
  TObject *LastSender = nullptr;
  int Calls = 0;
public slots:
  void Button1Click(TObject *Sender) {
    LastSender = Sender;
    ++Calls;
  }
};

TEST(NotifyEvent, BindsByMethodNameAndCallsWithSender) {
  THandlerHost Host(nullptr);
  EXPECT_TRUE(TNotifyEvent::CanBind(&Host, "Button1Click"));
  EXPECT_FALSE(TNotifyEvent::CanBind(&Host, "Button2Click"));
  // A real slot of every QObject, but one that takes no sender: a name that exists is not enough
  // to bind.
  EXPECT_FALSE(TNotifyEvent::CanBind(&Host, "deleteLater"));
  TNotifyEvent Event(&Host, "Button1Click");
  ASSERT_TRUE(bool(Event));
  Event(&Host);
  EXPECT_EQ(Host.Calls, 1);
  EXPECT_EQ(Host.LastSender, &Host);
  EXPECT_FALSE(bool(TNotifyEvent()));
}

TEST(NotifyEvent, OutlivedTargetIsNoLongerCalled) {
  auto *Host = new THandlerHost(nullptr);
  TNotifyEvent Event(Host, "Button1Click");
  delete Host;
  EXPECT_FALSE(bool(Event));
  Event(nullptr);  // must not crash
}

// A name must read back from a stored form and find its component there: it
// is an identifier, or empty, and no other component of the same owner has it
// in any case. A refused name throws an error that names it and changes nothing.
TEST(Component, NameIsAnIdentifierUniqueWithinItsOwner) {
  TComponent Owner(nullptr);
  auto *Edit = new TComponent(&Owner);
  auto *Other = new TComponent(&Owner);
  Edit->SetName(QStringLiteral("Edit1"));
  Edit->SetName(QStringLiteral("EDIT1"));  // itself, in another case
  Other->SetName(QStringLiteral("_Other_2"));
  const struct {
    const char *Name;
    // The first message gives the spelling of the component that holds the name, EDIT1, not the
    // edit1 that was asked for.
    const char *Message;
  } Refused[] = {
      {"edit1", "a component named EDIT1 already exists"},
      {"1Edit", "'1Edit' is not a valid component name"},
      {"Edit 1", "'Edit 1' is not a valid component name"},
      {"Edit.Text", "'Edit.Text' is not a valid component name"},
      {"\u00C9dit", "'\u00C9dit' is not a valid component name"},
  };
  for (const auto &Case : Refused) {
    try {
      Other->SetName(QString::fromUtf8(Case.Name));
      ADD_FAILURE() << Case.Name << " accepted";
    } catch (const EComponentError &E) {
      EXPECT_STREQ(E.what(), Case.Message);
    }
    EXPECT_EQ(Other->Name(), QStringLiteral("_Other_2"));
  }
  Other->SetName(QString());
  EXPECT_EQ(Other->Name(), QString());
  // Another owner's components may have the same name.
  TComponent Elsewhere(nullptr);
  (new TComponent(&Elsewhere))->SetName(QStringLiteral("Edit1"));
  EXPECT_EQ(Elsewhere.Components(0)->Name(), QStringLiteral("Edit1"));
}

}  // namespace

#include "ComponentTest.moc"
