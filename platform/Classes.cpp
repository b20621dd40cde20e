// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Classes.h"

#include <QMetaMethod>

#include <QHash>

#include <algorithm>

namespace {

// Built on first use, so classes registered by static initialisers in other files find it ready
// whatever the initialisation order.
QHash<QString, const QMetaObject *> &ClassTable() {
  static QHash<QString, const QMetaObject *> Table;
  return Table;
}

QByteArray SignatureOf(const QByteArray &Method) { return Method + "(TObject*)"; }

}  // namespace

bool TNotifyEvent::CanBind(const QObject *Target, const QByteArray &Method) {
  return Target && !Method.isEmpty() &&
         Target->metaObject()->indexOfMethod(SignatureOf(Method).constData()) >= 0;
}

TNotifyEvent::TNotifyEvent(QObject *Target, const QByteArray &Method)
    : FBinding(new TBinding(Target, Method, {})) {}

// An empty function leaves no binding, so the event tests as unset.
TNotifyEvent::TNotifyEvent(std::function<void(TObject *)> Code) {
  if (Code) FBinding = new TBinding(nullptr, {}, std::move(Code));
}

TNotifyEvent::operator bool() const {
  return FBinding && (FBinding->Code || (FBinding->Target && !FBinding->Method.isEmpty()));
}

const QByteArray &TNotifyEvent::Method() const {
  static const QByteArray None;
  return FBinding ? FBinding->Method : None;
}

// Function objects cannot be compared, so an event holding code equals nothing, not even its own
// copy.
bool operator==(const TNotifyEvent &A, const TNotifyEvent &B) {
  const bool ACode = A.FBinding && A.FBinding->Code, BCode = B.FBinding && B.FBinding->Code;
  return !ACode && !BCode && A.Target() == B.Target() && A.Method() == B.Method();
}

// The method is looked up by name at each call and run before this returns; a missing target or
// method makes the call do nothing.
void TNotifyEvent::operator()(TObject *Sender) const {
  if (!FBinding) return;
  if (FBinding->Code) {
    FBinding->Code(Sender);
    return;
  }
  QObject *Target = FBinding->Target.data();
  if (!Target) return;
  const QMetaObject *Meta = Target->metaObject();
  const int Index = Meta->indexOfMethod(SignatureOf(FBinding->Method).constData());
  if (Index >= 0) Meta->method(Index).invoke(Target, Qt::DirectConnection, Q_ARG(TObject *, Sender));
}

