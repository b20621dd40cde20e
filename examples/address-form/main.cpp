// An address form: its fields sit in an OrvelPanel, which labels each with
// its tool tip, so the form (AddressForm.ui) has no QLabel for them.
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
