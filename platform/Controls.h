#pragma once
// Controls: components that show on screen, each through one Qt widget.
// A control's owner frees it; its parent (a windowed control) shows it and
// frees it too, whichever comes first.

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

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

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

enum TDragMode { dmManual, dmAutomatic };
Q_ENUM_NS(TDragMode)

// Panels use bsNone and bsSingle; forms all four.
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

// What closed a modal form: the result its button or its close command gave.
using TModalResult = int;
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

// Coordinates and sizes are 16-bit, as stored forms hold them; a control's
// bounds are held within these ends.
constexpr int MinCoordinate = -32768;
constexpr int MaxCoordinate = 32767;

// What a control's widget knows of its control: enough to hand it the widget's
// events first, as an event filter would, without one.
class TWidgetLink {
  friend class TControl;
  template <class>
  friend class TControlWidget;
  TControl *FControl = nullptr;
};

class ORVEL_PLATFORM_EXPORT TControl : public TComponent {
  Q_OBJECT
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
public:
  ~TControl() override;

  // The widget that shows this control; put it into any Qt layout or window.
  QWidget *Handle() const { return FHandle; }

  TWinControl *Parent() const { return FParent; }
  virtual void SetParent(TWinControl *AParent);

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  // Each value beyond MinCoordinate..MaxCoordinate is held at the nearer end.
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
  // The client area in the control's own coordinates.
  virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value);
  QString Hint() const { return FHint; }
  void SetHint(const QString &Value);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value);

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);
  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString &Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  // A control that follows its parent's font makes a font object of its own
  // only when asked for it; until then its widget takes the parent's from Qt.
  TFont *Font() const;
  void SetFont(const TFont *Value) { Font()->Assign(Value); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);

  TCursor DragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor Value) { FDragCursor = Value; }
  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode Value) { FDragMode = Value; }
  TComponent *PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TComponent *Value) { FPopupMenu = Value; }

  // Asks for a repaint of the whole control; nothing happens until it is shown.
  void Invalidate();
  // Paints now what is waiting to be painted.
  void Update();
  void Repaint();

  // Same as a mouse click on the control.
  virtual void Click();

  // Called once the stored form that created this control has been read whole,
  // for what must wait until every property is in (a label's size).
  virtual void Loaded() {}
  // True while a stored form is being read into this control or its owner.
  bool Reading() const;

  // Events. Mouse and drag events report only their sender.
  TNotifyEvent OnClick, OnDblClick, OnDragDrop, OnDragOver, OnEndDrag, OnMouseDown, OnMouseMove, OnMouseUp;

protected:
  // Takes ownership of the widget that shows the control. A TControlWidget
  // hands the control its events itself; any other widget gets an event filter.
  TControl(TComponent *AOwner, QWidget *AHandle, TWidgetLink *Link = nullptr);
  template <class TBase>
  TControl(TComponent *AOwner, TControlWidget<TBase> *AHandle) : TControl(AOwner, AHandle, AHandle) {}
  // The parent a new control's widget starts in: the owner's widget, when the
  // owner is a control, so that the widget is never a window of its own.
  static QWidget *WidgetParentFor(TComponent *AOwner);

  // Hooks for subclasses, after the value changed.
  virtual void FontChanged();
  virtual void ColorChanged();
  virtual void TextChanged() {}
  virtual void Resized() {}
  // Called by the parent when its font or colour changes.
  void ParentFontChanged();
  void ParentColorChanged();

  bool eventFilter(QObject *Watched, QEvent *Event) override;

  // A mouse release inside the control is a click, unless the widget reports clicks itself.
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

// A control with a window of its own: it can hold child controls, take the
// focus and sit in the tab order.
class ORVEL_PLATFORM_EXPORT TWinControl : public TControl {
  Q_OBJECT
  Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
  Q_CLASSINFO("default HelpContext", "0")
public:
  ~TWinControl() override;

  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int Value) { FHelpContext = Value; }

  // Child controls: the non-windowed ones first, then the windowed ones,
  // each in the order they were put on this control.
  int ControlCount() const { return FChildren ? int(FChildren->Graphic.size() + FChildren->Windowed.size()) : 0; }
  TControl *Controls(int Index) const;

  // Position among the parent's windowed children in tab order; -1 without a parent.
  int TabOrder() const;
  void SetTabOrder(int Value);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool Value);
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool Value) { FCtl3D = Value; FParentCtl3D = false; }
  bool ParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool Value) { FParentCtl3D = Value; }

  bool Focused() const;
  bool CanFocus() const;
  void SetFocus();

  // Lays out the children that have an Align other than alNone.
  void AlignControls();
  // Puts the children read from a stored form into the tab order it gave them.
  void Loaded() override;

  TNotifyEvent OnEnter, OnExit, OnResize;

protected:
  TWinControl(TComponent *AOwner, QWidget *AHandle, TWidgetLink *Link = nullptr) : TControl(AOwner, AHandle, Link) {
    FWindowed = true;
  }
  template <class TBase>
  TWinControl(TComponent *AOwner, TControlWidget<TBase> *AHandle) : TWinControl(AOwner, AHandle, AHandle) {}
  // The part of the client area that aligned children share.
  virtual TRect AlignRect() const { return ClientRect(); }
  // A child control was put on or taken off this control, or its hint changed.
  virtual void ChildChanged(TControl *) {}
  // A child control's bounds changed from Old, by SetBounds or by Qt moving
  // or resizing its widget (a layout).
  virtual void ChildBoundsChanged(TControl *, const TRect & /*Old*/) {}
  // After a child control was put on or taken off this control.
  virtual void ChildCountChanged() {}
  void Resized() override;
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

// A control without a window of its own (a label, an image).
class ORVEL_PLATFORM_EXPORT TGraphicControl : public TControl {
  Q_OBJECT
protected:
  TGraphicControl(TComponent *AOwner, QWidget *AHandle) : TControl(AOwner, AHandle) {}
  template <class TBase>
  TGraphicControl(TComponent *AOwner, TControlWidget<TBase> *AHandle) : TControl(AOwner, AHandle) {}
};

// A windowed control that paints itself on its Canvas.
class ORVEL_PLATFORM_EXPORT TCustomControl : public TWinControl {
  Q_OBJECT
public:
  ~TCustomControl() override;
  TCanvas *Canvas() const { return FCanvas; }

protected:
  explicit TCustomControl(TComponent *AOwner);
  // Draws the control; Canvas is bound to the paint and clipped to what needs
  // painting (Canvas()->ClipRect(), RectVisible()).
  virtual void Paint() {}
  // The canvas remembers about as many texts as there are children.
  void ChildCountChanged() override;

private:
  friend class TCustomControlWidget;
  void PaintWindow(QPainter *Painter, const QRegion &Region);

  TCanvas *FCanvas;
};

// The widget of a control, on any Qt widget class: TControlWidget<QLineEdit>.
// It hands each event to its control before handling it, as an event filter
// would, without the filter's bookkeeping on every control.
template <class TBase>
class TControlWidget : public TBase, public TWidgetLink {
public:
  using TBase::TBase;

  // A widget for a control that AOwner owns, made in the owner's widget when
  // the owner is a control, and hidden until the control gets its parent.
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
  bool event(QEvent *Event) override {
    if (FControl && FControl->WidgetEvent(Event)) return true;
    return TBase::event(Event);
  }
};
