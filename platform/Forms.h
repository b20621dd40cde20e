// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file Forms.h
/// Forms (top-level windows) and the application object that owns them.

#include "Controls.h"

#include <QIcon>

class QEventLoop;
class QKeyEvent;

/// Message box flags and results, as the old platform numbers them.
/// Message box flags: which buttons show.
enum : int { MB_OK = 0x0000, MB_OKCANCEL = 0x0001, MB_YESNOCANCEL = 0x0003, MB_YESNO = 0x0004 };
/// Message box results: the button pressed.
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

namespace Forms {
Q_NAMESPACE_EXPORT(ORVEL_PLATFORM_EXPORT)
/// Where a form appears when shown. The poDefault values keep the designed
/// bounds, as poDesigned does.
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
Q_ENUM_NS(TPosition)
}  // namespace Forms

using Forms::TPosition;
using enum Forms::TPosition;

/// A top-level window. Left and Top are screen coordinates; the client area
/// is the whole widget. A form class loads its stored definition in its
/// constructor:
///
///   TAboutBox::TAboutBox(TComponent *AOwner) : TForm(AOwner) {
///     LoadForm(QStringLiteral(":/demo/Orvelabt.form"));
///   }
///
/// On a form, Enter presses the focused button or else the default one, and
/// Escape the cancel button; without one Escape does nothing.
class ORVEL_PLATFORM_EXPORT TForm : public TWinControl {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(TWinControl *ActiveControl READ ActiveControl WRITE SetActiveControl)
  Q_CLASSINFO("default ActiveControl", "nil")
  Q_PROPERTY(Controls::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
  Q_CLASSINFO("default BorderStyle", "bsSizeable")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_CLASSINFO("default Caption", "''")
  Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
  Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
  Q_CLASSINFO("range ClientHeight", "-32768..32767")
  Q_CLASSINFO("range ClientWidth", "-32768..32767")
  Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default Color", "clBtnFace")
  Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
  Q_PROPERTY(Forms::TPosition Position READ Position WRITE SetPosition)
  Q_CLASSINFO("default Position", "poDesigned")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default Visible", "False")
  // The client area is the whole window, so the client size says it all.
  Q_CLASSINFO("stored Width", "False")
  Q_CLASSINFO("stored Height", "False")
  Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
  Q_PROPERTY(TNotifyEvent OnCreate MEMBER OnCreate)
  Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
  Q_PROPERTY(TNotifyEvent OnMouseDown MEMBER OnMouseDown)
  Q_PROPERTY(TNotifyEvent OnMouseMove MEMBER OnMouseMove)
  Q_PROPERTY(TNotifyEvent OnMouseUp MEMBER OnMouseUp)
  Q_PROPERTY(TNotifyEvent OnResize MEMBER OnResize)
  ///@}
public:
  /// A form that AOwner owns.
  Q_INVOKABLE explicit TForm(TComponent *AOwner);

  /// The control that has the focus when the form shows.
  TWinControl *ActiveControl() const { return FActiveControl; }
  /// Sets ActiveControl().
  void SetActiveControl(TWinControl *Value);
  /// bsSizeable: a resizable window; bsDialog: a dialog frame of fixed size,
  /// without minimise and maximise; bsSingle: fixed size; bsNone: no frame.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  /// Sets BorderStyle().
  void SetBorderStyle(TBorderStyle Value);
  /// Sets ClientWidth().
  void SetClientWidth(int Value) { SetWidth(Value); }
  /// Sets ClientHeight().
  void SetClientHeight(int Value) { SetHeight(Value); }
  /// poScreenCenter centres the form on its screen each time it shows.
  TPosition Position() const { return FPosition; }
  /// Sets Position().
  void SetPosition(TPosition Value) { FPosition = Value; }

  /// Sets Visible().
  void SetVisible(bool Value) override;
  /// Sets Bounds().
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  /// Hides the form; closing the main form ends Application->Run, closing a
  /// modal one gives ShowModal mrCancel.
  void Close();
  /// Shows the form modally until its ModalResult is set (by a button, by
  /// Close), hides it again and returns that result.
  TModalResult ShowModal();
  /// The result the form closes with; mrNone while open.
  TModalResult ModalResult() const { return FModalResult; }
  /// Sets ModalResult().
  void SetModalResult(TModalResult Value);
  /// A dialog-framed form other than the main form is a dialog window: kept
  /// above the main form as its transient and left off task bars, and a
  /// dialog (modal while shown modally) to screen readers. Other forms are
  /// top-level windows of their own.
  bool IsDialogWindow() const;

  /// After the stored form has been read, from LoadForm.
  TNotifyEvent OnCreate;

protected:
  /// Reads the stored form at ResourcePath (UTF-8 text, usually an embedded
  /// resource) into this form, then runs OnCreate. A missing resource throws
  /// std::runtime_error, bad text EReadError: both are programming errors.
  void LoadForm(const QString &ResourcePath);

  void TextChanged() override;
  void ColorChanged() override;
  /// Takes Enter and Escape for the form's buttons.
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  // The window's background in Color, a system colour resolved as the
  // form's panels paint it, so that the two agree.
  void ShowColor();
  void ApplyBorderStyle();
  // Makes the window a dialog of the main form's, or a window of its own, as IsDialogWindow says.
  void ApplyWindowKind();
  void FixSize(int AWidth, int AHeight);
  void ApplyPosition();
  // Enter and Escape: true when a button took the key.
  bool DialogKey(const QKeyEvent *Key);

  QPointer<TWinControl> FActiveControl;
  TBorderStyle FBorderStyle = bsSizeable;
  TPosition FPosition = poDesigned;
  TModalResult FModalResult = mrNone;
  QEventLoop *FModalLoop = nullptr;
};

/// The form Control sits on, through its parents; nullptr when there is none.
ORVEL_PLATFORM_EXPORT TForm *GetParentForm(const TControl *Control);

/// The program: its title, its icon, its forms and their message loop.
class ORVEL_PLATFORM_EXPORT TApplication : public TComponent {
  Q_OBJECT
public:
  /// An application object that AOwner owns.
  explicit TApplication(TComponent *AOwner);

  /// The program's name (see SetTitle()).
  QString Title() const { return FTitle; }
  /// The program's name for the desktop (the window class the task bar groups
  /// by) and the default caption of message boxes; window titles stay as set.
  void SetTitle(const QString &Value);
  /// The first form CreateForm() made; closing it ends Run().
  TForm *MainForm() const { return FMainForm; }
  /// The program's icon, on every window that has none of its own.
  QIcon Icon() const;
  /// Sets Icon().
  void SetIcon(const QIcon &Value);

  /// Creates a form owned by the application; the first one becomes MainForm.
  template <class T>
  void CreateForm(T *&Reference) {
    Attach();
    Reference = new T(this);
    if (!FMainForm) FMainForm = Reference;
  }
  /// Shows the main form and returns when it has closed.
  void Run();
  /// A modal message box showing Text as plain text, "\n\r" pairs as line breaks.
  /// Flags picks the buttons (MB_OK, MB_OKCANCEL, ...); returns IDOK, IDCANCEL, ...
  int MessageBox(const QString &Text, const QString &Caption, int Flags = MB_OK);

private:
  // Frees the forms when the running QApplication quits.
  void Attach();

  QString FTitle;
  QPointer<TForm> FMainForm;
  bool FAttached = false;
};

/// The one application object; it works inside whatever QApplication is running.
extern ORVEL_PLATFORM_EXPORT TApplication *const Application;
