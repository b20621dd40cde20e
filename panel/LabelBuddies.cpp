// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelBuddies.h"

#include <QAbstractButton>
#include <QLabel>
#include <QShortcutEvent>

QSet<const QWidget *> LabelBuddies::recheck() {
  QSet<const QWidget *> found;
  for (const QLabel *label : panel->window()->findChildren<QLabel *>())
    if (const QWidget *buddy = label->buddy(); buddy && buddy->parentWidget() == panel) found.insert(buddy);
  if (found == buddies) return {};
  QSet<const QWidget *> changed = (found - buddies).unite(buddies - found);
  buddies = found;
  return changed;
}

void LabelBuddies::setShortcut(QWidget *child, const QKeySequence &keys) {
  const auto held = shortcuts.constFind(child);
  if (held != shortcuts.cend()) {
    if (held->keys == keys) return;
    panel->releaseShortcut(held->id);
    shortcuts.erase(held);
  }
  // In the window's context, as a QLabel's: panels side by side in one window
  // each answer for their own children.
  if (!keys.isEmpty()) shortcuts.insert(child, {panel->grabShortcut(keys, Qt::WindowShortcut), keys});
}

void LabelBuddies::shortcutPressed(const QShortcutEvent *event) {
  for (auto held = shortcuts.cbegin(); held != shortcuts.cend(); ++held) {
    if (held->id != event->shortcutId()) continue;
    auto *child = const_cast<QWidget *>(held.key());
    if (child->focusPolicy() != Qt::NoFocus) child->setFocus(Qt::ShortcutFocusReason);
    auto *button = qobject_cast<QAbstractButton *>(child);
    if (button && !event->isAmbiguous())
      button->animateClick();
    else
      child->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    return;
  }
}

void LabelBuddies::forget(const QWidget *child) {
  buddies.remove(child);
  if (const auto held = shortcuts.constFind(child); held != shortcuts.cend()) {
    panel->releaseShortcut(held->id);
    shortcuts.erase(held);
  }
}
