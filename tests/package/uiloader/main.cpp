// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Builds an OrvelPanel from a .ui form through QUiLoader, with nothing but Qt's
// own plugin path (and QT_PLUGIN_PATH): proof that the installed Designer
// plugin is found and loads.
#include <QApplication>
#include <QBuffer>
#include <QUiLoader>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  QUiLoader Loader;
  // Asked before any form is loaded, so that a plugin that was not found is told apart from a form
  // that failed; the message lists the paths searched.
  if (!Loader.availableWidgets().contains(QStringLiteral("OrvelPanel"))) {
    std::fprintf(stderr, "QUiLoader knows no OrvelPanel; plugin paths: %s\n",
                 qPrintable(Loader.pluginPaths().join(QLatin1Char(':'))));
    return 1;
  }
  QByteArray Form = R"(<ui version="4.0"><class>Form</class>
<widget class="QWidget" name="Form"><widget class="OrvelPanel" name="panel">
<property name="hintAsLabel"><bool>true</bool></property>
<property name="hintLabelWidth"><number>95</number></property>
<property name="hintLabelPosition"><enum>OrvelPanel::Above</enum></property>
</widget></widget>
<customwidgets><customwidget><class>OrvelPanel</class><extends>QFrame</extends>
<header>OrvelPanel/OrvelPanel.h</header><container>1</container></customwidget></customwidgets></ui>)";
  // The buffer reads from Form itself and keeps no copy, so Form must outlive it.
  QBuffer Buffer(&Form);
  Buffer.open(QIODevice::ReadOnly);
  QWidget *Root = Loader.load(&Buffer);
  QWidget *Panel = Root ? Root->findChild<QWidget *>(QStringLiteral("panel")) : nullptr;
  // Finding the name is not enough: for a custom class it cannot make, the loader can fall back to
  // the class in extends, here a plain QFrame still named panel.
  if (!Panel || qstrcmp(Panel->metaObject()->className(), "OrvelPanel") != 0) {
    std::fprintf(stderr, "the form gave no OrvelPanel: %s\n", qPrintable(Loader.errorString()));
    return 1;
  }
  // Properties are read by name, as the class's header is not included. An unknown name would give
  // an invalid variant, which converts to 0 or false and so fails here too.
  if (Panel->property("hintLabelWidth").toInt() != 95 || !Panel->property("hintAsLabel").toBool() ||
      Panel->property("hintLabelPosition").toInt() != 2) {  // Above
    std::fprintf(stderr, "the panel did not take the form's properties\n");
    return 1;
  }
  std::puts("QUiLoader built an OrvelPanel from the installed plugin");
  return 0;
}
