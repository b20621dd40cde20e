// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file Controls.h
/// Controls: components that show on screen, each through one Qt widget.
/// A control's owner frees it; its parent (a windowed control) shows it and
/// frees it too, whichever comes first.

#include "Graphics.h"

#include <QWidget>

#include <memory>
#include <vector>

class QHelpEvent;
class QRegion;
class TCustomControlWidget;

class TControl;
class TWinControl;
template <class TBase>
class TControlWidget;

namespace Controls {
Q_NAMESPACE_EXPORT(ORVEL_PLATFORM_EXPORT)

/// Where a control keeps itself in its parent's client area: not at all, along an edge, or filling it.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

/// The mouse cursor over a control.
enum TCursor : qint32 {
  crDefault = 0,
  crNone = -1,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSize = -5,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crUpArrow = -10,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
};
Q_ENUM_NS(TCursor)

/// Whether dragging a control starts by itself (dmAutomatic) or from code.
enum TDragMode { dmManual, dmAutomatic };
Q_ENUM_NS(TDragMode)

/// Panels use bsNone and bsSingle; forms all four.
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
Q_ENUM_NS(TBorderStyle)

}  // namespace Controls

using Controls::TAlign;
using Controls::TBorderStyle;
using Controls::TCursor;
using Controls::TDragMode;
using enum Controls::TAlign;
using enum Controls::TCursor;
using enum Controls::TDragMode;
using enum Controls::TBorderStyle;

/// What closed a modal form: the result its button or its close command gave.
using TModalResult = int;
/// The results a modal form can close with.
enum : TModalResult {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
};

/// Coordinates and sizes are 16-bit, as stored forms hold them; a control's
/// bounds are held within these ends.
/// The smallest coordinate or size.
constexpr int MinCoordinate = -32768;
/// The largest coordinate or size.
constexpr int MaxCoordinate = 32767;

/// What a control's widget knows of its control: enough to hand it the widget's
/// events first, as an event filter would, without one.
class TWidgetLink {
  friend class TControl;
  template <class>
  friend class TControlWidget;
  TControl *FControl = nullptr;
};

/// A component shown on screen through its widget, Handle(), placed in its Parent().
class ORVEL_PLATFORM_EXPORT TControl : public TComponent {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_CLASSINFO("range Left", "-32768..32767")
  Q_CLASSINFO("range Top", "-32768..32767")
  Q_CLASSINFO("range Width", "-32768..32767")
  Q_CLASSINFO("range Height", "-32768..32767")
  Q_PROPERTY(Controls::TCursor Cursor READ Cursor WRITE SetCursor)
  Q_CLASSINFO("default Cursor", "crDefault")
  Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
  Q_CLASSINFO("default Hint", "''")
  ///@}
public:
  /// Frees the widget too.
  ~TControl() override;

  /// The widget that shows this control; put it into any Qt layout or window.
  QWidget *Handle() const { return FHandle; }

  /// The windowed control that shows this one, or nullptr.
  TWinControl *Parent() const { return FParent; }
  /// Moves the control onto AParent (nullptr: onto none).
  virtual void SetParent(TWinControl *AParent);

  /// The left edge in the parent's client coordinates.
  int Left() const { return FLeft; }
  /// The top edge in the parent's client coordinates.
  int Top() const { return FTop; }
  /// The width in pixels.
  int Width() const { return FWidth; }
  /// The height in pixels.
  int Height() const { return FHeight; }
  /// Sets Left().
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  /// Sets Top().
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  /// Sets Width().
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  /// Sets Height().
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  /// Each value beyond MinCoordinate..MaxCoordinate is held at the nearer end.
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  /// The bounds in the parent's client coordinates.
  TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
  /// The client area in the control's own coordinates.
  virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
  /// The client area's width.
  int ClientWidth() const { return ClientRect().Width(); }
  /// The client area's height.
  int ClientHeight() const { return ClientRect().Height(); }

