// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The accessible names a panel gives its labelled children, so a screen
// reader announces each field by its label, as it would a buddy label's text.


#include <QAccessible>
#include <QHash>
#include <QString>

#include <functional>

class QObject;
class QWidget;

// The names one panel gave, keyed by child, in the panel's own table: the
// children carry nothing for it. Names are given only while assistive
// technology listens (a named widget makes Qt keep an accessible interface for
// it, which costs more than the field itself), and NameAll runs when it starts
// to, so the panel names every child then. A name the program set, one that
// is not what this table gave, is left alone; once the program renames a
// child the table forgets it.
class THintNames : private QAccessible::ActivationObserver {
public:
  explicit THintNames(std::function<void()> NameAll);
  ~THintNames() override;
  THintNames(const THintNames &) = delete;
  THintNames &operator=(const THintNames &) = delete;

  // Whether Name has anything to do for Child: something listens, or the
  // child holds a name given earlier that must follow its label.
  bool Concerns(const QObject *Child) const { return FListening || FGiven.contains(Child); }
  // Gives Widget, the widget of Child, the name Wanted; an empty Wanted takes
  // back the name given before. Does nothing for a child the program named.
  void Name(const QObject *Child, QWidget *Widget, const QString &Wanted);
  // Child is leaving or being freed with its widget: what was given is forgotten.
  void Forget(const QObject *Child) { FGiven.remove(Child); }

private:
  void accessibilityActiveChanged(bool Active) override;

  std::function<void()> FNameAll;
  QHash<const QObject *, QString> FGiven;
  bool FListening;
};
