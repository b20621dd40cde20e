// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file StdCtrls.h
/// Standard controls, each on its Qt counterpart: the edit box (QLineEdit),
/// the memo (QPlainTextEdit), the label (QLabel) and the push button (QPushButton).
///
/// \code
/// auto *Edit = new TEdit(Form);
/// Edit->SetParent(Form);          // takes the form's font until it gets its own
/// Edit->SetBounds(8, 8, 120, 21);
/// \endcode

#include "Controls.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace StdCtrls {
Q_NAMESPACE_EXPORT(ORVEL_PLATFORM_EXPORT)
/// Which scroll bars a memo shows.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
Q_ENUM_NS(TScrollStyle)
}  // namespace StdCtrls

using StdCtrls::TScrollStyle;
using enum StdCtrls::TScrollStyle;

/// A one-line edit box.
class ORVEL_PLATFORM_EXPORT TEdit : public TWinControl {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(Controls::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
  Q_CLASSINFO("default BorderStyle", "bsSingle")
  Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default Color", "clWindow")
  Q_CLASSINFO("stored Color", "!ParentColor")
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default Enabled", "True")
  Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
  Q_CLASSINFO("stored Font", "!ParentFont")
  Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
  Q_CLASSINFO("default MaxLength", "0")
  Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
  Q_CLASSINFO("default ParentColor", "False")
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_CLASSINFO("default ParentFont", "True")
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  Q_CLASSINFO("default ParentShowHint", "True")
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
  Q_CLASSINFO("default ReadOnly", "False")
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_CLASSINFO("stored ShowHint", "!ParentShowHint")
  Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
  Q_CLASSINFO("default TabOrder", "-1")
  Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
  Q_CLASSINFO("default TabStop", "True")
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_CLASSINFO("default Text", "''")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default Visible", "True")
  Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
  Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
  Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
  Q_PROPERTY(TNotifyEvent OnEnter MEMBER OnEnter)
  Q_PROPERTY(TNotifyEvent OnExit MEMBER OnExit)
  Q_PROPERTY(TNotifyEvent OnMouseDown MEMBER OnMouseDown)
  Q_PROPERTY(TNotifyEvent OnMouseMove MEMBER OnMouseMove)
  Q_PROPERTY(TNotifyEvent OnMouseUp MEMBER OnMouseUp)
  ///@}
public:
  /// An empty edit box that AOwner owns.
  Q_INVOKABLE explicit TEdit(TComponent *AOwner);

  /// bsSingle draws the edit frame, bsNone none.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  /// Sets BorderStyle().
  void SetBorderStyle(TBorderStyle Value);
  /// The most characters the user may type; 0 for no limit.
  int MaxLength() const { return FMaxLength; }
  /// Sets MaxLength().
  void SetMaxLength(int Value);
  /// True: the user cannot change the text.
  bool ReadOnly() const;
  /// Sets ReadOnly().
  void SetReadOnly(bool Value);
  /// The text in the box.
  QString Text() const;
  /// Sets Text().
  void SetText(const QString &Value);

  /// After every change of Text, by the user or by code (through SetText,
  /// SetMaxLength or the editor's events; the editor is watched only once this
  /// is bound, and a change made on the QLineEdit directly before it has had an
  /// event is not seen).
  TNotifyEvent OnChange;

protected:
  /// Watches the editor for OnChange.
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  QLineEdit *Editor() const;
  void WatchText();

  TBorderStyle FBorderStyle = bsSingle;
  int FMaxLength = 0;
  bool FWatchingText = false;
};

/// A multi-line plain-text editor whose Lines are the text, a line each.
/// Tab characters in the text show as tab stops; the Tab key moves the focus
/// on, unless WantTabs.
class ORVEL_PLATFORM_EXPORT TMemo : public TWinControl {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
  Q_CLASSINFO("default Align", "alNone")
  Q_PROPERTY(Controls::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
  Q_CLASSINFO("default BorderStyle", "bsSingle")
  Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default Color", "clWindow")
  Q_CLASSINFO("stored Color", "!ParentColor")
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default Enabled", "True")
  Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
  Q_CLASSINFO("stored Font", "!ParentFont")
  Q_PROPERTY(TStrings *Lines READ Lines WRITE SetLines)
  Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
  Q_CLASSINFO("default ParentColor", "False")
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_CLASSINFO("default ParentFont", "True")
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  Q_CLASSINFO("default ParentShowHint", "True")
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
  Q_CLASSINFO("default ReadOnly", "False")
  Q_PROPERTY(StdCtrls::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
  Q_CLASSINFO("default ScrollBars", "ssNone")
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_CLASSINFO("stored ShowHint", "!ParentShowHint")
  Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
  Q_CLASSINFO("default TabOrder", "-1")
  Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
  Q_CLASSINFO("default TabStop", "True")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default Visible", "True")
  Q_PROPERTY(bool WantTabs READ WantTabs WRITE SetWantTabs)
  Q_CLASSINFO("default WantTabs", "False")
  Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
  Q_CLASSINFO("default WordWrap", "True")
  Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
  Q_PROPERTY(TNotifyEvent OnEnter MEMBER OnEnter)
  Q_PROPERTY(TNotifyEvent OnExit MEMBER OnExit)
  ///@}
public:
  /// An empty memo that AOwner owns.
  Q_INVOKABLE explicit TMemo(TComponent *AOwner);

  /// bsSingle draws the memo's frame, bsNone none.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  /// Sets BorderStyle().
  void SetBorderStyle(TBorderStyle Value);
  /// The text, a string a line; follows the user's edits.
  TStrings *Lines() const { return FLines; }
  /// Sets Lines().
  void SetLines(const TStrings *Value) { FLines->SetStrings(Value->Strings()); }
  /// True: the user cannot change the text.
  bool ReadOnly() const;
  /// Sets ReadOnly().
  void SetReadOnly(bool Value);
  /// Which scroll bars show; those that do show always.
  TScrollStyle ScrollBars() const { return FScrollBars; }
  /// Sets ScrollBars().
  void SetScrollBars(TScrollStyle Value);
  /// True: the Tab key types a tab character; False: it moves the focus on.
  bool WantTabs() const;
  /// Sets WantTabs().
  void SetWantTabs(bool Value);
  /// True: long lines wrap at the right edge; False: they scroll sideways.
  bool WordWrap() const { return FWordWrap; }
  /// Sets WordWrap().
  void SetWordWrap(bool Value);

  /// After every change of the text, by the user or by code.
  TNotifyEvent OnChange;

protected:
  void FontChanged() override;

private:
  QPlainTextEdit *Editor() const;
  void ApplyTabStops();
  // Lines and the editor's text follow each other; FSyncing stops the echo.
  void ShowLines();
  void TextEdited();

  TStrings *FLines;
  TBorderStyle FBorderStyle = bsSingle;
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
  bool FSyncing = false;
};

/// A caption that "&" gives an accelerator: "&&" shows one ampersand, a single
/// "&" is not shown. Always plain text; "\n\r" pairs break lines.
class ORVEL_PLATFORM_EXPORT TLabel : public TGraphicControl {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
  Q_CLASSINFO("default Align", "alNone")
  Q_PROPERTY(Graphics::TAlignment Alignment READ Alignment WRITE SetAlignment)
  Q_CLASSINFO("default Alignment", "taLeftJustify")
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_CLASSINFO("default AutoSize", "True")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_CLASSINFO("default Caption", "''")
  // No default: a label that follows its parent's colour stores none, one that does not always its own.
  Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("stored Color", "!ParentColor")
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default Enabled", "True")
  Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
  Q_CLASSINFO("stored Font", "!ParentFont")
  Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
  Q_CLASSINFO("default ParentColor", "True")
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_CLASSINFO("default ParentFont", "True")
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  Q_CLASSINFO("default ParentShowHint", "True")
  Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
  Q_CLASSINFO("default ShowAccelChar", "True")
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_CLASSINFO("stored ShowHint", "!ParentShowHint")
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_CLASSINFO("default Transparent", "False")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default Visible", "True")
  Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
  Q_CLASSINFO("default WordWrap", "False")
  Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
  Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
  Q_PROPERTY(TNotifyEvent OnMouseDown MEMBER OnMouseDown)
  Q_PROPERTY(TNotifyEvent OnMouseMove MEMBER OnMouseMove)
  Q_PROPERTY(TNotifyEvent OnMouseUp MEMBER OnMouseUp)
  ///@}
public:
  /// A label that AOwner owns.
  Q_INVOKABLE explicit TLabel(TComponent *AOwner);

  /// How the text is aligned in the bounds.
  TAlignment Alignment() const { return FAlignment; }
  /// Sets Alignment().
  void SetAlignment(TAlignment Value);
  /// True: the label takes the size of its text after each change of caption,
  /// font or wrapping; with WordWrap only its height, the width staying.
  /// A right-justified label keeps its right edge.
  bool AutoSize() const { return FAutoSize; }
  /// Sets AutoSize().
  void SetAutoSize(bool Value);
  /// True: "&" marks an accelerator; False: it shows as it is.
  bool ShowAccelChar() const { return FShowAccelChar; }
  /// Sets ShowAccelChar().
  void SetShowAccelChar(bool Value);
  /// True: the parent shows through; False: the label fills its bounds with Color.
  bool Transparent() const { return FTransparent; }
  /// Sets Transparent().
  void SetTransparent(bool Value);
  /// True: long captions wrap at the right edge.
  bool WordWrap() const { return FWordWrap; }
  /// Sets WordWrap().
  void SetWordWrap(bool Value);

  /// Sizes the label once its stored properties are in.
  void Loaded() override;

protected:
  void TextChanged() override;
  void FontChanged() override;

private:
  QLabel *Display() const;
  void AdjustBounds();

  TAlignment FAlignment = taLeftJustify;
  bool FAutoSize = true;
  bool FShowAccelChar = true;
  bool FTransparent = false;
  bool FWordWrap = false;
};

/// A push button. "&" in its caption marks the accelerator (Alt and the letter).
/// A click sets its form's ModalResult to the button's, then runs OnClick; on
/// its form Enter presses the Default button and Escape the Cancel one.
class ORVEL_PLATFORM_EXPORT TButton : public TWinControl {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
  Q_CLASSINFO("default Cancel", "False")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_CLASSINFO("default Caption", "''")
  Q_PROPERTY(bool Default READ Default WRITE SetDefault)
  Q_CLASSINFO("default Default", "False")
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default Enabled", "True")
  Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
  Q_CLASSINFO("stored Font", "!ParentFont")
  Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
  Q_CLASSINFO("default ModalResult", "0")
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_CLASSINFO("default ParentFont", "True")
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  Q_CLASSINFO("default ParentShowHint", "True")
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_CLASSINFO("stored ShowHint", "!ParentShowHint")
  Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
  Q_CLASSINFO("default TabOrder", "-1")
  Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
  Q_CLASSINFO("default TabStop", "True")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default Visible", "True")
  Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
  Q_PROPERTY(TNotifyEvent OnEnter MEMBER OnEnter)
  Q_PROPERTY(TNotifyEvent OnExit MEMBER OnExit)
  Q_PROPERTY(TNotifyEvent OnMouseDown MEMBER OnMouseDown)
  Q_PROPERTY(TNotifyEvent OnMouseMove MEMBER OnMouseMove)
  Q_PROPERTY(TNotifyEvent OnMouseUp MEMBER OnMouseUp)
  ///@}
public:
  /// A button that AOwner owns.
  Q_INVOKABLE explicit TButton(TComponent *AOwner);

  /// The button Escape presses on its form.
  bool Cancel() const { return FCancel; }
  /// Sets Cancel().
  void SetCancel(bool Value) { FCancel = Value; }
  /// The button Enter presses on its form, unless another button has the focus.
  bool Default() const { return FDefault; }
  /// Sets Default().
  void SetDefault(bool Value);
  /// What a click gives the form's ModalResult; mrNone leaves a modal form open.
  TModalResult ModalResult() const { return FModalResult; }
  /// Sets ModalResult().
  void SetModalResult(TModalResult Value) { FModalResult = Value; }

  void Click() override;

protected:
  /// For buttons that paint themselves on a QPushButton of their own.
  TButton(TComponent *AOwner, QPushButton *AHandle) : TButton(AOwner, AHandle, nullptr) {}
  /// A button shown through AHandle.
  TButton(TComponent *AOwner, TControlWidget<QPushButton> *AHandle);
  /// The button's widget.
  QPushButton *Button() const;
  void TextChanged() override;

private:
  TButton(TComponent *AOwner, QPushButton *AHandle, TWidgetLink *Link);

  bool FCancel = false;
  bool FDefault = false;
  TModalResult FModalResult = mrNone;
};