  /// The mouse cursor over the control.
  TCursor Cursor() const { return FCursor; }
  /// Sets Cursor().
  void SetCursor(TCursor Value);
  /// The text of the control's tool tip.
  QString Hint() const { return FHint; }
  /// Sets Hint().
  void SetHint(const QString &Value);
  /// Whether the hint shows as a tool tip.
  bool ShowHint() const { return FShowHint; }
  /// Sets ShowHint().
  void SetShowHint(bool Value);
  /// Whether ShowHint follows the parent's.
  bool ParentShowHint() const { return FParentShowHint; }
  /// Sets ParentShowHint().
  void SetParentShowHint(bool Value);

  /// Where the control keeps itself in its parent.
  TAlign Align() const { return FAlign; }
  /// Sets Align().
  void SetAlign(TAlign Value);
  /// Whether the control shows (once its parent does).
  bool Visible() const { return FVisible; }
  /// Sets Visible().
  virtual void SetVisible(bool Value);
  /// Sets Visible() true.
  void Show() { SetVisible(true); }
  /// Sets Visible() false.
  void Hide() { SetVisible(false); }
  /// Whether the control takes input.
  bool Enabled() const { return FEnabled; }
  /// Sets Enabled().
  void SetEnabled(bool Value);

  /// The control's text.
  QString Caption() const { return FCaption; }
  /// Sets Caption().
  void SetCaption(const QString &Value);
  /// The background colour.
  TColor Color() const { return FColor; }
  /// Sets Color().
  void SetColor(TColor Value);
  /// Whether Color follows the parent's.
  bool ParentColor() const { return FParentColor; }
  /// Sets ParentColor().
  void SetParentColor(bool Value);
  /// A control that follows its parent's font makes a font object of its own
  /// only when asked for it; until then its widget takes the parent's from Qt.
  TFont *Font() const;
  /// Copies Value into Font().
  void SetFont(const TFont *Value) { Font()->Assign(Value); }
  /// Whether the font follows the parent's.
  bool ParentFont() const { return FParentFont; }
  /// Sets ParentFont().
  void SetParentFont(bool Value);

  /// The cursor while the control is dragged.
  TCursor DragCursor() const { return FDragCursor; }
  /// Sets DragCursor().
  void SetDragCursor(TCursor Value) { FDragCursor = Value; }
  /// How dragging starts.
  TDragMode DragMode() const { return FDragMode; }
  /// Sets DragMode().
  void SetDragMode(TDragMode Value) { FDragMode = Value; }
  /// The context menu component, or nullptr.
  TComponent *PopupMenu() const { return FPopupMenu; }
  /// Sets PopupMenu().
  void SetPopupMenu(TComponent *Value) { FPopupMenu = Value; }

  /// Asks for a repaint of the whole control; nothing happens until it is shown.
  void Invalidate();
  /// Paints now what is waiting to be painted.
  void Update();
  /// Invalidate() and Update() together.
  void Repaint();

  /// Same as a mouse click on the control.
  virtual void Click();

  /// Called once the stored form that created this control has been read whole,
  /// for what must wait until every property is in (a label's size).
  virtual void Loaded() {}
  /// True while a stored form is being read into this control or its owner.
  bool Reading() const;

  ///@{
  /// Events, each run when bound and what it names happens; mouse and drag events report only their sender.
  TNotifyEvent OnClick, OnDblClick, OnDragDrop, OnDragOver, OnEndDrag, OnMouseDown, OnMouseMove, OnMouseUp;
  ///@}

protected:
  /// Takes ownership of the widget that shows the control. A TControlWidget
  /// hands the control its events itself; any other widget gets an event filter.
  TControl(TComponent *AOwner, QWidget *AHandle, TWidgetLink *Link = nullptr);
  template <class TBase>
  /// The same for a TControlWidget.
  TControl(TComponent *AOwner, TControlWidget<TBase> *AHandle) : TControl(AOwner, AHandle, AHandle) {}
  /// The parent a new control's widget starts in: the owner's widget, when the
  /// owner is a control, so that the widget is never a window of its own.
  static QWidget *WidgetParentFor(TComponent *AOwner);

