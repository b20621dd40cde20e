// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The main of every test program: a QApplication with everything that varies
// between machines pinned (style, palette, font), the window watch, then
// GoogleTest.
#include "TestSupport.h"

#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication App(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
  ::testing::InitGoogleTest(&argc, argv);
  TestSupport::WatchWindows();
  return RUN_ALL_TESTS();
}
