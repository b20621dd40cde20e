#include "Forms.h"

#include "FormText.h"
#include "StdCtrls.h"
#include "StdReg.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace {

// The first visible, enabled button on Parent or inside it that Match accepts.
template <class TMatch>
TButton *FindButton(const TWinControl *Parent, TMatch Match) {
  for (int I = 0; I < Parent->ControlCount(); ++I) {
    TControl *Control = Parent->Controls(I);
    if (auto *Button = qobject_cast<TButton *>(Control)) {
      if (Button->Handle()->isVisible() && Button->Handle()->isEnabled() && Match(Button)) return Button;
    } else if (auto *Container = qobject_cast<TWinControl *>(Control)) {
      if (TButton *Found = FindButton(Container, Match)) return Found;
    }
  }
  return nullptr;
}

}  // namespace

TForm::TForm(TComponent *AOwner) : TWinControl(AOwner, new QWidget) {
  SetVisible(false);
  SetColor(clBtnFace);
  ApplyBorderStyle();
  SetBounds(0, 0, 435, 300);
}

void TForm::SetActiveControl(TWinControl *Value) {
  FActiveControl = Value;
  if (Value && Visible()) Value->SetFocus();
}

void TForm::SetBorderStyle(TBorderStyle Value) {
  FBorderStyle = Value;
  ApplyBorderStyle();
}

void TForm::ApplyBorderStyle() {
  Qt::WindowFlags Flags = Qt::Window;
  if (FBorderStyle == bsDialog)
    Flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
             Qt::MSWindowsFixedSizeDialogHint;
  else if (FBorderStyle == bsNone)
    Flags |= Qt::FramelessWindowHint;
  // New window flags hide the window; show it again if it was showing.
  const bool Showing = Handle()->isVisible();
  Handle()->setWindowFlags(Flags);
  FixSize(Width(), Height());
  if (Showing) Handle()->show();
}

void TForm::FixSize(int AWidth, int AHeight) {
  if (FBorderStyle == bsSizeable) {
    Handle()->setMinimumSize(0, 0);
    Handle()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    Handle()->setFixedSize(std::max(0, AWidth), std::max(0, AHeight));
  }
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // A fixed size first, or it would clamp the new one.
  if (Handle()) FixSize(std::min(AWidth, MaxCoordinate), std::min(AHeight, MaxCoordinate));
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TForm::ApplyPosition() {
  if (FPosition != poScreenCenter) return;
  const QScreen *Screen = Handle()->screen() ? Handle()->screen() : QGuiApplication::primaryScreen();
  if (!Screen) return;
  const QRect Area = Screen->availableGeometry();
  SetBounds(Area.x() + (Area.width() - Width()) / 2, Area.y() + (Area.height() - Height()) / 2, Width(), Height());
}

void TForm::SetVisible(bool Value) {
  if (!Handle()) return TControl::SetVisible(Value);
  if (Value && !Handle()->isVisible()) ApplyPosition();
  TControl::SetVisible(Value);
  Handle()->setVisible(Value);
  if (Value && FActiveControl) FActiveControl->SetFocus();
}

void TForm::Close() {
  if (FModalLoop) {
    SetModalResult(mrCancel);
    return;
  }
  SetVisible(false);
  if (Application->MainForm() == this && qApp) qApp->quit();
}

TModalResult TForm::ShowModal() {
  // Modality takes effect only when a window shows.
  Hide();
  Handle()->setWindowModality(Qt::ApplicationModal);
  FModalResult = mrNone;
  QEventLoop Loop;
  FModalLoop = &Loop;
  Show();
  if (FModalResult == mrNone) Loop.exec(QEventLoop::DialogExec);
  FModalLoop = nullptr;
  Hide();
  Handle()->setWindowModality(Qt::NonModal);
  return FModalResult;
}

void TForm::SetModalResult(TModalResult Value) {
  FModalResult = Value;
  if (FModalLoop && Value != mrNone) FModalLoop->exit();
}

void TForm::LoadForm(const QString &ResourcePath) {
  QFile File(ResourcePath);
  if (!File.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot open the stored form " + ResourcePath.toStdString());
  RegisterStandardClasses();
  ReadComponentText(File.readAll(), this);
  if (OnCreate) OnCreate(this);
}

bool TForm::DialogKey(const QKeyEvent *Key) {
  if ((Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  TButton *Button = nullptr;
  if (Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) {
    const QWidget *Focus = QApplication::focusWidget();
    Button = FindButton(this, [Focus](const TButton *B) { return B->Handle() == Focus; });
    if (!Button) Button = FindButton(this, [](const TButton *B) { return B->Default(); });
  } else if (Key->key() == Qt::Key_Escape) {
    Button = FindButton(this, [](const TButton *B) { return B->Cancel(); });
  }
  if (!Button) return false;
  Button->Click();
  return true;
}

bool TForm::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == Handle()) {
    if (Event->type() == QEvent::Close) {
      // The window's close command goes through Close, so the form is kept, only hidden.
      Event->ignore();
      Close();
      return true;
    }
    // Keys the focused control left unused come up to the form.
    if (Event->type() == QEvent::KeyPress && DialogKey(static_cast<QKeyEvent *>(Event))) return true;
  }
  return TWinControl::eventFilter(Watched, Event);
}

void TForm::TextChanged() {
  if (Handle()) Handle()->setWindowTitle(Caption());
}

TForm *GetParentForm(const TControl *Control) {
  while (Control && Control->Parent()) Control = Control->Parent();
  return qobject_cast<TForm *>(const_cast<TControl *>(Control));
}

TApplication::TApplication(TComponent *AOwner) : TComponent(AOwner) {}

void TApplication::Attach() {
  if (FAttached || !qApp) return;
  FAttached = true;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { DestroyComponents(); });
}

QIcon TApplication::Icon() const { return QApplication::windowIcon(); }

void TApplication::SetIcon(const QIcon &Value) { QApplication::setWindowIcon(Value); }

void TApplication::Run() {
  Attach();
  if (!FMainForm) return;
  qApp->setQuitOnLastWindowClosed(false);
  FMainForm->Show();
  QApplication::exec();
}

void TApplication::SetTitle(const QString &Value) {
  FTitle = Value;
  QCoreApplication::setApplicationName(Value);
}

int TApplication::MessageBox(const QString &Text, const QString &Caption, int Flags) {
  QMessageBox Box(QMessageBox::NoIcon, Caption.isEmpty() ? FTitle : Caption, QtLineBreaks(Text), QMessageBox::NoButton,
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