  /// Hooks for subclasses, after the value changed.
  /// After the font changed.
  virtual void FontChanged();
  /// After the colour changed.
  virtual void ColorChanged();
  /// After the caption changed.
  virtual void TextChanged() {}
  /// After the size changed.
  virtual void Resized() {}
  /// Called by the parent when its font or colour changes.
  void ParentFontChanged();
  /// Called by the parent when its colour changes.
  void ParentColorChanged();

  /// Sees the widget's events first; true when one is used up.
  bool eventFilter(QObject *Watched, QEvent *Event) override;

  /// A mouse release inside the control is a click, unless the widget reports clicks itself.
  bool FClickOnMouseUp = true;

private:
  friend class TWinControl;
  template <class>
  friend class TControlWidget;
  // Stops the widget handing its events to this control.
  void Unlink();
  // Sees each event of the widget before the widget does; true when it is used up.
  bool WidgetEvent(QEvent *Event) { return eventFilter(FHandle, Event); }
  // Gives the control a font object of its own, a copy of what it shows now.
  void MakeFont();
  // Takes ShowHint from the parent where ParentShowHint says so, down the tree.
  void UpdateShowHint();
  bool ShowHintPopUp(QHelpEvent *Event);

  // Cleared when Qt frees the widget (with its parent's): by the widget itself
  // when it is linked, or else by its destroyed signal.
  QWidget *FHandle;
  TWidgetLink *FLink = nullptr;  // the widget's, when it hands over its events itself
  TWinControl *FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TCursor FCursor = crDefault;
  QString FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TAlign FAlign = alNone;
  bool FVisible = true;
  bool FEnabled = true;
  QString FCaption;
  TColor FColor = clWindow;
  bool FParentColor = true;
  TFont *FFont = nullptr;
  bool FParentFont = true;
  bool FFollowingParent = false;
  bool FWindowed = false;  // a TWinControl
  TCursor FDragCursor = crDrag;
  TDragMode FDragMode = dmManual;
  QPointer<TComponent> FPopupMenu;
};

/// A control with a window of its own: it can hold child controls, take the
/// focus and sit in the tab order.
class ORVEL_PLATFORM_EXPORT TWinControl : public TControl {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
  Q_CLASSINFO("default HelpContext", "0")
  ///@}
public:
  ~TWinControl() override;

  /// A help topic number for the program's own use.
  int HelpContext() const { return FHelpContext; }
  /// Sets HelpContext().
  void SetHelpContext(int Value) { FHelpContext = Value; }

  /// Child controls: the non-windowed ones first, then the windowed ones,
  /// each in the order they were put on this control.
  int ControlCount() const { return FChildren ? int(FChildren->Graphic.size() + FChildren->Windowed.size()) : 0; }
  /// The child control at Index, in ControlCount()'s order.
  TControl *Controls(int Index) const;

  /// Position among the parent's windowed children in tab order; -1 without a parent.
  int TabOrder() const;
  /// Sets TabOrder().
  void SetTabOrder(int Value);
  /// Whether Tab stops at the control.
  bool TabStop() const { return FTabStop; }
  /// Sets TabStop().
  void SetTabStop(bool Value);
  /// Whether the control draws in 3D.
  bool Ctl3D() const { return FCtl3D; }
  /// Sets Ctl3D().
  void SetCtl3D(bool Value) { FCtl3D = Value; FParentCtl3D = false; }
  /// Whether Ctl3D follows the parent's.
  bool ParentCtl3D() const { return FParentCtl3D; }
  /// Sets ParentCtl3D().
  void SetParentCtl3D(bool Value) { FParentCtl3D = Value; }

  /// Whether the control has the keyboard focus.
  bool Focused() const;
  /// Whether the control can take the focus now (shown and enabled, as its parents are).
  bool CanFocus() const;
  /// Sets Focus().
  /// Gives the control the keyboard focus.
  void SetFocus();

  /// Lays out the children that have an Align other than alNone.
  void AlignControls();
  /// Puts the children read from a stored form into the tab order it gave them.
  void Loaded() override;

