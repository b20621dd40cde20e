// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// An address form as Designer makes it (AddressForm.ui): its fields sit in an
// OrvelPanel, in nested rows, and the panel labels each with its tool tip or,
// where the tool tip is help, with its hintLabel property; the form has no
// QLabel. Each label's "&" letter with Alt focuses its field.
#include "ui_AddressForm.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  QWidget Window;
  Ui::AddressForm Form;
  Form.setupUi(&Window);
  QObject::connect(Form.buttons, &QDialogButtonBox::accepted, &Window, &QWidget::close);
  QObject::connect(Form.buttons, &QDialogButtonBox::rejected, &Window, &QWidget::close);
  Window.show();
  return App.exec();
}
