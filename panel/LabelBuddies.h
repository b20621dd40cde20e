// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// A panel's labels as buddy labels: what QLabel does for its buddy, the panel
// does for each labelled field, and a field that already is a QLabel's buddy
// is left to that QLabel.

#include <QHash>
#include <QKeySequence>
#include <QSet>

class QShortcutEvent;
class QWidget;

class LabelBuddies {
public:
  explicit LabelBuddies(QWidget *panel) : panel(panel) {}
  LabelBuddies(const LabelBuddies &) = delete;
  LabelBuddies &operator=(const LabelBuddies &) = delete;

  // Whether child is a QLabel's buddy, as last looked.
  bool isBuddy(const QWidget *child) const { return buddies.contains(child); }
  // Looks again for the children that are a QLabel's buddy (QLabel tells
  // nobody of a new buddy); gives those that came or stopped being one.
  QSet<const QWidget *> recheck();
  // Alt and the label's mnemonic, keys, focus child; none releases them.
  void setShortcut(QWidget *child, const QKeySequence &keys);
  // Does for the shortcut's child what QLabel does for its buddy.
  void shortcutPressed(const QShortcutEvent *event);
  // child is being freed.
  void forget(const QWidget *child);

private:
  QWidget *const panel;
  QSet<const QWidget *> buddies;
  struct Shortcut {
    int id;
    QKeySequence keys;
  };
  QHash<const QWidget *, Shortcut> shortcuts;
};
