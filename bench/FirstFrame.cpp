// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Preloaded (LD_PRELOAD) into a Qt Widgets program that is not ours to change:
// once the first window has been painted and flushed, prints "first-frame"
// and ends the process at once, so the parent times start-up to that frame.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class TFirstFrameWatch : public QObject {
protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::Paint && Watched->isWidgetType() && static_cast<QWidget *>(Watched)->isWindow()) {
      qApp->removeEventFilter(this);
      // A zero timer fires after the paint in progress, and its flush, are done.
      QTimer::singleShot(0, [] {
        std::fputs("first-frame\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }
};

void Watch() { qApp->installEventFilter(new TFirstFrameWatch); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)
