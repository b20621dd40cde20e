// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelBuddies.h"

#include "PanelReach.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QShortcutEvent>

// Sees every child event of the program, once for all panels. A QLabel is
// seen when it is polished into its parent (while it is being made it is no
// QLabel yet), and when a made one, or a widget holding one, moves.
class LabelEvents : public QObject {
public:
  // The filter belongs to the application object and goes with it. The QPointer then turns null,
  // so a later application gets a new filter instead of a dangling one.
  static LabelEvents *instance() {
    static QPointer<LabelEvents> shared;
    if (!shared) {
      shared = new LabelEvents(QCoreApplication::instance());
      QCoreApplication::instance()->installEventFilter(shared);
    }
    return shared;
  }
  std::vector<LabelBuddies *> watching;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    switch (event->type()) {
      case QEvent::ChildAdded:
      case QEvent::ChildPolished:
      case QEvent::ChildRemoved: {
        const QObject *child = static_cast<QChildEvent *>(event)->child();
        if (!child->isWidgetType()) break;
        // Descendants are searched only when a widget is added or removed, since a whole subtree
        // may move with it.
        if (qobject_cast<const QLabel *>(child) ||
            (event->type() != QEvent::ChildPolished && child->findChild<const QLabel *>()))
          for (LabelBuddies *watch : watching) watch->labelsCameOrWent();
        break;
      }
      default: break;
    }
    return false;
  }

private:
  using QObject::QObject;
};

LabelBuddies::LabelBuddies(QWidget *panel, std::function<void()> labelsMoved)
    : panel(panel), labelsMoved(std::move(labelsMoved)) {
  if (QCoreApplication::instance()) LabelEvents::instance()->watching.push_back(this);
}

LabelBuddies::~LabelBuddies() {
  // The connected lambdas hold this, so a label that outlives this object must not call them when
  // it is freed.
  for (const QMetaObject::Connection &connection : freed) QObject::disconnect(connection);
  if (QCoreApplication::instance()) std::erase(LabelEvents::instance()->watching, this);
}

void LabelBuddies::labelsCameOrWent() {
  // Cleared even when a call is already queued, so a recheck that runs before that call walks the
  // window again.
  labelsKnown = false;
  if (labelsMovedPending) return;
  labelsMovedPending = true;
  QMetaObject::invokeMethod(
      panel,
      [this] {
        // Reset before the callback, so that a label coming or going while it runs queues another
        // call.
        labelsMovedPending = false;
        labelsMoved();
      },
      Qt::QueuedConnection);
}

QSet<const QWidget *> LabelBuddies::recheck() {
  const QWidget *window = panel->window();
  if (!labelsKnown || labelsWindow != window) {
    labels.clear();
    for (const QLabel *label : window->findChildren<const QLabel *>()) labels.append(label);
    labelsWindow = window;
    labelsKnown = true;
  }
  QSet<const QWidget *> found;
  for (const QPointer<const QLabel> &label : labels) {
    const QWidget *buddy = label ? label->buddy() : nullptr;
    if (!buddy || !InReach(panel, buddy)) continue;
    found.insert(buddy);
    // Repeated rechecks meet the same label again; holding keeps it to one connection. A label
    // stays in it until freed, even if its buddy changes meanwhile.
    if (holding.contains(label)) continue;
    holding.insert(label);
    // The raw pointer serves only as the key to remove: when destroyed is emitted, the object is
    // no longer a QLabel.
    freed.push_back(QObject::connect(label, &QObject::destroyed, [this, gone = label.data()] {
      holding.remove(gone);
      labelsCameOrWent();
    }));
  }
  if (found == buddies) return {};
  // The difference both ways: with buddies {a, b} and found {b, c}, a stopped being a buddy and c
  // became one, so {a, c} is returned.
  QSet<const QWidget *> changed = (found - buddies).unite(buddies - found);
  buddies = found;
  return changed;
}

void LabelBuddies::setShortcut(QWidget *child, const QKeySequence &keys) {
  const auto held = shortcuts.constFind(child);
  if (held != shortcuts.cend()) {
    // Unchanged keys keep their grabbed id. Otherwise the old grab is released first, so a child
    // holds one shortcut at most, and empty keys leave it with none.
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
    // An ambiguous press matches more than one shortcut, so the button is not clicked and only
    // takes the focus, if its policy allows. The window attribute marks the focus as moved by
    // keyboard.
    if (button && !event->isAmbiguous())
      button->animateClick();
    else
      child->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    return;
  }
}

// Uses child only as a key, so it may be half destroyed. Releasing the shortcut here keeps
// shortcutPressed from reaching a freed widget.
void LabelBuddies::forget(const QWidget *child) {
  buddies.remove(child);
  if (const auto held = shortcuts.constFind(child); held != shortcuts.cend()) {
    panel->releaseShortcut(held->id);
    shortcuts.erase(held);
  }
}
