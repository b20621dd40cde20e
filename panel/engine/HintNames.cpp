// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "HintNames.h"

#include <QWidget>

namespace {

// Whether assistive technology listens, as Qt last announced it. Without a
// platform bridge (the offscreen platform) QAccessible::isActive() stays false
// whatever is announced, so a panel made after the announcement asks this.
struct TListening final : QAccessible::ActivationObserver {
  bool Active = false;
  void accessibilityActiveChanged(bool Value) override { Active = Value; }
};

TListening &Listening() {
  // Kept for the whole run: Qt's list of observers holds it to the end.
  static TListening *const Observer = [] {
    auto *Made = new TListening;
    QAccessible::installActivationObserver(Made);
    return Made;
  }();
  return *Observer;
}

// Watching from the library's load, so no announcement made before the first
// panel is missed.
const bool Watching = (Listening(), true);

}  // namespace

THintNames::THintNames(std::function<void()> NameAll)
    : FNameAll(std::move(NameAll)), FListening(Listening().Active || QAccessible::isActive()) {
  QAccessible::installActivationObserver(this);
}

THintNames::~THintNames() { QAccessible::removeActivationObserver(this); }

void THintNames::accessibilityActiveChanged(bool Active) {
  FListening = Active;
  if (Active && FNameAll) FNameAll();
}

void THintNames::Name(const QObject *Child, QWidget *Widget, const QString &Wanted) {
  if (!Concerns(Child)) return;
  const auto Given = FGiven.constFind(Child);
  const bool Had = Given != FGiven.cend();
  const QString Current = Widget->accessibleName();
  if (!Current.isEmpty() && (!Had || Current != *Given)) {
    FGiven.remove(Child);  // named by the program
    return;
  }
  if (Current != Wanted) Widget->setAccessibleName(Wanted);
  if (Wanted.isEmpty())
    FGiven.remove(Child);
  else
    FGiven.insert(Child, Wanted);
}