TComponent::TComponent(TComponent *AOwner) : TPersistent(AOwner), FOwner(AOwner) {
  if (FOwner) FOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Owned components go first, while this list still exists for their RemoveComponent calls.
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

EComponentError::EComponentError(const QString &Message) : std::runtime_error(Message.toStdString()) {}

bool IsValidIdent(const QString &Name) {
  const auto Letter = [](QChar C) { return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_'; };
  if (Name.isEmpty() || !Letter(Name[0])) return false;
  return std::all_of(Name.begin(), Name.end(), [&](QChar C) { return Letter(C) || (C >= u'0' && C <= u'9'); });
}

void TComponent::SetName(const QString &Value) {
  // Every name a form is written with must read back, and find its component.
  if (!Value.isEmpty() && !IsValidIdent(Value))
    throw EComponentError(QStringLiteral("'%1' is not a valid component name").arg(Value));
  // An empty name finds nothing, so many components may be unnamed; changing "Edit1" to "edit1"
  // finds the component itself and passes.
  if (const TComponent *Other = FOwner ? FOwner->FindComponent(Value) : nullptr; Other && Other != this)
    throw EComponentError(QStringLiteral("a component named %1 already exists").arg(Other->Name()));
  if (FOwner && FOwner->FNameIndex) {
    // Must precede the assignment to FName, since the old name is the key to remove.
    FOwner->Unindex(this);
    if (!Value.isEmpty()) FOwner->FNameIndex->insert(Value.toCaseFolded(), this);
  }
  FName = Value;
  setObjectName(Value);
}

TComponent *TComponent::FindComponent(const QString &AName) const {
  if (AName.isEmpty()) return nullptr;
  if (FNameIndex) return FNameIndex->value(AName.toCaseFolded());
  for (TComponent *C : FComponents)
    if (C->FName.compare(AName, Qt::CaseInsensitive) == 0) return C;
  return nullptr;
}

void TComponent::DestroyComponents() {
  // Qt keeps an object's children in a list that it searches from the front
  // for each child that leaves it: owned components freed last first would
  // cost it time quadratic in their number. Taken off from the front, every
  // child is found at once; those that are not owned components go back on.
  if (FComponents.size() > 1) {
    const QObjectList All = children();
    for (QObject *Child : All) Child->setParent(nullptr);
    for (QObject *Child : All) {
      const auto *Component = qobject_cast<const TComponent *>(Child);
      if (!Component || Component->FOwner != this) Child->setParent(this);
    }
  }
  // A component may free others as it goes (a control frees its child
  // controls), so take from the end until nothing is left.
  while (!FComponents.empty()) delete FComponents.back();
}

void TComponent::InsertComponent(TComponent *AComponent) { FComponents.push_back(AComponent); }

// The index exists only between SetLoading(true) and SetLoading(false); it spares a scan of the
// list for each name set or looked up meanwhile.
void TComponent::SetLoading(bool Value) {
  FLoading = Value;
  FNameIndex.reset();
  if (!Value) return;
  FNameIndex = std::make_unique<QHash<QString, TComponent *>>();
  FNameIndex->reserve(qsizetype(FComponents.size()));
  for (TComponent *C : FComponents)
    if (!C->FName.isEmpty()) FNameIndex->insert(C->FName.toCaseFolded(), C);
}

void TComponent::Unindex(const TComponent *AComponent) {
  if (!FNameIndex || AComponent->FName.isEmpty()) return;
  const auto It = FNameIndex->constFind(AComponent->FName.toCaseFolded());
  // An entry that belongs to another component under the same key stays.
  if (It != FNameIndex->cend() && It.value() == AComponent) FNameIndex->erase(It);
}

void TComponent::RemoveComponent(TComponent *AComponent) {
  Unindex(AComponent);
  // From the end: components are freed last first, so this finds them at once.
  auto It = std::find(FComponents.rbegin(), FComponents.rend(), AComponent);
  // A reverse iterator's base() is one element further on: for B in A, B, C it is C, so stepping
  // once more gives B.
  if (It != FComponents.rend()) FComponents.erase(std::next(It).base());
  AComponent->FOwner = nullptr;
}

void TStrings::SetStrings(const QStringList &Value) {
  FStrings = Value;
  Q_EMIT Changed();
}

void TStrings::Add(const QString &S) {
  FStrings.append(S);
  Q_EMIT Changed();
}

void TStrings::Clear() {
  FStrings.clear();
  Q_EMIT Changed();
}

void RegisterClass(const QMetaObject *Meta) { ClassTable().insert(QString::fromLatin1(Meta->className()), Meta); }

const QMetaObject *FindClass(const QString &ClassName) { return ClassTable().value(ClassName); }

TComponent *CreateComponent(const QMetaObject *Meta, TComponent *AOwner) {
  if (!Meta) return nullptr;
  // Works only for a class with an invokable constructor taking a TComponent*; otherwise the
  // instance, and so the result, is null.
  QObject *Instance = Meta->newInstance(Q_ARG(TComponent *, AOwner));
  auto *Component = qobject_cast<TComponent *>(Instance);
  if (!Component) delete Instance;
  return Component;
}

QString QtLineBreaks(QString Text) {
  // "\n\r" has to go first: "\n\r\n\r" then gives two breaks, while starting with "\r\n" would
  // leave three.
  Text.replace(QStringLiteral("\n\r"), QStringLiteral("\n")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return Text.replace(u'\r', u'\n');
}
