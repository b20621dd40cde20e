// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The main of every test program: a QApplication with everything that varies
// between machines pinned (style, palette, font), then GoogleTest.
#include "TestSupport.h"

#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace TestSupport {

void OnNextModal(std::function<void(QWidget *)> Action) {
  auto *Timer = new QTimer;
  Timer->setInterval(10);
  QObject::connect(Timer, &QTimer::timeout, [Timer, Action = std::move(Action)] {
    if (QWidget *Modal = QApplication::activeModalWidget()) {
      Timer->stop();
      Timer->deleteLater();
      // Keys reach what a user's would once the window is active, which on a
      // busy machine may come some turns after the dialog appears.
      (void)QTest::qWaitForWindowActive(Modal, 2000);
      Action(Modal);
    }
  });
  Timer->start();
}

}  // namespace TestSupport

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication App(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