  ///@{
  /// When the control takes and loses the focus, and after it resized.
  TNotifyEvent OnEnter, OnExit, OnResize;
  ///@}

protected:
  /// A windowed control shown through AHandle, as TControl's.
  TWinControl(TComponent *AOwner, QWidget *AHandle, TWidgetLink *Link = nullptr) : TControl(AOwner, AHandle, Link) {
    FWindowed = true;
  }
  template <class TBase>
  /// The same for a TControlWidget.
  TWinControl(TComponent *AOwner, TControlWidget<TBase> *AHandle) : TWinControl(AOwner, AHandle, AHandle) {}
  /// The part of the client area that aligned children share.
  virtual TRect AlignRect() const { return ClientRect(); }
  /// A child control was put on or taken off this control, or its hint changed.
  virtual void ChildChanged(TControl *) {}
  /// A child control's bounds changed from Old, by SetBounds or by Qt moving
  /// or resizing its widget (a layout).
  virtual void ChildBoundsChanged(TControl *, const TRect & /*Old*/) {}
  /// After a child control was put on or taken off this control.
  virtual void ChildCountChanged() {}
  void Resized() override;
  /// Sees the widget's events, and lays out the aligned children after a resize.
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  friend class TControl;
  void InsertControl(TControl *AControl);
  void RemoveControl(TControl *AControl);
  void ChainTabOrder();

  int FHelpContext = 0;
  int FStoredTabOrder = -1;  // as a stored form gave it, until Loaded
  // Made with the first child: most windowed controls (edit boxes) never have one.
  struct TChildLists {
    std::vector<TControl *> Graphic;
    std::vector<TWinControl *> Windowed;
    std::vector<TWinControl *> Tab;  // the windowed ones in tab order
  };
  std::unique_ptr<TChildLists> FChildren;
  bool FTabStop = false;
  bool FCtl3D = true;
  bool FParentCtl3D = true;
  bool FAligning = false;
};

/// A control without a window of its own (a label, an image).
class ORVEL_PLATFORM_EXPORT TGraphicControl : public TControl {
  Q_OBJECT
protected:
  /// A control shown through AHandle, as TControl's.
  TGraphicControl(TComponent *AOwner, QWidget *AHandle) : TControl(AOwner, AHandle) {}
  template <class TBase>
  /// The same for a TControlWidget.
  TGraphicControl(TComponent *AOwner, TControlWidget<TBase> *AHandle) : TControl(AOwner, AHandle) {}
};

/// A windowed control that paints itself on its Canvas.
class ORVEL_PLATFORM_EXPORT TCustomControl : public TWinControl {
  Q_OBJECT
public:
  /// Frees the canvas too.
  ~TCustomControl() override;
  /// What Paint() draws on.
  TCanvas *Canvas() const { return FCanvas; }

protected:
  /// A control that AOwner owns.
  explicit TCustomControl(TComponent *AOwner);
  /// Draws the control; Canvas is bound to the paint and clipped to what needs
  /// painting (Canvas()->ClipRect(), RectVisible()).
  virtual void Paint() {}
  /// The canvas remembers about as many texts as there are children.
  void ChildCountChanged() override;

private:
  friend class TCustomControlWidget;
  void PaintWindow(QPainter *Painter, const QRegion &Region);

  TCanvas *FCanvas;
};

/// The widget of a control, on any Qt widget class: TControlWidget<QLineEdit>.
/// It hands each event to its control before handling it, as an event filter
/// would, without the filter's bookkeeping on every control.
template <class TBase>
class TControlWidget : public TBase, public TWidgetLink {
public:
  using TBase::TBase;

  /// A widget for a control that AOwner owns, made in the owner's widget when
  /// the owner is a control, and hidden until the control gets its parent.
  template <class TWidget = TControlWidget>
  static TWidget *Make(TComponent *AOwner) {
    QWidget *Parent = TControl::WidgetParentFor(AOwner);
    auto *Widget = new TWidget(Parent);
    if (Parent) Widget->hide();
    return Widget;
  }

  ~TControlWidget() override {
    if (FControl) FControl->FHandle = nullptr;
  }

protected:
  /// Hands Event to the control first.
  bool event(QEvent *Event) override {
    if (FControl && FControl->WidgetEvent(Event)) return true;
    return TBase::event(Event);
  }
};
