#include "Forms.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

TForm::TForm(TComponent *AOwner) : TWinControl(AOwner, new QWidget) {
  SetVisible(false);
  SetColor(clBtnFace);
}

void TForm::SetVisible(bool Value) {
  TControl::SetVisible(Value);
  if (Handle()) Handle()->setVisible(Value);
}

void TForm::Close() {
  SetVisible(false);
  if (Application->MainForm() == this && qApp) qApp->quit();
}

bool TForm::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == Handle() && Event->type() == QEvent::Close) {
    // The window's close command goes through Close, so the form is kept, only hidden.
    Event->ignore();
    Close();
    return true;
  }
  return TWinControl::eventFilter(Watched, Event);
}

void TForm::TextChanged() {
  if (Handle()) Handle()->setWindowTitle(Caption());
}

TApplication::TApplication(TComponent *AOwner) : TComponent(AOwner) {}

void TApplication::Attach() {
  if (FAttached || !qApp) return;
  FAttached = true;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { DestroyComponents(); });
}

void TApplication::Run() {
  Attach();
  if (!FMainForm) return;
  qApp->setQuitOnLastWindowClosed(false);
  FMainForm->Show();
  QApplication::exec();
}

int TApplication::MessageBox(const QString &Text, const QString &Caption, int Flags) {
  QString Plain = Text;
  Plain.replace(QStringLiteral("\n\r"), QStringLiteral("\n")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox Box(QMessageBox::NoIcon, Caption.isEmpty() ? FTitle : Caption, Plain, QMessageBox::NoButton,
                  qApp ? QApplication::activeWindow() : nullptr);
  Box.setTextFormat(Qt::PlainText);
  switch (Flags & 0x0F) {
    case MB_OKCANCEL: Box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNOCANCEL: Box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case MB_YESNO: Box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: Box.setStandardButtons(QMessageBox::Ok); break;
  }
  switch (Box.exec()) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;
  }
}

TApplication *const Application = new TApplication(nullptr);
