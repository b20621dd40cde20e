// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Forms.h"

#include "FormText.h"
#include "StdReg.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

namespace {

// The first visible, enabled push button on Parent or inside it that Match
// accepts. Buttons are known by their push-button widget and their published
// Default and Cancel, not by class: the button unit sits above this one (a
// click sets its form's ModalResult), and the dependency points only that way.
template <class TMatch>
TControl *FindButton(const TWinControl *Parent, TMatch Match) {
  for (int I = 0; I < Parent->ControlCount(); ++I) {
    TControl *Control = Parent->Controls(I);
    if (qobject_cast<const QPushButton *>(Control->Handle())) {
      if (Control->Handle()->isVisible() && Control->Handle()->isEnabled() && Match(Control)) return Control;
    } else if (auto *Container = qobject_cast<TWinControl *>(Control)) {
      if (TControl *Found = FindButton(Container, Match)) return Found;
    }
  }
  return nullptr;
}

// Marks a form's widget with its form, for the accessibility factory.
constexpr char FormProperty[] = "_orvel_form";

// A form as screen readers see it: a window, or a dialog (modal while it is
// shown modally), so that they announce it as such and read its texts when
// it opens, rather than a plain container.
class TFormAccessible : public QAccessibleWidget {
public:
  TFormAccessible(QWidget *Widget, const TForm *Form) : QAccessibleWidget(Widget), FForm(Form) {}
  QAccessible::Role role() const override {
    return FForm && FForm->IsDialogWindow() ? QAccessible::Dialog : QAccessible::Window;
  }
  QAccessible::State state() const override {
    QAccessible::State State = QAccessibleWidget::state();
    if (widget()->isModal() && widget()->isVisible()) State.modal = true;
    return State;
  }

private:
  QPointer<const TForm> FForm;
};

QAccessibleInterface *FormAccessibleFactory(const QString &, QObject *Object) {
  if (!Object || !Object->isWidgetType()) return nullptr;
  const auto *Form = qobject_cast<const TForm *>(Object->property(FormProperty).value<QObject *>());
  return Form && Form->Handle() == Object ? new TFormAccessible(static_cast<QWidget *>(Object), Form) : nullptr;
}

// The window of a form. A class of its own, so that every form that shows the
// face shares one palette for it (a palette for the class, ShowColor):
// Qt's style caches its pixmaps by palette, and a palette of each form's own
// would fill that cache anew with every form made.
class TFormWindow : public QWidget {
  Q_OBJECT
};
constexpr char FormWindowClass[] = "TFormWindow";

}  // namespace

TForm::TForm(TComponent *AOwner) : TWinControl(AOwner, new TFormWindow) {
  static const bool FactoryInstalled = [] {
    QAccessible::installFactory(FormAccessibleFactory);
    return true;
  }();
  (void)FactoryInstalled;
  Handle()->setProperty(FormProperty, QVariant::fromValue<QObject *>(this));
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

bool TForm::IsDialogWindow() const {
  return FBorderStyle == bsDialog && Application->MainForm() && Application->MainForm() != this;
}

void TForm::ApplyBorderStyle() {
  Qt::WindowFlags Flags = IsDialogWindow() ? Qt::Dialog : Qt::Window;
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

void TForm::ApplyWindowKind() {
  // The main form may have come after this one was made.
  if (Handle()->windowType() != (IsDialogWindow() ? Qt::Dialog : Qt::Window)) ApplyBorderStyle();
  if (!IsDialogWindow()) return;
  // Native windows for both, so the window manager learns whose dialog it is.
  Handle()->winId();
  Application->MainForm()->Handle()->winId();
  Handle()->windowHandle()->setTransientParent(Application->MainForm()->Handle()->windowHandle());
}

void TForm::SetVisible(bool Value) {
  if (!Handle()) return TControl::SetVisible(Value);
  if (Value && !Handle()->isVisible()) {
    ApplyWindowKind();
    ApplyPosition();
    ShowColor();  // the theme may have changed while the window was away
  }
  TControl::SetVisible(Value);
  Handle()->setVisible(Value);
  // The focused control shows its focus frame from the start, not only once
  // the keyboard has moved the focus: Enter or Space acts on it at once, so
  // the user must see where it is. (Showing a window clears the mark.)
  if (Value) Handle()->setAttribute(Qt::WA_KeyboardFocusChange);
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
  TControl *Button = nullptr;
  if (Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) {
    const QWidget *Focus = QApplication::focusWidget();
    Button = FindButton(this, [Focus](const TControl *B) { return B->Handle() == Focus; });
    if (!Button) Button = FindButton(this, [](const TControl *B) { return B->property("Default").toBool(); });
  } else if (Key->key() == Qt::Key_Escape) {
    Button = FindButton(this, [](const TControl *B) { return B->property("Cancel").toBool(); });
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
    // A new theme: the face is resolved again. The window hears of it as a
    // change of its own palette (ShowColor's own change comes back the same
    // way, and finds the colour already shown).
    if (Event->type() == QEvent::ApplicationPaletteChange || Event->type() == QEvent::PaletteChange) ShowColor();
    // Keys the focused control left unused come up to the form.
    if (Event->type() == QEvent::KeyPress && DialogKey(static_cast<QKeyEvent *>(Event))) return true;
  }
  return TWinControl::eventFilter(Watched, Event);
}

void TForm::ColorChanged() {
  TWinControl::ColorChanged();
  ShowColor();
}

void TForm::ShowColor() {
  // A fixed colour the control has set already; a system colour, clBtnFace
  // above all, is not the theme's window colour as it stands but what the
  // 3D rules make of it (toned on the light themes), which panels paint with.
  if (!Handle() || Color() >= 0) return;
  const QPalette::ColorRole Background = Handle()->backgroundRole();
  const QColor Shown = ToQColor(Color());
  // The face (clBtnFace) is what nearly every form shows: one palette for all
  // of them, as the palette of their class. It claims no role of its own (no
  // resolve mask), so each form and its controls share that one palette
  // instead of resolving a copy each. Another system colour is the form's own.
  // The whole palette follows the theme: it stands in for the application's.
  if (Color() == clBtnFace && !Handle()->testAttribute(Qt::WA_SetPalette)) {
    QPalette Palette = QGuiApplication::palette();
    Palette.setColor(Background, Shown);
    Palette.setResolveMask(0);
    if (QApplication::palette(Handle()) != Palette) QApplication::setPalette(Palette, FormWindowClass);
    return;
  }
  QPalette Palette = Handle()->palette();
  if (Palette.color(Background) == Shown && Palette.isBrushSet(QPalette::Active, Background)) return;
  Palette.setColor(Background, Shown);
  Handle()->setPalette(Palette);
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

#include "Forms.moc"
